#include "screens/shop/gacha/gacha_scene_state.h"

#include "app/audio/audio_manager.h"
#include "app/state/loading_screen.h"
#include "ui/framework/windows/ui_root_manager.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

FK_STATE(GachaSceneState);

Routine GachaSceneState::OnUpdate() {
  UIRootManager::instance()->SetActiveBG(true);
  co_await OpenUICoroutine(ResourceId::Footer);
  co_await OpenUICoroutine(ResourceId::Header);
  LoadingScreen::instance()->Hide();
  UIManager::OpenUI(ResourceId::GachaSelectWindow);
  AudioManager::Play(Define::Sound::Menu);
  for (;;) co_await NextFrame();
}

}  // namespace fk
