/*
 * Carries out the menu's buttons: the way back changes the scene to HomeScene, while GoTo replaces
 * this window with the one whose id it is given.
 */
#include "screens/monster/menu/monster_menu_window.h"

#include "app/state/game_state_mgr.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

FK_COMPONENT(MonsterMenuWindow, UIBase) {
  FK_HANDLERS(OnClickMonsterListButton, OnClickCombineMonsterButton, OnClickEvolutionMonsterButton,
              OnClickSellMonsterButton, OnClickBackButton);
}

void MonsterMenuWindow::OnClickBackButton() { GameStateMgr::instance()->ChangeScene("HomeScene"); }

void MonsterMenuWindow::GoTo(ResourceId id) { ReplaceWindow(*this, id); }

}  // namespace fk
