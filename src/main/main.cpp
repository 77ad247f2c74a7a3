/*
 * Turns the command line into GameOptions, then builds the game and runs it until it quits. An
 * exception from the game is printed to standard error and gives exit code 1.
 */
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "engine/core/log.h"
#include "main/game.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option set-up can throw outside the try
int main(int argc, char** argv) {
  fk::GameOptions options{.engine = {.hasWindow = true, .title = "Fieldkin", .virtualClock = std::nullopt}};
  std::string position;
  CLI::App app("Fieldkin, a monster game on the real map");
  app.add_option("--settings", options.settingsFile, "The settings file")->type_name("FILE");
  app.add_option("--data-dir", options.dataDir, "Where the account and the caches are kept")->type_name("DIR");
  // For CLI11 an empty string from the check accepts the value, and any other text is the error
  // shown to the user.
  app.add_option("--position", position, "Where the player stands")
      ->type_name("LAT,LON")
      ->check([](const std::string& text) { return fk::GeoPosition::Parse(text) ? "" : "not a place on the map"; });
  app.add_option("--scene", options.scene, "The first scene")->type_name("NAME");
  app.add_flag("--log", options.enablesLogger, "Write the game's log to standard error");
  // This macro returns from main on a bad option or a request for help, so no game is built then.
  CLI11_PARSE(app, argc, argv);
  options.position = fk::GeoPosition::Parse(position);

  // A peer that hangs up is an error of that one connection.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    fk::Log::SetVerbose(options.enablesLogger);
    // The temporary Game lives until the end of the full expression, and so for the whole run.
    fk::Game(options).GetEngine().RunUntilQuit();
  } catch (const std::exception& error) {
    std::cerr << "fieldkin: " << error.what() << '\n';
    return 1;
  }
}
