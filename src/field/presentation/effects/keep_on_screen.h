#pragma once

#include "engine/scene/component.h"

namespace fk {

// Centres its node's widget on the parent, but moves it sideways as far as it takes to stay on the screen.
class KeepOnScreen : public Component {
  FK_TYPE(KeepOnScreen);

 private:
  void LateUpdate() override;
};

}  // namespace fk
