#pragma once

#include "model/monster/sort_config.h"
#include "ui/framework/icons/owned_monster_icon.h"

namespace fk {

// A node that shows while the list is sorted by one key.
struct ObjectBySortType {
  FK_TYPE(ObjectBySortType);

  Ref<Node> Target;
  SortConfig::SortType SortType{};
};

// The cell of the monster lists, with the value by which the list is sorted.
class UIMonsterListIcon : public OwnedMonsterIcon {
  FK_TYPE(UIMonsterListIcon);

 public:
  // Null changes nothing. The cell comes out unselected and unmasked.
  void SetIcon(MonsterModelInfoPtr monster, SortConfig::SortType sortType);
  void SetDisableMask(bool isMasked);

  void OnClickMonster() { OnClick(this); }
  void OnLongPressMonster() { OnLongPress(this); }

  Event<UIMonsterListIcon*> OnClick;
  Event<UIMonsterListIcon*> OnLongPress;

 private:
  void UpdateHp() override;
  void SetParamLabel();
  void SwitchObject();

  Ref<Node> m_disableMaskObj;
  std::vector<ObjectBySortType> m_switchObjectList;
  SortConfig::SortType m_sortType{};
};

}  // namespace fk
