/*
 * In edit mode, sets both volumes again each frame until the effects volume no longer reads 0; if
 * it is not 0 at the start, nothing is changed.
 */
#include "screens/monster/effect_scene/edit_scene_environment.h"

#include "app/audio/audio_manager.h"

namespace fk {

FK_COMPONENT(EditSceneEnvironment, Component) { FK_FIELDS(m_editMode, m_bgmVolume, m_sfxVolume); }

void EditSceneEnvironment::Start() {
  if (m_editMode) StartRoutine(RaiseVolumes());
}

Routine EditSceneEnvironment::RaiseVolumes() {
  while (AudioManager::sfxVol().Value() == 0) {
    AudioManager::bgmVol().SetValue(m_bgmVolume);
    AudioManager::sfxVol().SetValue(m_sfxVolume);
    co_await NextFrame();
  }
}

}  // namespace fk
