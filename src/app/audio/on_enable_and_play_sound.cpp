/*
 * Loads a sound through the audio manager and plays it when the node is enabled, provided that
 * isLoad says the load has completed.
 */
#include "app/audio/on_enable_and_play_sound.h"

#include "app/audio/audio_manager.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(OnEnableAndPlaySound, Component) { FK_FIELDS(m_playSound); }

void OnEnableAndPlaySound::LoadSound(Define::Sound sound) {
  Log::Info("OnEnableAndPlaySound.LoadSound( " + EnumName(sound) + " )");
  if (sound == Define::Sound::None) {
    isLoad = LoadState::LoadCompleted;
    return Log::Warning("読み込み処理を省略します : " + EnumName(sound));
  }
  // Either outcome switches the node off, so that the next switching on is what plays the sound.
  const auto finishAs = [this](LoadState state) {
    return Bind(this, [this, state] {
      isLoad = state;
      GetNode()->SetActive(false);
    });
  };
  // Set before the request, because a clip that is loaded already finishes within Load, and its
  // outcome would be overwritten.
  isLoad = LoadState::Loading;
  AudioManager::Load(sound, finishAs(LoadState::LoadCompleted), finishAs(LoadState::LoadError));
}

void OnEnableAndPlaySound::OnEnable() {
  if (IsLoadCompleted()) AudioManager::Play(m_playSound);
}

void OnEnableAndPlaySound::OnDestroy() { AudioManager::Unload(m_playSound); }

}  // namespace fk
