/*
 * Shows a balance on a label and animates it to a new value. Change starts a routine whose step
 * counts the number, then fades and lifts a temporary difference label, which is destroyed when
 * the animation ends. m_tempAnimNum holds the number reached so far, so a count that is cut short
 * hands its position to the next one.
 */
#include "screens/home/frame/balance_counter.h"

#include "app/audio/audio_manager.h"
#include "app/util/format.h"

namespace fk {
namespace {

constexpr float kDiffRise = 17;

}  // namespace

FK_COMPONENT(BalanceCounter, Component) {
  FK_FIELDS(m_label, m_format, m_animation, m_addColor, m_subColor, m_colorCurve, m_diffOffset, m_sound);
}

void BalanceCounter::Reset(int balance) {
  m_animationCoroutine.Stop();
  DestroyDiffLabel();
  m_tempAnimNum = balance;
  UpdateLabel(balance);
}

void BalanceCounter::Change(int balance, int difference) {
  if (difference == 0) return UpdateLabel(balance);
  m_animationCoroutine.Stop();

  // If a difference label is still floating from an interrupted count, it is restyled and reused.
  // A negative number brings its own sign, so 30 reads "+30" and -30 reads "-30".
  const LabelStyle& style = difference > 0 ? m_addColor : m_subColor;
  if (!m_diffLabel) CreateDiffLabel();
  style.SetLabelStyle(m_diffLabel);
  m_diffLabel->SetText(Format(difference > 0 ? "+{0:0}" : "{0:0}", difference));

  // In double, since a float cannot hold every balance.
  const auto step = [this, from = double(m_tempAnimNum), balance, tint = style.m_tintColor](float t) {
    // Counting from 100 to 150, t = 0.5 gives 125; a change to 200 at that moment counts on from
    // 125.
    m_tempAnimNum = ToInt(from + (balance - from) * t);
    UpdateLabel(m_tempAnimNum);
    m_diffLabel->SetColor(Lerp(tint, tint.WithAlpha(0), Clamp01(m_colorCurve.Evaluate(t))));
    m_diffLabel->GetNode()->SetPosition(m_diffOffset + Vec2(0, kDiffRise * t));
  };
  m_animationCoroutine =
      StartRoutine(m_animation.StartAnimation(Bind(this, [this] { AudioManager::Play(m_sound); }), Bind(this, step),
                                              Bind(this, &BalanceCounter::DestroyDiffLabel)));
}

void BalanceCounter::UpdateLabel(int balance) { m_label->SetText(Format(m_format, balance)); }

void BalanceCounter::CreateDiffLabel() {
  m_diffLabel = Node::Create("Difference", m_label->GetNode())->Add<Label>();
  m_diffLabel->SetFontSize(m_label->FontSize());
  m_diffLabel->SetPivot(m_label->GetPivot());
  m_diffLabel->SetDepth(m_label->Depth() + 1);
}

void BalanceCounter::DestroyDiffLabel() {
  if (m_diffLabel) m_diffLabel->GetNode()->Destroy();
}

}  // namespace fk
