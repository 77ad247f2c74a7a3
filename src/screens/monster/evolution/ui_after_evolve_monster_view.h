#pragma once

#include "model/master/growth_master_models.h"
#include "model/master/monster_master_model.h"
#include "ui/framework/text/text_setter.h"

namespace fk {

class MonsterPortrait;
class UIIcon;
class UITabContents;

// One item that an evolution needs, with how many the player has.
class EvolveItemSlot : public Component {
  FK_TYPE(EvolveItemSlot);

 public:
  // Null empties the slot.
  void SetRequirement(const EvolItemData* requirement);

 private:
  // 0 is empty, and 1 filled.
  Ref<UITabContents> m_holder;
  Ref<UIIcon> m_icon;
  TextSetterData m_itemCountText, m_shortageItemCountText;
};

// One species that the chosen monster can evolve into, with what that takes.
class UIAfterEvolveMonsterView : public Component {
  FK_TYPE(UIAfterEvolveMonsterView);

 public:
  // Null is logged, and changes nothing.
  void SetMonsterInfo(std::shared_ptr<MonsterData> target);

  Callback<void(std::shared_ptr<MonsterData>)> OnClickEvolveEvent;
  Callback<void(std::shared_ptr<MonsterData>)> OnClickMonsterDetailEvent;

 private:
  // The contents of m_buttonTab.
  enum ButtonArea { kEvolveButton, kLevelTooLow, kItemsShort };

  ButtonArea CurrentButtonArea() const;
  void UpdateItemIcon();
  void OnClickEvolve();
  void OnClickMonsterDetail();

  Ref<MonsterPortrait> m_portrait;
  Ref<UITabContents> m_buttonTab;
  TextSetterData m_monsterNameText, m_maxLvText, m_skillText;
  TextSetterData m_hpText, m_AtkText, m_DefText, m_apText;
  std::shared_ptr<MonsterData> m_monsterMasterData;
};

}  // namespace fk
