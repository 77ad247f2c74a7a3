#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "app/core/define.h"
#include "engine/engine.h"
#include "engine/platform/location.h"

namespace fk {

struct GameOptions {
  // Without one, every setting keeps its default.
  std::filesystem::path settingsFile;
  // Without one, the user's own data folder.
  std::filesystem::path dataDir;
  std::optional<GeoPosition> position;
  // Without one, no scene is loaded.
  std::string scene = Define::Scene::START;
  bool enablesLogger = false;
  Engine::Options engine;
};

// The client: an engine with the layers wired together. Throws when it cannot start.
class Game {
 public:
  explicit Game(const GameOptions& options);

  Engine& GetEngine() { return m_engine; }

 private:
  Engine m_engine;
};

}  // namespace fk
