/*
 * Fills a grid with reduced, untouchable icons of the given monsters.
 */
#include "screens/monster/confirm/confirm_monsters_window.h"

#include "ui/framework/icons/ui_monster_list_icon.h"

namespace fk {

FK_COMPONENT(ConfirmMonstersWindow, DecisionWindow) {
  FK_FIELDS(m_monsterListGrid, m_monsterIconPrefab, m_iconScaling);
}

void ConfirmMonstersWindow::ShowMonsters(const MonsterModelInfoList& monsters) {
  const auto makeInert = [this](UIMonsterListIcon& icon) {
    icon.GetNode()->SetScale(m_iconScaling);
    // The icons are only for looking at: with their colliders off, they cannot be hit by a touch.
    for (BoxCollider* collider : icon.GetNode()->GetAllInChildren<BoxCollider>()) collider->SetEnabled(false);
  };
  const auto show = [](UIMonsterListIcon& icon, const MonsterModelInfoPtr& monster) {
    // Uses the sort type of the monster list, so the icons follow the setting chosen there.
    icon.SetIcon(monster, SortConfig::instance()->MonsterListSortType());
  };
  m_monsterListIcons.Fill(*m_monsterIconPrefab, *m_monsterListGrid, monsters, makeInert, show);
}

}  // namespace fk
