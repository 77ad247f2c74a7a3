/*
 * Joins two processes, host and guest, by a socket on which either may ask and the other answers
 * "done" or "failed". After a frame of its own, a side asks the other for one and waits, which
 * keeps both clocks together. While it waits in Ask, it carries out what the other side asks, so
 * requests nest. The counts of records sent by the host's server travel along with the frames,
 * since the guest cannot see that server.
 */
#include "tools/drive/peer.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "engine/api.h"
#include "tools/drive/field_state.h"
#include "tools/drive/scenario.h"

namespace fk::drive {
namespace {

// Bounds both Send and the buffer in Receive: a packet longer than the buffer would lose its end
// on arrival.
constexpr size_t kLongestMessage = 16384;

// What the server has sent to each connection: the guest reads what is owed to it by this, as the host reads it from
// its server. "PORT:SEQUENCE" with blanks between.
std::string DescribeRecordsSent(const std::map<int, uint32_t>& sent) {
  std::string text;
  for (const auto& [port, sequence] : sent) text += fmt::format("{}:{} ", port, sequence);
  return text;
}

// Reads "5001:12 5002:7 " as {5001: 12, 5002: 7}, and an empty text as no connections.
std::map<int, uint32_t> ReadRecordsSent(const std::string& text) {
  std::map<int, uint32_t> sent;
  std::istringstream words(text);
  int port = 0;
  uint32_t sequence = 0;
  char colon = 0;
  while (words >> port >> colon >> sequence) sent[port] = sequence;
  return sent;
}

// Splits at the first blank only, so the rest keeps its own blanks and line breaks. A lone "done"
// gives an empty rest.
std::pair<std::string, std::string> SplitVerb(const std::string& message) {
  const size_t blank = message.find(' ');
  return {message.substr(0, blank), blank == message.npos ? "" : message.substr(blank + 1)};
}

// With the socket as its standard input. 0 when it cannot be started.
pid_t Spawn(std::vector<std::string> words, int socket) {
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_adddup2(&files, socket, STDIN_FILENO);
  // Otherwise the guest would inherit the host's end of the socket as well, and would never see it
  // close.
  posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
  pid_t process = 0;
  const int error = posix_spawn(&process, arguments[0], &files, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return error == 0 ? process : 0;
}

}  // namespace

Peer::Peer(Playground& host, const std::string& userCode, std::vector<std::string> arguments) : m_play(host) {
  int sockets[2];
  // SOCK_SEQPACKET keeps the bounds of messages, so one send is one Receive and no lengths are
  // needed.
  if (socketpair(AF_UNIX, SOCK_SEQPACKET, 0, sockets) != 0) throw Failure("no socket for the other player");
  const PlaygroundOptions& options = host.Options();
  m_socket = sockets[0];
  arguments.insert(arguments.begin(),
                   {std::filesystem::read_symlink("/proc/self/exe").replace_filename("fieldkin-drive"), "--guest-of",
                    host.Server().ClientSettingsFile(), "--wall-time", fmt::to_string(host.WallTime()), "--out",
                    options.outDir, "--seed", fmt::to_string(options.seed + 1)});
  m_guest = Spawn(std::move(arguments), sockets[1]);
  // With this copy open, the host would not notice that the guest has died, and Ask would wait for
  // ever.
  close(sockets[1]);
  try {
    Ask("account " + userCode);
  } catch (const Failure&) {
    // No destructor runs for an object whose constructor throws, so the guest is reaped here.
    HangUp();
    throw;
  }
  KeepInStep();
}

Peer::Peer(Playground& guest) : m_play(guest), m_socket(STDIN_FILENO) { KeepInStep(); }

Peer::~Peer() { HangUp(); }

void Peer::KeepInStep() {
  m_play.onTimePassed += Bind(Token(), [this] {
    // A frame run at the other's request must not ask for one in return, or the two would go on
    // without end.
    if (m_isFollowing) return;
    if (m_play.IsGuest()) {
      m_play.hostRecordsSent = ReadRecordsSent(Ask("frame"));
    } else {
      Ask("frame " + DescribeRecordsSent(m_play.Server().RecordsSent()));
    }
  });
}

int Peer::HangUp() {
  End();
  // Closing comes before waiting, since the guest's Serve ends only when the socket does. The
  // exchanges make a second call harmless: it returns 0.
  if (m_socket >= 0) close(std::exchange(m_socket, -1));
  int status = 0;
  if (m_guest != 0) waitpid(std::exchange(m_guest, 0), &status, 0);
  return status;
}

void Peer::Dismiss() {
  if (HangUp() != 0) throw Failure("the other player did not end cleanly");
}

bool Peer::WasKilled() {
  const int status = HangUp();
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

void Peer::Serve() {
  while (const auto request = Receive()) Answer(*request);
}

// The other side may ask for things of its own before it answers.
std::string Peer::Ask(const std::string& request) {
  Send(request);
  while (const auto message = Receive()) {
    const auto [verb, rest] = SplitVerb(*message);
    if (verb == "done") return rest;
    if (verb == "failed") throw Failure(rest);
    // During a "step", for example, the guest asks for a "frame" after each of its own, and the
    // host runs those here until "done" arrives.
    Answer(*message);
  }
  throw Failure("the other player has gone");
}

void Peer::Answer(const std::string& request) {
  const auto [verb, rest] = SplitVerb(request);
  try {
    Send("done " + CarryOut(verb, rest));
  } catch (const std::exception& error) {
    // Only the host has a guest process, so m_guest tells which player is speaking.
    std::string failure = fmt::format("{}: {}", m_guest ? "the first player" : "the other player", error.what());
    if (const std::string record = m_play.IsGuest() ? m_play.RecordFailure("failure_other") : ""; !record.empty()) {
      failure += fmt::format(" ({})", record);
    }
    Send("failed " + failure);
  }
  // Reached after a failure too, or this side would stop asking for frames.
  m_isFollowing = false;
}

std::string Peer::CarryOut(const std::string& verb, const std::string& rest) {
  if (verb == "field") return DescribeServersField(m_play, rest);
  if (verb == "closed") {
    m_play.AwaitLetGo(std::stoi(rest));
    return {};
  }
  if (verb == "account") {
    m_play.nextUserCode = rest;
  } else if (verb == "step") {
    // The first line is the file's name, and all after it is the step.
    const auto [file, step] = std::pair(rest.substr(0, rest.find('\n')), rest.substr(rest.find('\n') + 1));
    PlayText(m_play, step, file);
    if (m_play.IsClientRunning()) return fmt::to_string(Time::Frame());
  } else if (verb == "frame" && m_play.IsClientRunning()) {
    m_isFollowing = true;
    // Taken in before the frame, which reads its sockets by these counts.
    if (m_play.IsGuest()) m_play.hostRecordsSent = ReadRecordsSent(rest);
    m_play.RunSeconds(Clock::kVirtualFrameSeconds);
    if (!m_play.IsGuest()) return DescribeRecordsSent(m_play.Server().RecordsSent());
  }
  return {};
}

void Peer::Send(const std::string& message) const {
  // If the other side has gone, no SIGPIPE is raised, and the next Receive finds the end.
  send(m_socket, message.data(), std::min(message.size(), kLongestMessage), MSG_NOSIGNAL);
}

std::optional<std::string> Peer::Receive() const {
  char buffer[kLongestMessage];
  const ssize_t size = TEMP_FAILURE_RETRY(recv(m_socket, buffer, sizeof buffer, 0));
  // A closed socket (0) and an error (-1) both count as the end: Serve returns and Ask throws.
  return size > 0 ? std::optional(std::string(buffer, size)) : std::nullopt;
}

}  // namespace fk::drive
