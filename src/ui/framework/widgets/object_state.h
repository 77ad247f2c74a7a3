#pragma once

#include <string>

#include "engine/api.h"

namespace fk {

// A node, and whether it is to be active.
struct ObjectState {
  FK_TYPE(ObjectState) { FK_FIELDS(name, target, active); }

  std::string name;
  Ref<Node> target;
  bool active = false;
};

}  // namespace fk
