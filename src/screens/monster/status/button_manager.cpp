/*
 * Decides from the monster model, the game state and the field view whether a monster can be
 * called home.
 */
#include "screens/monster/status/button_manager.h"

#include "app/state/game_state_mgr.h"
#include "field/monsters/field_monster_view.h"
#include "field/monsters/field_monster_view_panel.h"
#include "model/account/user_model.h"
#include "model/monster/monster_model.h"

namespace fk {

bool ButtonManager::IsEnableComeHomeButton(bool isClosed, int id) {
  const MonsterModelInfoPtr monster = MonsterModel::GetModel()->GetMonsterInfo(id);
  if (isClosed || !monster || monster->BoxFlag) return false;

  const GameStateMgr::Machine* fsm = GameStateMgr::instance()->MainFsm();
  const bool isInField = fsm && fsm->IsSameState(GameStateDefine::FieldSceneState);
  // Only a monster in the block being played has its idleness checked; elsewhere, being out is
  // enough.
  if (!isInField || monster->BlockId != UserModel::GetModel()->PlayingBlockId()) return true;

  const FieldMonsterView* view = FieldMonsterViewPanel::instance()->GetMonsterForId(id);
  // A monster with no view on the field counts as not idle.
  return view && view->IsIdle();
}

}  // namespace fk
