#include "screens/monster/menu/monster_scene_state.h"

#include "app/audio/audio_manager.h"
#include "app/state/loading_screen.h"
#include "ui/framework/windows/delivery_data_manager.h"
#include "ui/framework/windows/ui_root_manager.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

namespace {

constexpr auto kDeliveryKey = DeliveryDataManager::DeliveryKey::MonsterSceneState;

}  // namespace

FK_STATE(MonsterSceneState);

void MonsterSceneState::EnterAt(ResourceId firstOpenWindow) {
  DeliveryDataManager::instance()->SetDeliveryData(kDeliveryKey, MonsterSceneDeliveryData{firstOpenWindow});
  GameStateMgr::instance()->ChangeScene("MonsterScene");
}

Routine MonsterSceneState::OnUpdate() {
  const auto delivery = DeliveryDataManager::instance()->GetDeliveryData<MonsterSceneDeliveryData>(kDeliveryKey);
  UIRootManager::instance()->SetActiveBG(true);
  co_await OpenUICoroutine(ResourceId::Footer);
  co_await OpenUICoroutine(ResourceId::Header);
  LoadingScreen::instance()->Hide();
  AudioManager::Play(Define::Sound::Menu);
  UIManager::OpenUI(delivery ? delivery->firstOpenWindow : ResourceId::MonsterMenuWindow);
  if (delivery) DeliveryDataManager::instance()->RemoveDeliveryData(kDeliveryKey);
  for (;;) co_await NextFrame();
}

}  // namespace fk
