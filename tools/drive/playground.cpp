#include "tools/drive/playground.h"

#include <unistd.h>

#include <csignal>
#include <thread>

#include "battle/protocol/record_link.h"
#include "engine/api.h"
#include "engine/net/web_request.h"
#include "engine/platform/files.h"
#include "engine/render/device.h"
#include "model/storage/local_data_model.h"
#include "server/delays.h"
#include "tools/drive/peer.h"
#include "tools/drive/screen.h"

namespace fk::drive {
namespace {

constexpr int kFramesBetweenScreenChecks = 60;
// A virtual clock stands still for ever if a reply never comes.
constexpr std::chrono::seconds kLongestHold(120);
// How long the sockets are waited on before the time spent is looked at.
constexpr std::chrono::milliseconds kLongestWait(10);

}  // namespace

Playground::Playground(PlaygroundOptions options) : m_options(std::move(options)), m_wallTime(m_options.wallTime) {
  std::signal(SIGPIPE, SIG_IGN);
  // A killed process would leave it behind.
  if (m_options.hostSettingsFile.empty() || m_options.deviceDir.empty()) m_folder.emplace();
  if (m_options.hostSettingsFile.empty()) {
    m_server.emplace(server::ServerOptions{.dataDir = Folder() / "server",
                                           .seed = m_options.seed,
                                           .clock = [this] { return m_wallTime.load(); },
                                           .utcOffset = 0});
    if (m_options.lateAnswers.size() == 2) {
      for (const char* path : {"/", server::Delays::kRooms})
        m_server->Delay(path, m_options.lateAnswers[0], m_options.lateAnswers[1]);
    }
  }
  nextStart.settingsFile = m_server ? m_server->ClientSettingsFile() : m_options.hostSettingsFile;
  nextStart.dataDir = m_options.deviceDir.empty() ? Folder() / "device" : m_options.deviceDir;
  nextStart.enablesLogger = true;
  nextStart.engine = {.hasWindow = m_options.isVisible, .title = "Fieldkin (driven)"};
}

// A guest leaves while the server is still there. A screenshot that is still being drawn, after a step failed, is
// written all the same, unless even that fails.
Playground::~Playground() {
  try {
    ReadScreenshot();
  } catch (...) {  // NOLINT(bugprone-empty-catch): the run has failed already, and says so
  }
  peer.reset();
  reclink_set_records_sent(nullptr);
  reclink_set_after_write(nullptr);
  reclink_set_after_close(nullptr);
}

const std::filesystem::path& Playground::Folder() const {
  if (!m_folder) throw Failure("a guest on another's device has no folder");
  return m_folder->Path();
}

server::LocalServer& Playground::Server() {
  if (!m_server) throw Failure("only the first player has the server");
  return *m_server;
}

Engine& Playground::Client() {
  if (m_game) return m_game->GetEngine();
  nextStart.engine.virtualClock = Clock::Virtual{.wallTime = m_wallTime, .seed = m_options.seed};
  Log::SetVerbose(m_options.isVerbose);
  Log::OnLine() += Unowned([this](Log::Level level, std::string_view line) { Watch(level, line); });
  m_game = std::make_unique<Game>(nextStart);
  WebRequest::SetWithheld(Unowned([this](int port) { return m_server && m_server->IsStalling(port); }));
  Global<Clock>().SetLateAnswers(Unowned([this] { return m_server ? m_server->LateAnswers() : 0; }));
  reclink_set_records_sent([this](uint16_t port) -> uint32_t {
    if (m_server) return m_server->RecordsSent(port);
    const auto found = hostRecordsSent.find(port);
    return found == hostRecordsSent.end() ? 0 : found->second;
  });
  // The server handles each record before the next is written: over two connections it might take them either way.
  reclink_set_after_write([] {
    const auto start = std::chrono::steady_clock::now();
    while (!Global<Clock>().AwaitAnswers(kLongestWait) && std::chrono::steady_clock::now() - start < kLongestHold) {
    }
  });
  // The server hears of a closed connection at a moment of its own, and tells the others in the room then: so the
  // client waits for that, as for an answer, before it goes on. A guest asks the host, whose server it is.
  reclink_set_after_close([this](uint16_t port) {
    try {
      if (m_server) {
        AwaitLetGo(port);
      } else if (peer) {
        peer->AwaitLetGo(port);
      }
    } catch (const Failure&) {  // NOLINT(bugprone-empty-catch): the host has gone, and nobody is left to tell
    }
  });
  // The server's clock is the client's, and it learns of each frame's time before that frame reads its sockets.
  Global<Clock>().SetOnTimeMoving(Unowned([this](double wallTime) {
    m_wallTime = wallTime;
    if (m_server) m_server->ClockMoved();
  }));
  if (!nextUserCode.empty()) {
    LocalDataModel::GetModel()->SetValue(LocalDataModel::kLoginCode, std::exchange(nextUserCode, {}));
  }
  return m_game->GetEngine();
}

void Playground::StopClient() {
  ReadScreenshot();
  m_game.reset();
  for (std::future<void>& screenshot : std::exchange(m_screenshots, {})) screenshot.get();
  if (!m_firstError.empty()) throw Failure(std::exchange(m_firstError, {}));
}

void Playground::SaveScreenshot(const std::filesystem::path& file) {
  ReadScreenshot();
  m_drawn.emplace(Client().StartCapture(), file);
}

std::string Playground::RecordFailure(const std::string& name) {
  if (!IsClientRunning()) return {};
  const std::filesystem::path& folder = m_options.outDir;
  try {
    std::filesystem::create_directories(folder);
    if (!WriteWholeFile(folder / (name + ".txt"), DumpScreen())) throw Failure("cannot write " + name + ".txt");
    // At once, for the process may end before a drawing in the background would be done.
    Client().SaveScreenshot(folder / (name + ".png"));
    return fmt::format("see {0}.png and {0}.txt in {1}", name, folder.string());
  } catch (const std::exception& error) {
    return fmt::format("nothing of it in {}: {}", folder.string(), error.what());
  }
}

void Playground::ReadScreenshot() {
  const auto drawn = std::exchange(m_drawn, std::nullopt);
  if (!drawn) return;
  m_screenshots.push_back(std::async(
      std::launch::async, [pixels = drawn->first.Read(), file = drawn->second] { Device::SavePng(pixels, file); }));
}

void Playground::Watch(Log::Level level, std::string_view line) {
  onLog(line);
  const auto isIn = [line](const std::string& allowed) { return line.find(allowed) != line.npos; };
  const bool isFault =
      level == Log::Level::Exception || (level == Log::Level::Error && std::ranges::none_of(m_allowedErrors, isIn));
  if (isFault && m_firstError.empty()) m_firstError = "the client logged: " + std::string(line);
}

void Playground::RunFrame() { RunFrameFor("the next frame"); }

// The client begins a frame only once every answer owed by its time has come, and waits on the sockets meanwhile. With
// another player, it waits again after the frame until the server has answered what the frame sent, or knows it to be
// late: so the other's turn, which comes next, finds the server done with this one.
void Playground::RunFrameFor(const std::string& what) {
  Engine& client = Client();
  const int64_t frame = Time::Frame();
  const auto start = std::chrono::steady_clock::now();
  const auto awaitAnswers = [&](const auto& pass) {
    while (!pass()) {
      if (!m_firstError.empty()) throw Failure(std::exchange(m_firstError, {}));
      if (std::chrono::steady_clock::now() - start > kLongestHold)
        throw Failure("a socket never answered while waiting for " + what);
    }
  };
  awaitAnswers([&] {
    if (frameRunner) {
      frameRunner(client);
    } else {
      client.RunFrame();
    }
    return Time::Frame() != frame;
  });
  ++m_framesRun;
  if (m_options.killAtFrame > 0 && Time::Frame() >= m_options.killAtFrame) ::kill(::getpid(), SIGKILL);
  if (!m_firstError.empty()) throw Failure(std::exchange(m_firstError, {}));
  if (peer) awaitAnswers([] { return Global<Clock>().AwaitAnswers(kLongestWait); });
  if (Time::Frame() % kFramesBetweenScreenChecks == 0) CheckScreen();
  onTimePassed();
}

void Playground::AwaitLetGo(int clientPort) {
  const auto start = std::chrono::steady_clock::now();
  while (!Server().HasLetGo(clientPort)) {
    if (std::chrono::steady_clock::now() - start > kLongestHold)
      throw Failure("the server never heard of a closed connection");
    std::this_thread::sleep_for(std::chrono::microseconds(100));
  }
}

void Playground::CheckScreen() const {
  if (!m_game) return;
  for (Node* node : ActiveNodes()) {
    const Label* label = node->Get<Label>();
    if (label && label->Text().find("Not Found") != std::string::npos)
      throw Failure(node->Path() + ": " + label->Text());
  }
}

void Playground::RunSeconds(double seconds) {
  Client();
  const double end = Time::Real() + seconds - Clock::kVirtualFrameSeconds / 2;
  RunUntil([end] { return Time::Real() > end; }, "time to pass", INFINITY);
}

void Playground::RunUntil(const std::function<bool()>& condition, const std::string& what, double seconds) {
  Client();
  for (const double end = Time::Real() + seconds; !condition(); RunFrameFor(what)) {
    if (Time::Real() > end) throw Failure("gave up waiting for " + what);
  }
}

}  // namespace fk::drive
