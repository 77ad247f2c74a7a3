/*
 * Shows chain and combo counts with digit sprites. The counter over an ally just appears, while
 * the other two share fades built in FadingCounterEffect, where the right digit's tween leads and
 * starts the word's. Those fades are returned unstarted, so a caller can play one directly or, as
 * the combo does, line them up in a sequence.
 */
#include "field/presentation/effects/counter_effects.h"

#include "engine/api.h"
#include "field/presentation/effects/effect_mgr.h"
#include "field/presentation/effects/number_effect.h"

namespace fk {
namespace {

constexpr char kComboSpritePrefix[] = "combo_";
constexpr float kComboHoldSeconds = 1.5f;

// Meant for counts from 0 to 99: 23 shows 2 and 3, while 7 puts 0 in the left sprite and hides it.
void ShowTwoDigits(Sprite* left, Sprite* right, const std::string& prefix, int count) {
  ShowDigit(left, prefix, count / 10);
  ShowDigit(right, prefix, count % 10);
  left->GetNode()->SetActive(count >= 10);
}

}  // namespace

FK_COMPONENT(ChainEffect, Component) { FK_FIELDS(m_leftDigitSprite, m_rightDigitSprite); }
FK_COMPONENT(FadingCounterEffect, Component) {
  FK_FIELDS(m_leftDigitSprite, m_rightDigitSprite, m_textSprite, m_fadeInDuration, m_fadeOutDuration);
}
FK_COMPONENT(ChainTopScreenEffect, FadingCounterEffect) {}
FK_COMPONENT(ComboEffect, FadingCounterEffect) { FK_FIELDS(m_counterScaleCurve); }

void ChainEffect::OnCreate() {
  // Show moves the right digit, so the laid-out positions are saved before the first count.
  m_leftDigitPos = m_leftDigitSprite->GetNode()->Position();
  m_rightDigitPos = m_rightDigitSprite->GetNode()->Position();
  m_leftDigitSprite->GetNode()->SetActive(false);
  m_rightDigitSprite->GetNode()->SetActive(false);
}

void ChainEffect::Play(int chainCnt) {
  Tween::Delay(this, 0).OnComplete([this, chainCnt] { Show(chainCnt); }).Play();
}

void ChainEffect::Show(int chainCnt) {
  ShowTwoDigits(m_leftDigitSprite, m_rightDigitSprite, CHAIN_SPRITE_PREFX, chainCnt);
  // A single digit is centred between the two places: with the digits at x 10 and 30 it goes to
  // 20. The position is set on every call, so a later two-digit count gets its place back.
  m_rightDigitSprite->GetNode()->SetPosition(chainCnt >= 10 ? m_rightDigitPos
                                                            : (m_leftDigitPos + m_rightDigitPos) / 2.f);
}

Tween FadingCounterEffect::CreateSpriteAlphaSeq(Sprite* sprite, float startVal, float endVal, float duration,
                                                Ease easing, Action onPlay, Action onComplete) {
  // Set now and not when the tween starts, so a sprite waiting to fade in from 0 does not show
  // beforehand.
  sprite->SetAlpha(startVal);
  return Tween::Value(sprite, startVal, endVal, duration, [sprite](float alpha) { sprite->SetAlpha(alpha); })
      .SetEase(easing)
      .OnStart(onPlay)
      .OnComplete(onComplete);
}

Tween FadingCounterEffect::CreateFade(float from, float to, float duration, Action onPlay, Action onComplete) {
  // The word's fade is only created once the digit's fade starts, so the word keeps its alpha
  // until then. The onPlay action runs right after that, whereas onComplete waits for the digit's
  // fade to end.
  const Action fadeText = Bind(this, [=, this] {
    CreateSpriteAlphaSeq(m_textSprite, from, to, duration, Ease::OutExpo, {}, {}).Play();
    onPlay();
  });
  return CreateSpriteAlphaSeq(m_rightDigitSprite, from, to, duration, Ease::OutExpo, fadeText, std::move(onComplete));
}

Tween FadingCounterEffect::CreateFadeIn(Action onPlay) {
  return CreateFade(0, 1, m_fadeInDuration, std::move(onPlay), {});
}

Tween FadingCounterEffect::CreateFadeOut(Action onComplete) {
  return CreateFade(1, 0, m_fadeOutDuration, {}, std::move(onComplete));
}

void ChainTopScreenEffect::PlayChain() {
  // AddChain counts up before it draws, so a new chain starts at 1.
  chainCnt = 0;
  AddChain();
  CreateFadeIn({}).Play();
}

void ChainTopScreenEffect::AddChain() {
  m_leftDigitSprite->GetNode()->SetActive(false);
  ShowDigit(m_rightDigitSprite, ChainEffect::CHAIN_SPRITE_PREFX, ++chainCnt);
}

void ComboEffect::PlayCombo(int comboCnt) {
  ShowTwoDigits(m_leftDigitSprite, m_rightDigitSprite, kComboSpritePrefix, comboCnt);
  // Making a fade sets its start value, so the one that plays first is made last.
  const Tween fadeOut = RemoveSelf();
  const Tween fadeIn = CreateFadeIn(Bind(this, &ComboEffect::PopCounter));
  // The steps run one after another: with fades of 0.25 and 0.5 seconds, the effect goes back to
  // its pool after 0.25 + 1.5 + 0.5 = 2.25 seconds.
  Tween::Sequence(Rental())
      .Append(fadeIn)
      .AppendInterval(kComboHoldSeconds)
      .Append(fadeOut)
      .OnComplete([self = Ref(this)] {
        // The effect may be gone before the sequence completes, hence the Ref and this test.
        if (self) EffectMgr::instance()->Return(Define::Effect::Prefab::COMBO, self);
      })
      .Play();
}

void ComboEffect::PopCounter() {
  // Without keys there is no last one to read the length from, and the digit keeps its scale.
  if (m_counterScaleCurve.keys.empty()) return;
  const float length = m_counterScaleCurve.keys.back().time;
  // Value range and duration are both the time of the last key, so the tween covers the curve
  // exactly once: a last key at 0.3 gives 0 to 0.3 in 0.3 seconds.
  Tween::Value(this, 0, length, length, [this](float time) {
    m_rightDigitSprite->GetNode()->SetScale(m_counterScaleCurve.Evaluate(time));
  }).Play();
}

}  // namespace fk
