/*
 * Loads a button's sound once the bundle manifest is there and plays it on the change from
 * released to pressed.
 */
#include "app/audio/ui_play_button_sfx.h"

#include "app/audio/audio_manager.h"
#include "app/bundles/asset_bundle_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/button.h"

namespace fk {

FK_COMPONENT(UIPlayButtonSfx, Component) { FK_FIELDS(pressAudioId); }

Routine UIPlayButtonSfx::Preload() {
  co_await Until([] { return AssetBundleManager::AssetBundleManifestObject() != nullptr; });
  AudioManager::Load(pressAudioId);
}

void UIPlayButtonSfx::OnPress(bool isPressed) {
  // The new state is stored in either case. Pressed, pressed, released, pressed gives two sounds,
  // as the repeated report changes nothing.
  if (std::exchange(m_isOver, isPressed) == isPressed || !isPressed) return;
  // A greyed button swallows its taps, and makes no sound either.
  if (const Button* button = GetNode()->Get<Button>(); button && !button->IsInteractable()) return;
  AudioManager::Play(pressAudioId);
}

void UIPlayButtonSfx::OnDestroy() { AudioManager::Unload(pressAudioId); }

}  // namespace fk
