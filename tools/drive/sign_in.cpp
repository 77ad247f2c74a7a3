/*
 * Starts a client without a scene and signs a new veteran in by making the requests itself. They
 * go out in a fixed order: version check, login, master list, then monsters and items. The caller
 * runs the client until that routine has ended.
 */
#include "tools/drive/sign_in.h"

#include "app/state/game_state_mgr.h"
#include "model/account/bootstrap_models.h"
#include "model/account/user_model.h"
#include "model/item/item_model.h"
#include "model/master/master_list_model.h"
#include "model/monster/monster_model.h"

namespace fk::drive {
namespace {

Routine SignIn(std::string userCode) {
  co_await GameStateMgr::instance()->Init();
  co_await GameStateMgr::ApiConnectionCoroutine();
  const Flag versioned, loggedIn, mastered, listed, stocked;
  // Both callbacks set the flag, so the wait ends whichever of them is called.
  VersionModel::GetModel()->RequestVersionCheck(versioned.Setter(), Unowned([versioned](auto*) {
                                                  versioned.Set();
                                                  return true;
                                                }));
  co_await versioned;
  UserModel::GetModel()->RequestLogin(userCode, loggedIn.Setter());
  co_await loggedIn;
  MasterListModel::GetModel()->RequestMasterList(mastered.Setter());
  co_await mastered;
  MonsterModel::GetModel()->RequestMonsterList(listed.Setter());
  // Asked for before the monsters are awaited, so the two lists load side by side.
  ItemModel::GetModel()->RequestItemList(stocked.Setter());
  co_await listed;
  co_await stocked;
}

}  // namespace

void SignInWithoutScene(Playground& play) {
  play.StopClient();
  const std::string userCode = play.nextUserCode = play.userCode = play.Server().CreateVeteran();
  // The scene is emptied just for this start and put back afterwards for later ones.
  const std::string scene = std::exchange(play.nextStart.scene, {});
  play.Client();
  play.nextStart.scene = scene;
  const RoutineHandle signingIn = Dispatcher::StartUnowned(SignIn(userCode));
  play.RunUntil([&] { return !signingIn; }, "the sign-in");
  // The connecting window closes.
  play.RunSeconds(0.1);
}

}  // namespace fk::drive
