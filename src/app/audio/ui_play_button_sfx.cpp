#include "app/audio/ui_play_button_sfx.h"

#include "app/audio/audio_manager.h"
#include "app/bundles/asset_bundle_manager.h"
#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(UIPlayButtonSfx, Component) { FK_FIELDS(pressAudioId); }

Routine UIPlayButtonSfx::Preload() {
  co_await Until([] { return AssetBundleManager::AssetBundleManifestObject() != nullptr; });
  AudioManager::Load(pressAudioId);
}

void UIPlayButtonSfx::OnPress(bool isPressed) {
  if (std::exchange(m_isOver, isPressed) != isPressed && isPressed) AudioManager::Play(pressAudioId);
}

void UIPlayButtonSfx::OnDestroy() { AudioManager::Unload(pressAudioId); }

}  // namespace fk
