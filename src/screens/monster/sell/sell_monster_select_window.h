#pragma once

#include "screens/monster/selection/multi_monster_select_window.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/widgets/easing_animation.h"

namespace fk {

// Picks monsters to sell under a running total, and sends the sale. The last monster cannot be sold.
class SellMonsterSelectWindow : public MultiMonsterSelectWindow {
  FK_TYPE(SellMonsterSelectWindow);

 public:
  void Open() override;

 private:
  void OnEnable() override;
  void OnDestroy() override;

  const MonsterModelInfoList& Selection() const override;
  void AddMonster(const MonsterModelInfoPtr& monster) override;
  void RemoveMonster(const MonsterModelInfoPtr& monster, bool notify) override;
  bool IsSelectionFull() const override;
  void OnSelectionChanged() override { UpdateTotalSellPriceLabel(); }

  void InitializeLayoutUI();
  void UpdateTotalSellPriceLabel();
  bool CheckSellMonsterNum() const;
  void OnClickSellButton();
  void OnClickReturnButton();
  void ExecSellMonsters();
  void OnSold(const std::vector<int>& ids, int userCoin);

  TextSetterData m_totalSellPriceText;
  Define::Sound m_sellSound = Define::Sound::SellMonster;
  EasingAnimation m_priceAnimation;
  // Whether the other icons are greyed out once no more can be picked.
  bool m_selectMaxMask = false;

  RoutineHandle m_priceAnimationCoroutine;
  int m_tempPriceValue = 0;
};

}  // namespace fk
