#pragma once

#include <array>
#include <vector>

#include "battle/protocol/enums.h"
#include "engine/api.h"

namespace fk {

class UIWarStatusNumber;

// One layer of the stacked bar: it covers its own influence's cells and those of all that come before it.
class UIWarStatusBar : public Component {
  FK_TYPE(UIWarStatusBar);

 public:
  static constexpr char HP_BAR_SPRITE_PREFIX[] = "HP_bar_";

  void Init(eInfluenceType inf);
  void SetCellCnt(int cumulativeCellCnt, int cellCnt);

 private:
  Ref<Sprite> m_barSprite;
  Ref<ProgressBar> m_barSlider;
  float m_blinkColorDiff = 0.25f;
  float m_blinkDuration = 0.15f;
  Tween m_tween;
};

// Each influence's share of the block, the player's first, with the leader marked.
class UIWarStatus : public Component {
  FK_TYPE(UIWarStatus);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Init(eInfluenceType selfInfluence);
  UIWarStatusNumber* NumberOf(eInfluenceType inf) const;
  void OnCellOwnershipChanged(eInfluenceType inf, int cellCount);
  void OnWinningInfluenceChanged(eInfluenceType inf);

  TemplatePtr m_winningInfPrefab;
  // These three are in display order.
  std::vector<Ref<UIWarStatusNumber>> m_teamStatusNumbers;
  std::vector<Ref<UIWarStatusBar>> m_teamStatusBars;
  std::array<eInfluenceType, 4> m_infViewOrder{eInfluenceType::eRED, eInfluenceType::eBLUE, eInfluenceType::eGREEN,
                                               eInfluenceType::eBLACK};
  Ref<Node> m_winningInfEff;
  Ref<UIWarStatusNumber> m_winningInf;
  bool m_isInit = false;
};

}  // namespace fk
