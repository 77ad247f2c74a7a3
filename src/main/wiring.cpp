/*
 * Fills the hook tables through which lower layers call windows, models and the battle server
 * without including their headers. WireLayers hands each global table to the functions that set
 * its entries. The entries look up their managers and models when called, not when wired, so
 * wiring itself needs none of them to be ready.
 */
#include "main/wiring.h"

#include "app/state/game_state_hooks.h"
#include "app/state/game_state_mgr.h"
#include "battle/client/battle_server_mgr.h"
#include "field/scene/field_window_hooks.h"
#include "model/account/bootstrap_models.h"
#include "model/account/user_model.h"
#include "model/home/home_top_model.h"
#include "model/model_api_hooks.h"
#include "model/storage/local_data_model.h"
#include "net/client/api_hooks.h"
#include "net/client/server_timer.h"
#include "screens/monster/status/ui_monster_status.h"
#include "ui/framework/dialogs/ui_common_window.h"
#include "ui/framework/text/text_setter.h"
#include "ui/framework/windows/ui_manager.h"
#include "ui/framework/windows/ui_root_manager.h"

namespace fk {
namespace {

void WireFrameToWindows(GameStateHooks& hooks) {
  hooks.initUiRoot = [] { UIRootManager::instance()->Init(); };
  hooks.setStartScreenActive = [](bool isActive) { UIRootManager::instance()->SetActiveStartScreen(isActive); };
  // One category serves both keys, and the texts are looked up each time the window is opened.
  hooks.openYesNoWindow = [](int category, int titleKey, int messageKey, Action onYes, Action onNo) {
    UICommonWindow::ShowYesNo(MasterText(category, titleKey), MasterText(category, messageKey), onYes, onNo);
  };
  hooks.openConfirmWindow = [](const std::string& title, const std::string& message, Action onClosed) {
    UICommonWindow::ShowConfirm(title, message, onClosed);
  };
}

void WireFrameToModels(GameStateHooks& hooks) {
  hooks.tutorialId = [] { return UserModel::GetModel()->Self()->TutorialId; };
  // An empty block id stands for no block in play.
  hooks.hasPlayingBlock = [] { return !UserModel::GetModel()->PlayingBlockId().empty(); };
  hooks.requestHomeBlocks = [](Callback<void(const std::vector<std::string>&)> onBlocks) {
    // The reply itself is ignored: the ids are read from the model's HomeTopInfo, which must
    // therefore be up to date by the time this callback runs. With no blocks, onBlocks still gets
    // an empty list.
    HomeTopModel::GetModel()->RequestHomeTop(Unowned([onBlocks](const ResponseHomeTopData&) {
      std::vector<std::string> ids;
      for (const auto& block : HomeTopModel::GetModel()->HomeTopInfo().Blocks) ids.push_back(block.BlockId);
      onBlocks(ids);
    }));
  };
  hooks.selectBlockInHome = [](const std::string& blockId) {
    UserModel::GetModel()->SetSelectedBlockIdInHome(blockId);
  };
  hooks.requestApiConnection = [](Action onSuccess) {
    // Drops the reply, since the hook's callback takes no arguments.
    ApiConnectionModel::GetModel()->RequestApiConnection(Unowned([onSuccess](const auto&) { onSuccess(); }));
  };
  hooks.requireServerTimeUpdate = &ServerTimer::SetRequireUpdateFlag;
  hooks.storedUserCode = [] { return LocalDataModel::GetModel()->GetValue(LocalDataModel::kLoginCode); };
}

void WireFrameToBattleServer(GameStateHooks& hooks) {
  hooks.initBattleServer = &BattleServerMgr::Init;
  hooks.updateBattleServer = &BattleServerMgr::Update;
  hooks.shutdownBattleServer = &BattleServerMgr::Shutdown;
}

void WireFieldToWindows(FieldWindowHooks& hooks) {
  hooks.showMonsterStatus = [](const MonsterInfo& monster) { UIMonsterStatus::Show(monster); };
}

// A plain function, so that both error windows below can take its address as a button's action.
void GoToTitle() { GameStateMgr::instance()->GoToStartScene(); }

void WireWebClientToWindows(ApiHooks& hooks) {
  hooks.ShowConnectionWindow = [] { UIManager::OpenUI(ResourceId::ConnectingWindow); };
  hooks.HideConnectionWindow = [] { UIManager::CloseUI(ResourceId::ConnectingWindow); };
  hooks.CommonError = [](const ApiHooks::Dialog& dialog, Action retry) {
    // The copy capture keeps the dialog's texts and the retry action until the window has been
    // created, when the caller's reference may be gone. The first button retries the request and
    // the second goes back to the title.
    UIManager::CreateUI<UICommonWindow>(ResourceId::ConnectionErrorWindow, Unowned([=](UICommonWindow* window) {
                                          if (!window) return;
                                          window->OpenYesNoWindow(dialog.title, dialog.message, dialog.retryButton,
                                                                  dialog.titleButton, retry, &GoToTitle, false);
                                        }));
  };
  // Here there is no retry: the single button leads to the title.
  hooks.CriticalError = [](const ApiHooks::Dialog& dialog) {
    UIManager::CreateUI<UICommonWindow>(ResourceId::ConnectionErrorWindow, Unowned([=](UICommonWindow* window) {
                                          if (window)
                                            window->OpenConfirmWindow(dialog.title, dialog.message, dialog.titleButton,
                                                                      &GoToTitle, false);
                                        }));
  };
}

}  // namespace

// The first three calls share one GameStateHooks table but set different entries, so their order
// among themselves does not matter. The hooks must be in place before a scene that uses them is
// loaded.
void WireLayers() {
  WireFrameToWindows(Global<GameStateHooks>());
  WireFrameToModels(Global<GameStateHooks>());
  WireFrameToBattleServer(Global<GameStateHooks>());
  WireFieldToWindows(Global<FieldWindowHooks>());
  WireWebClientToWindows(Global<ApiHooks>());
  BindModelApiHooks();
}

}  // namespace fk
