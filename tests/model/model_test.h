#pragma once

#include "engine/platform/platform.h"
#include "model/model_api_hooks.h"
#include "tests/support/engine_test.h"
#include "tests/support/temp_folder.h"

namespace fk {

// A headless engine on a device with nothing stored.
class ModelTest : public EngineTest {
 protected:
  ModelTest() {
    Global<Platform>().UseDataFolder(m_folder.Path() / "client");
    BindModelApiHooks();
  }

  TempFolder m_folder;
};

}  // namespace fk
