#pragma once

#include <array>
#include <vector>

#include "battle/protocol/enums.h"
#include "engine/api.h"

namespace fk {

// The scale of one digit of the war status: small while its influence trails, pulsing while it leads.
class WarStatusNumberTween {
 public:
  static constexpr float LOSE_SCALE_DOWN_DUR = 0.5f;
  static constexpr float LOSING_NUMBER_SCALE = 0.75f;
  static constexpr float WINNING_NUMBER_MAX_SCALE = 1.1f;

  explicit WarStatusNumberTween(Node* digit) : m_digit(digit) {}

  // Each takes over from whatever ran before.
  void Reset(bool isInstant);
  void Pulse();

 private:
  void KillAllTweens();

  Ref<Node> m_digit;
  Tween m_toLoserTween;
  Tween m_pulsingTween;
};

// One influence's share of the block, as a percentage in its colour.
class UIWarStatusNumber : public Component {
  FK_TYPE(UIWarStatusNumber);

 public:
  void Init(eInfluenceType inf);
  void UpdateSprites(int cellCnt);
  void PlayWinningAnim(bool isEnabled);
  int cellCnt() const { return m_cellCnt; }

  // Where the leader's effect goes.
  Ref<Node> effPosition;

 private:
  void OnCreate() override;
  std::array<Sprite*, 3> Digits() const { return {m_digit0Sprite, m_digit00Sprite, m_digit000Sprite}; }

  Ref<Sprite> m_digit0Sprite, m_digit00Sprite, m_digit000Sprite, m_percSprite, m_emblemSprite;
  // Of the ones, tens and hundreds, as laid out.
  std::array<Vec2, 3> m_digitPositions;
  // From the ones, which the percent sign follows.
  Vec2 m_percOffset;
  std::vector<WarStatusNumberTween> m_nums;
  std::string m_spritePrefix;
  int m_cellCnt = 0;
};

}  // namespace fk
