#pragma once

#include "engine/scene/component.h"

namespace fk {

// The marker at each of the player's own monsters. It gives its textures the look that all markers share.
class MonsterMarkerEffect : public Component {
  FK_TYPE(MonsterMarkerEffect);

 private:
  void OnCreate() override;
};

}  // namespace fk
