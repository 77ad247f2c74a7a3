/*
 * Carries the choice of a first window across a scene change. EnterAt stores the id before it
 * changes the scene, so that OnUpdate finds it there, shows the menu frame, opens the window and
 * then idles.
 */
#include "screens/monster/menu/monster_scene_state.h"

#include "screens/home/frame/menu_frame.h"
#include "ui/framework/windows/delivery_data_manager.h"
#include "ui/framework/windows/ui_manager.h"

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
  co_await ShowMenuFrame();
  UIManager::OpenUI(delivery ? delivery->firstOpenWindow : ResourceId::MonsterMenuWindow);
  // Removed once used, so that a later entry without EnterAt opens the menu again.
  if (delivery) DeliveryDataManager::instance()->RemoveDeliveryData(kDeliveryKey);
  for (;;) co_await NextFrame();
}

}  // namespace fk
