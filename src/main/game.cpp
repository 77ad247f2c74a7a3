/*
 * Starts the client in a fixed order: the engine, the data folder, the settings, the logger and
 * the hooks between layers, and last the first scene, whose code may already call those hooks.
 */
#include "main/game.h"

#include "app/core/logger.h"
#include "app/core/settings.h"
#include "engine/assets/archive.h"
#include "engine/platform/platform.h"
#include "engine/scene/world.h"
#include "main/wiring.h"

namespace fk {

Game::Game(const GameOptions& options) : m_engine(options.engine) {
  Global<Platform>().UseDataFolder(options.dataDir.empty() ? Platform::DefaultDataFolder() : options.dataDir);
  Settings settings = options.settingsFile.empty() ? Settings() : Settings::Load(options.settingsFile);
  // A position given in the options wins over the one in the settings file.
  settings.position = options.position.value_or(settings.position);
  settings.Apply();
  Logger::Init(options.enablesLogger);
  WireLayers();

  if (options.scene.empty()) return;
  if (!Resources::BuiltIn().Has("scenes/" + options.scene + ".xml")) {
    throw std::runtime_error("There is no scene " + options.scene);
  }
  Global<World>().LoadScene(options.scene);
}

}  // namespace fk
