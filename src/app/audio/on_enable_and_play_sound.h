#pragma once

#include "app/core/define.h"
#include "engine/scene/component.h"

namespace fk {

// Loads a sound and switches its node off; from then on it plays the sound whenever the node is switched on.
class OnEnableAndPlaySound : public Component {
  FK_TYPE(OnEnableAndPlaySound);

 public:
  enum class LoadState { Init, Loading, LoadCompleted, LoadError };

  void LoadSound() { LoadSound(m_playSound); }
  // None has nothing to load, and counts as completed.
  void LoadSound(Define::Sound sound);
  bool IsLoadCompleted() const { return isLoad == LoadState::LoadCompleted; }
  bool IsLoadError() const { return isLoad == LoadState::LoadError; }

  LoadState isLoad = LoadState::Init;

 private:
  void OnEnable() override;
  void OnDestroy() override;

  Define::Sound m_playSound = Define::Sound::None;
};

}  // namespace fk
