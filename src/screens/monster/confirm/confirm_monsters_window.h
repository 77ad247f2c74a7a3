#pragma once

#include "screens/monster/confirm/decision_window.h"
#include "screens/monster/list/monster_icon_pool.h"

namespace fk {

class UIMonsterListIcon;

// A dialog that lists the monsters that the player is about to give up.
class ConfirmMonstersWindow : public DecisionWindow {
  FK_TYPE(ConfirmMonstersWindow);

 protected:
  void ShowMonsters(const MonsterModelInfoList& monsters);

 private:
  Ref<Grid> m_monsterListGrid;
  TemplatePtr m_monsterIconPrefab;
  Vec2 m_iconScaling{0.75f, 0.75f};
  MonsterIconPool<UIMonsterListIcon> m_monsterListIcons;
};

}  // namespace fk
