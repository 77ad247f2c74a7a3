/*
 * Waits for the menu frame, opens the shop list once, and then idles frame by frame.
 */
#include "screens/shop/shop/shop_scene_state.h"

#include "screens/home/frame/menu_frame.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_STATE(ShopSceneState);

Routine ShopSceneState::OnUpdate() {
  co_await ShowMenuFrame();
  UIManager::OpenUI(ResourceId::ShopListWindow);
  for (;;) co_await NextFrame();
}

}  // namespace fk
