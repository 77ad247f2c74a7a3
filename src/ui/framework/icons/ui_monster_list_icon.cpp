/*
 * Fills a monster list cell with the value that the list is sorted by. SetIcon stores the sort
 * key, lets the base class show the monster, then writes the label and switches the nodes tied to
 * that key. Later HP updates rewrite the label only when the key is HP.
 */
#include "ui/framework/icons/ui_monster_list_icon.h"

#include "app/widgets/ui_utility.h"

namespace fk {
namespace {

using SortType = SortConfig::SortType;

std::string ParamText(const MonsterModelInfo& monster, SortType sortType) {
  switch (sortType) {
    case SortType::Level: {
      // At level 50 of 50 the text is "[FF7897]Lv.50[-]", at 49 plain "Lv.49". Without a master
      // record it stays plain.
      const bool isAtMax = monster.Master() && monster.Level >= monster.Master()->MaxLevel;
      return Format(isAtMax ? "[FF7897]{0}.{1}[-]" : "{0}.{1}", "Lv", monster.Level);
    }
    case SortType::Hp: return Format("{0}/{1}", monster.CurrentHp(), monster.MaxHp);
    case SortType::Attack: return std::to_string(monster.BuffedAttack());
    case SortType::Defense: return std::to_string(monster.BuffedDefense());
    case SortType::Move: return std::to_string(monster.BuffedAp());
    default: return "";
  }
}

}  // namespace

FK_RECORD(ObjectBySortType) {
  FK_PROPERTY("m_target", Target);
  FK_PROPERTY("m_sortType", SortType);
}

FK_COMPONENT(UIMonsterListIcon, OwnedMonsterIcon) {
  FK_FIELDS(m_disableMaskObj, m_switchObjectList);
  FK_HANDLERS(OnClickMonster, OnLongPressMonster);
}

void UIMonsterListIcon::SetIcon(MonsterModelInfoPtr monster, SortType sortType) {
  if (!monster) return;
  // Stored before ShowMonster, because the HP update on being shown already reads the key.
  m_sortType = sortType;
  ShowMonster(std::move(monster));
  SetDisableMask(false);
  // Must follow ShowMonster, which leaves the current HP in the label.
  SetParamLabel();
  SwitchObject();
}

void UIMonsterListIcon::SetDisableMask(bool isMasked) { UIUtility::SetActive(m_disableMaskObj, isMasked); }

void UIMonsterListIcon::UpdateHp() {
  if (m_sortType == SortType::Hp) SetParamLabel();
  OwnedMonsterIcon::UpdateHp();
}

void UIMonsterListIcon::SetParamLabel() { UIUtility::SetLabel(m_paramLabel, ParamText(*MonsterInfo(), m_sortType)); }

// In two rounds, since a node may be listed under several keys.
void UIMonsterListIcon::SwitchObject() {
  // Hiding goes first. A node listed under HP and then Attack, with HP as the key, is hidden by
  // its Attack row and shown again by its HP row; a single pass would leave it hidden.
  for (const bool isShown : {false, true}) {
    for (const ObjectBySortType& row : m_switchObjectList) {
      if ((row.SortType == m_sortType) == isShown) UIUtility::SetActive(row.Target, isShown);
    }
  }
}

}  // namespace fk
