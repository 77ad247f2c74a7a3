/*
 * Sets up the scene from its delivery data, then idles while the effect's window plays. The header
 * and footer are opened before the loading screen goes, and the first window after it. The
 * window's opened and closed actions are passed on as this state's two events.
 */
#include "screens/monster/effect_scene/effect_scene_state.h"

#include "app/state/loading_screen.h"
#include "ui/framework/windows/delivery_data_manager.h"
#include "ui/framework/windows/ui_root_manager.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

FK_STATE(EffectSceneState);

Routine EffectSceneState::OnUpdate() {
  constexpr auto kKey = DeliveryDataManager::DeliveryKey::EffectSceneState;
  const auto delivery = DeliveryDataManager::instance()->GetDeliveryData<EffectSceneDeliveryData>(kKey);
  if (delivery) {
    UIRootManager::instance()->SetActiveBG(!delivery->hideBackground);
    if (delivery->viewHeader) co_await OpenUICoroutine(ResourceId::Header);
    if (delivery->viewFooter) co_await OpenUICoroutine(ResourceId::Footer);
  }
  LoadingScreen::instance()->Hide();
  if (delivery) {
    OpenFirstWindow(delivery->firstOpenWindow);
    // Removed only after its last use, so that a later entry does not find the same data again.
    DeliveryDataManager::instance()->RemoveDeliveryData(kKey);
  }
  // Keeps the routine running; it does not end by itself.
  for (;;) co_await NextFrame();
}

void EffectSceneState::OpenFirstWindow(ResourceId id) {
  UIManager::CreateUI(id, Bind(this, [this](UIBase* window) {
                        if (!window) return;
                        // Both handlers are attached before Open, so an opening that finishes at
                        // once is still reported.
                        window->OnOpenedAction += Bind(this, [this] { OnStartEffectAnimationEvent(); });
                        window->OnClosedAction += Bind(this, [this] { OnEndEffectAnimationEvent(); });
                        window->Open();
                      }));
}

}  // namespace fk
