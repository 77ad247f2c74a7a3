#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "main/game.h"
#include "server/local_server.h"
#include "tests/support/temp_folder.h"

namespace fk::drive {

class Peer;

// A step did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct PlaygroundOptions {
  std::filesystem::path outDir = ".";
  uint64_t seed = 1;
  bool isVisible = false;
  bool isVerbose = false;
  // Noon on 1 June 2026, in a time zone that is UTC.
  double wallTime = 1780315200;
  // With this, there is no server of its own: the client is a guest of the one that wrote the file.
  std::filesystem::path hostSettingsFile;
  // Another device folder than one of its own.
  std::filesystem::path deviceDir;
  // The process ends at once after this frame of its client, as if the system had killed it.
  int64_t killAtFrame = 0;
  // Every answer, of the web and of the battle rooms, comes a time drawn between these late, as after "server delay"
  // steps for "/" and "rooms".
  std::vector<double> lateAnswers;
};

// A fresh local server and the real client, in one process and on one virtual clock.
class Playground {
 public:
  static constexpr double kPatienceSeconds = 60;

  explicit Playground(PlaygroundOptions options = {});
  ~Playground();

  const PlaygroundOptions& Options() const { return m_options; }
  // Throws Failure for a guest on another's device, which has no folder of its own.
  const std::filesystem::path& Folder() const;
  bool IsGuest() const { return !m_server; }
  // Throws Failure for a guest.
  server::LocalServer& Server();
  double WallTime() const { return m_wallTime; }
  // Starts the client if it is not running.
  Engine& Client();
  bool IsClientRunning() const { return m_game != nullptr; }
  // What it has stored stays, for its next start. Throws too when a screenshot could not be written.
  void StopClient();
  // Writes what the client shows to a PNG file, which is complete once the client has stopped.
  void SaveScreenshot(const std::filesystem::path& file);
  // Leaves NAME.png and NAME.txt, what the client shows and its active nodes, in the out folder, which it makes if need
  // be. Tells where they are, or what could not be written; nothing when no client runs. Never throws.
  std::string RecordFailure(const std::string& name);

  // Each throws Failure after an error that was not allowed, an escaped exception, or a missing text on the screen.
  void RunFrame();
  void RunSeconds(double seconds);
  // Throws too when the condition has not come after that much game time.
  void RunUntil(const std::function<bool()>& condition, const std::string& what, double seconds = kPatienceSeconds);
  void CheckScreen() const;
  // Returns once the server has heard that the connection from that port of a client is closed. The host's only.
  void AwaitLetGo(int clientPort);
  // Frames of every client so far.
  int64_t FramesRun() const { return m_framesRun; }

  // Error lines that hold the text do no harm from now on.
  void AllowError(std::string text) { m_allowedErrors.push_back(std::move(text)); }

  // How the client starts next. The user code, if any, is put on its device first.
  GameOptions nextStart;
  std::string nextUserCode;
  // The account that a step made for this client's player, if one did.
  std::string userCode;
  // What a player has written down, to type it on another device.
  std::string notedText;
  // What "note counts" and "note server" saw, to compare with later.
  std::optional<std::map<std::string, int>> notedCounts, notedFigures;
  // Every line that the client has logged.
  Event<std::string_view> onLog;
  // After each frame, once the server has taken in what it sent.
  Event<> onTimePassed;
  // Runs each frame of the client in place of Engine::RunFrame, for a benchmark that times them.
  std::function<void(Engine&)> frameRunner;
  // The other player, if there is one.
  std::unique_ptr<Peer> peer;
  // For a guest, what the host's server had sent to each connection, by the client's port, when the host last said.
  std::map<int, uint32_t> hostRecordsSent;
  // How many clients steps have killed, so that each draws its own moment, and the last account before the latest.
  int kills = 0;
  int lastPlayerBeforeKill = 0;

 private:
  void Watch(Log::Level level, std::string_view line);
  void RunFrameFor(const std::string& what);
  // The one that is being drawn, if any, for compressing.
  void ReadScreenshot();

  PlaygroundOptions m_options;
  std::optional<TempFolder> m_folder;
  std::atomic<double> m_wallTime;
  std::optional<server::LocalServer> m_server;
  std::vector<std::string> m_allowedErrors;
  std::string m_firstError;
  int64_t m_framesRun = 0;
  std::unique_ptr<Game> m_game;
  // Drawn by the graphics driver while the game goes on, until the next is taken or the client stops.
  std::optional<std::pair<DrawnScreen, std::filesystem::path>> m_drawn;
  // Being compressed on threads of their own: that takes longer than drawing, and the game need not wait for it.
  std::vector<std::future<void>> m_screenshots;
};

}  // namespace fk::drive
