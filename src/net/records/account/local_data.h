#pragma once

#include "net/records/wire_types.h"

namespace fk {

// The whole content of the key-value store on the device.
struct LocalDataParam {
  std::optional<AnyMap> Data;

  static void Keys(auto& self, auto&& key) { key("data", self.Data); }
};

}  // namespace fk
