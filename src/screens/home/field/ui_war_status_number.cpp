/*
 * Draws an influence's share of the cells as a percentage and animates its digits and percent sign
 * when it takes or loses the lead. OnCreate records the layout's positions, from which later
 * placements are calculated. Init chooses the coloured sprites, sets the resting scale and redraws
 * the last count. Each part has its own WarStatusNumberTween, which kills its earlier tweens
 * before it sets or animates the scale, so that they do not compete.
 */
#include "screens/home/field/ui_war_status_number.h"

#include <cmath>

#include "app/core/define.h"
#include "app/util/format.h"
#include "app/widgets/ui_utility.h"

namespace fk {

namespace {

constexpr float kPulseSeconds = 0.6f;

std::string SpritePrefix(eInfluenceType inf) {
  switch (inf) {
    case eInfluenceType::eBLUE: return "blue_";
    case eInfluenceType::eGREEN: return "green_";
    case eInfluenceType::eBLACK: return "black_";
    // eRED has no case of its own and comes here, as does any unlisted value.
    default: return "red_";
  }
}

}  // namespace

void WarStatusNumberTween::KillAllTweens() {
  m_toLoserTween.Kill();
  m_pulsingTween.Kill();
}

void WarStatusNumberTween::Reset(bool isInstant) {
  KillAllTweens();
  if (isInstant) return m_digit->SetScale(LOSING_NUMBER_SCALE);
  m_toLoserTween = Tween::Scale(m_digit.Get(), m_digit, Vec2(LOSING_NUMBER_SCALE), LOSE_SCALE_DOWN_DUR)
                       .SetEase(Ease::OutBounce)
                       .Play();
}

// Brings the digit to the losing scale first, because the pulse starts from there and would
// otherwise begin with a jump.
void WarStatusNumberTween::Pulse() {
  KillAllTweens();
  // The setter below captures the node and not this object, so it does not depend on where the
  // object is stored.
  Node* digit = m_digit;
  // Prepared but not played here; the completion handler below starts it. Holding the handle lets
  // KillAllTweens stop it as well.
  m_pulsingTween = Tween::Value(digit, LOSING_NUMBER_SCALE, WINNING_NUMBER_MAX_SCALE, kPulseSeconds,
                                [digit](float scale) { digit->SetScale(scale); })
                       .SetEase(Ease::Linear)
                       .SetLoops(Tween::kForever, LoopType::Yoyo);
  m_toLoserTween = Tween::Scale(digit, digit, Vec2(LOSING_NUMBER_SCALE), kPulseSeconds)
                       .OnComplete([pulsing = m_pulsingTween] { pulsing.Play(); })
                       .Play();
}

FK_COMPONENT(UIWarStatusNumber, Component) {
  FK_FIELDS(m_digit0Sprite, m_digit00Sprite, m_digit000Sprite, m_percSprite, m_emblemSprite, effPosition);
}

void UIWarStatusNumber::OnCreate() {
  for (size_t i = 0; i < m_digitPositions.size(); ++i) {
    m_digitPositions[i] = Digits()[i]->GetNode()->Position();
    m_nums.emplace_back(Digits()[i]->GetNode());
  }
  m_nums.emplace_back(m_percSprite->GetNode());
  // The distance from the ones to the percent sign, kept so that the sign can follow when the ones
  // move.
  m_percOffset = m_percSprite->GetNode()->Position() - m_digitPositions.front();
}

void UIWarStatusNumber::Init(eInfluenceType inf) {
  m_spritePrefix = SpritePrefix(inf);
  m_percSprite->SetSpriteName(m_spritePrefix + "percent");
  UIUtility::SetSpriteName(m_emblemSprite, Format("smallemblem_{0}", static_cast<int>(inf)));
  for (WarStatusNumberTween& digit : m_nums) digit.Reset(true);
  UpdateSprites(m_cellCnt);
}

// However many digits there are, they are centred on the place of the tens.
void UIWarStatusNumber::UpdateSprites(int cellCnt) {
  m_cellCnt = cellCnt;
  const float share = static_cast<float>(cellCnt) / Define::Block::CELL_COUNT;
  // Rounding up lets a single cell show as at least 1, and the clamp keeps the text within three
  // digits. The influences' figures can therefore add up to more than 100.
  const std::string percent = std::to_string(std::clamp(ToInt<int>(std::ceil(share * 100)), 0, 100));
  for (size_t i = 0; i < m_digitPositions.size(); ++i) {
    Sprite* digit = Digits()[i];
    digit->GetNode()->SetActive(i < percent.size());
    if (i >= percent.size()) continue;
    // Read from the back, so that index 0 is the ones.
    digit->SetSpriteName(m_spritePrefix + percent.rbegin()[i]);
    const size_t missing = m_digitPositions.size() - percent.size();
    // Shifts the number by half a place for each missing digit. For 42 one digit is missing: the
    // ones go midway between places 0 and 1, the tens between 1 and 2. Three digits stay where the
    // layout has them.
    digit->GetNode()->SetPosition((m_digitPositions[i] + m_digitPositions[i + missing]) / 2.f);
  }
  // Has to follow the loop, which may have moved the ones.
  m_percSprite->GetNode()->SetPosition(m_digit0Sprite->GetNode()->Position() + m_percOffset);
}

void UIWarStatusNumber::PlayWinningAnim(bool isEnabled) {
  for (WarStatusNumberTween& digit : m_nums) isEnabled ? digit.Pulse() : digit.Reset(false);
}

}  // namespace fk
