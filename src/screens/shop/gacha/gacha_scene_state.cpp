/*
 * Brings up the menu frame, waits for it, opens the gacha list and then idles frame by frame.
 */
#include "screens/shop/gacha/gacha_scene_state.h"

#include "screens/home/frame/menu_frame.h"
#include "ui/framework/windows/ui_manager.h"

namespace fk {

FK_STATE(GachaSceneState);

Routine GachaSceneState::OnUpdate() {
  co_await ShowMenuFrame();
  UIManager::OpenUI(ResourceId::GachaSelectWindow);
  for (;;) co_await NextFrame();
}

}  // namespace fk
