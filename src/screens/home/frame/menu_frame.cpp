/*
 * Opens the footer and then the header, awaiting each, so the loading screen stays up until both
 * steps are done and the music comes last.
 */
#include "screens/home/frame/menu_frame.h"

#include "app/audio/audio_manager.h"
#include "app/state/loading_screen.h"
#include "ui/framework/windows/ui_root_manager.h"
#include "ui/framework/windows/window_routines.h"

namespace fk {

Routine ShowMenuFrame() {
  UIRootManager::instance()->SetActiveBG(true);
  co_await OpenUICoroutine(ResourceId::Footer);
  co_await OpenUICoroutine(ResourceId::Header);
  LoadingScreen::instance()->Hide();
  AudioManager::Play(Define::Sound::Menu);
}

}  // namespace fk
