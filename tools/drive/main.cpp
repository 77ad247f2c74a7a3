/*
 * Reads the command line into PlaygroundOptions and runs one of two roles: the host, which plays a
 * scenario file, or the guest, which another such process starts and which serves requests until
 * that one hangs up. A scenario that fails gives exit code 1, with a dump of the screen if the
 * client still runs.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/platform/files.h"
#include "tools/drive/peer.h"
#include "tools/drive/scenario.h"
#include "tools/drive/screen.h"

namespace fk::drive {
namespace {

int Play(const std::filesystem::path& file, const PlaygroundOptions& options) {
  Playground playground(options);
  try {
    PlayFile(playground, file);
    // The guest goes first, while the server it is connected to still runs. An error that its
    // client logged makes it exit with 1, which Dismiss turns into a Failure here.
    if (playground.peer) playground.peer->Dismiss();
    playground.StopClient();
    return 0;
  } catch (const Failure& failure) {
    std::cerr << failure.what() << '\n';
  }
  // StopClient takes the client down before it throws, so a failure from there leaves no screen to
  // dump.
  if (playground.IsClientRunning()) {
    WriteWholeFile(options.outDir / "failure.txt", DumpScreen());
    playground.Client().SaveScreenshot(options.outDir / "failure.png");
    std::cerr << "See failure.png and failure.txt in " << options.outDir << '\n';
  }
  return 1;
}

int PlayAsGuest(const PlaygroundOptions& options) {
  Playground playground(options);
  // Held by the playground, as its frames and closed connections look for the peer there.
  playground.peer = std::make_unique<Peer>(playground);
  playground.peer->Serve();
  playground.StopClient();
  return 0;
}

}  // namespace
}  // namespace fk::drive

// NOLINTNEXTLINE(bugprone-exception-escape): only the fixed option set-up can throw outside the try
int main(int argc, char** argv) {
  std::filesystem::path file;
  fk::drive::PlaygroundOptions options;
  CLI::App app("Plays a scenario against the real client and a fresh local server");
  CLI::Option* scenario = app.add_option("FILE", file, "The scenario")->check(CLI::ExistingFile);
  app.add_option("--out", options.outDir, "Where screenshots and dumps go")->type_name("DIR");
  app.add_option("--seed", options.seed, "For the dice of client and server");
  app.add_flag("--visible", options.isVisible, "Play in a window, at normal speed");
  app.add_flag("--log", options.isVerbose, "Write the game's log to standard error");
  app.add_option("--late", options.lateAnswers,
                 "Every answer, of the web and of the battle rooms, comes a time drawn between these many seconds of "
                 "game time late, as after \"server delay / MIN MAX\" and \"server delay rooms MIN MAX\"")
      ->expected(2)
      ->type_name("MIN MAX");
  // How a scenario starts its other player.
  app.add_option("--guest-of", options.hostSettingsFile)->group("");
  // The host's clock may have moved on from the default by the time the guest starts.
  app.add_option("--wall-time", options.wallTime)->group("");
  // How a scenario starts a client that it kills.
  app.add_option("--device", options.deviceDir)->group("");
  app.add_option("--kill-at-frame", options.killAtFrame)->group("");
  app.footer(
      "Steps, one a line. X Y are pixels from the top left of 640 by 1136. In a PATH such as Header/Coins each name\n"
      "lies anywhere below the one before; Name#2 is the second of that name, and \"=Words\" a label that reads so.\n" +
      fk::drive::DescribeSteps());
  CLI11_PARSE(app, argc, argv);
  try {
    if (!options.hostSettingsFile.empty()) return fk::drive::PlayAsGuest(options);
    // Not marked as required above, because a guest is started without a scenario.
    if (!*scenario) return app.exit(CLI::RequiredError("FILE"));
    return fk::drive::Play(file, options);
  } catch (const std::exception& error) {
    std::cerr << "fieldkin-drive: " << error.what() << '\n';
    return 1;
  }
}
