/*
 * Lays out digit sprites for a number and, for amounts, animates them. OnCreate derives the centre
 * and the digit spacing from where the template put the sprites, and SetNumberAndPlay places the
 * digits in use evenly around that centre. In NumberEffect the digits hop up one after another,
 * and the end of the last hop starts the shared fall and fade. Its tweens run under m_play, so a
 * new number cuts off the old animation.
 */
#include "field/presentation/effects/number_effect.h"

#include "app/core/logger.h"
#include "engine/api.h"

namespace fk {
namespace {

constexpr uint32_t kMostMovePoints = 99;

void SetY(Sprite* sprite, float y) { sprite->GetNode()->SetPosition({sprite->GetNode()->Position().x, y}); }

}  // namespace

FK_COMPONENT(NumberEffect, Component) {
  FK_FIELDS(m_digit1, m_digit2, m_digit3, m_digit4);
  FK_FIELDS(m_bounceCurve, m_appearTime, m_bounceHeight, m_bounceDuration, m_fadeSpeed, m_dropHeight, m_animDelay);
}

FK_COMPONENT(MoveRemainingEffect, Component) { FK_FIELDS(m_leftDigit, m_rightDigit); }

void ShowDigit(Sprite* sprite, const std::string& prefix, int64_t digit) {
  sprite->SetSpriteName(prefix + std::to_string(digit));
  // Comes after the sprite name, as the size is taken from the sprite now set.
  sprite->MakePixelPerfect();
  sprite->GetNode()->SetActive(true);
}

void NumberEffect::OnCreate() {
  const Vec2 tens = m_digit2->GetNode()->Position(), hundreds = m_digit3->GetNode()->Position();
  m_midDigitPos = (tens + hundreds) / 2.f;
  // Points from the hundreds to the tens, one step towards the units.
  m_digitDistance = tens - hundreds;
}

void NumberEffect::SetNumberAndPlay(const std::string& spritePrefix, uint32_t num) {
  m_play.Renew();
  std::vector<Ref<Sprite>> shown{m_digit1, m_digit2, m_digit3, m_digit4};
  // 12345 has five digits but only four sprites, so 2345 is shown; 0 still has one digit.
  shown.resize(std::min(std::to_string(num).size(), shown.size()));
  const int count = static_cast<int>(shown.size());
  EnableDigits(count > 3, count > 2, count > 1, true);

  for (int i = 0; i < count; ++i, num /= 10) {
    // With a spacing of 20, three digits sit at +20, 0 and -20 from the centre, units first; a
    // single digit sits on it. This has to come before CreateJumpSeq, which reads the sprite's x.
    shown[i]->GetNode()->SetPosition(m_midDigitPos + m_digitDistance * ((count - 1) / 2.f - i));
    ShowDigit(shown[i], spritePrefix, num % 10);
    const Tween jump = CreateJumpSeq(i * m_animDelay, shown[i]);
    // The leftmost digit starts last and so lands last; by then the others have finished.
    if (i == count - 1) jump.OnComplete([this, shown] { CreateDropSeq(shown).Play(); });
    jump.Play();
  }
}

void NumberEffect::EnableDigits(bool fourth, bool third, bool second, bool first) {
  m_digit4->GetNode()->SetActive(fourth);
  m_digit3->GetNode()->SetActive(third);
  m_digit2->GetNode()->SetActive(second);
  m_digit1->GetNode()->SetActive(first);
}

Tween NumberEffect::CreateJumpSeq(float delay, Sprite* sprite) {
  sprite->SetAlpha(0);
  const Vec2 top(sprite->GetNode()->Position().x, m_bounceHeight);
  const Tween hop = Tween::Move(m_play, sprite->GetNode(), top, m_bounceDuration / 2).SetEase(m_bounceCurve);
  // The fade-in starts with the hop and runs beside it, so a digit stays invisible during its
  // delay.
  hop.OnStart([this, digit = Ref(sprite)] {
    Tween::Value(m_play, 0, 1, m_appearTime, [digit](float alpha) {
      if (digit) digit->SetAlpha(alpha);
    }).Play();
  });
  return Tween::Sequence(m_play).AppendInterval(delay).Append(hop);
}

Tween NumberEffect::CreateDropSeq(std::vector<Ref<Sprite>> sprites) {
  // With a curve that ends at 0.5 and a height of 40 the fall starts from 20. m_dropHeight is
  // added as alpha goes from 1 to 0, so its sign sets the direction.
  const float top = m_bounceCurve.Evaluate(1) * m_bounceHeight;
  return Tween::Value(m_play, 1, 0, m_fadeSpeed, [this, top, sprites = std::move(sprites)](float alpha) {
    for (Sprite* sprite : sprites) {
      if (!sprite) continue;
      sprite->SetAlpha(alpha);
      SetY(sprite, top + (1 - alpha) * m_dropHeight);
    }
  });
}

void MoveRemainingEffect::OnCreate() {
  const Vec2 left = m_leftDigit->GetNode()->Position(), right = m_rightDigit->GetNode()->Position();
  m_midDigitPos = (left + right) / 2.f;
  m_digitDistance = right - left;
}

void MoveRemainingEffect::SetNumberAndPlay(uint32_t num) {
  if (num > kMostMovePoints) return Logger::Error("残りの移動が99を超えている!");
  const bool hasTens = num >= 10;
  // 42 puts the digits half a spacing either side of the centre; 7 puts the right digit on the
  // centre itself.
  const Vec2 offset = hasTens ? m_digitDistance / 2.f : Vec2();
  ShowDigit(m_rightDigit, SPRITE_NAME_PREFIX, num % 10);
  ShowDigit(m_leftDigit, SPRITE_NAME_PREFIX, num / 10);
  m_rightDigit->GetNode()->SetPosition(m_midDigitPos + offset);
  m_leftDigit->GetNode()->SetPosition(m_midDigitPos - offset);
  // Must follow ShowDigit, which activates the left digit even when it is a leading zero.
  m_leftDigit->GetNode()->SetActive(hasTens);
}

}  // namespace fk
