#pragma once

#include "app/core/define.h"
#include "engine/input/collider.h"

namespace fk {

// Plays a sound as its button is pressed, and loads it beforehand once the bundles are known. A release plays nothing.
class UIPlayButtonSfx : public Component, public PointerHandler {
  FK_TYPE(UIPlayButtonSfx);

 public:
  Define::Sound pressAudioId = Define::Sound::PressBtn;

 private:
  void Start() override { StartRoutine(Preload()); }
  // A button that is switched off under the finger never hears of the release.
  void OnDisable() override { m_isOver = false; }
  void OnDestroy() override;
  void OnPress(bool isPressed) override;
  Routine Preload();

  bool m_isOver = false;
};

}  // namespace fk
