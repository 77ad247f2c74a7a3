#pragma once

#include "ui/framework/icons/owned_monster_icon.h"
#include "ui/framework/widgets/ui_gauge.h"

namespace fk {

// The cell of the field's monster box, with an HP gauge in the colour of an influence.
class UIFieldMonsterBoxIcon : public OwnedMonsterIcon {
  FK_TYPE(UIFieldMonsterBoxIcon);

 public:
  static constexpr char HP_BAR_SPRITE_NAME[] = "HP_bar_{0}";

  // Null changes nothing. The cell comes out unselected.
  void SetIcon(MonsterModelInfoPtr monster, int influenceId);

  void OnPressMonster() { OnPress(this); }
  void OnClickMonster() { OnClick(this); }
  void OnLongPressMonster() { OnLongPress(this); }

  Event<UIFieldMonsterBoxIcon*> OnPress;
  Event<UIFieldMonsterBoxIcon*> OnClick;
  Event<UIFieldMonsterBoxIcon*> OnLongPress;

 private:
  void UpdateHp() override;

  Ref<UIGauge> m_hpGauge;
  Ref<Sprite> m_hpBarSprite;
};

// Counts down, in its node's label, the time until the HP of a box icon's monster is full.
class UIBoxIconHpRecoverTime : public Component {
  FK_TYPE(UIBoxIconHpRecoverTime);

  void Update() override;

  Ref<UIFieldMonsterBoxIcon> m_boxIcon;
  std::string m_remainingSecFormat = "あと{0}秒";
  // Filled with hours and minutes.
  std::string m_remainingMinFormat = "あと{0:00}:{1:00}";
  int m_hpRecoveryTimeRemaining = 0;
};

}  // namespace fk
