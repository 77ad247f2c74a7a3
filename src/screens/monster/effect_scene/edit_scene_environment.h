#pragma once

#include "app/core/singleton.h"

namespace fk {

// Turns the sound up in a presentation scene that is being worked on by itself.
class EditSceneEnvironment : public MonoSingleton<EditSceneEnvironment> {
  FK_TYPE(EditSceneEnvironment);

 public:
  bool editMode() const { return m_editMode; }
  float bgmVolume() const { return m_bgmVolume; }
  float sfxVolume() const { return m_sfxVolume; }

 private:
  void Start() override;
  Routine RaiseVolumes();

  bool m_editMode = false;
  float m_bgmVolume = 1;
  float m_sfxVolume = 1;
};

}  // namespace fk
