#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "tools/drive/playground.h"

namespace fk::drive {

// The other player of a scenario, as either of the two processes sees it. The guest has a client but no server. They
// take turns over a socket, and each frame of one is followed by a frame of the other, so both share one virtual clock.
class Peer : private Lifetime {
 public:
  // The host's: starts a guest that signs in with that user code. The guest's program takes the further arguments.
  Peer(Playground& host, const std::string& userCode, std::vector<std::string> arguments = {});
  // The guest's, over its standard input.
  explicit Peer(Playground& guest);
  ~Peer();

  // These throw the other side's Failure.
  // Files that the step names lie in that folder. Returns the frame that the guest's client has come to.
  std::string Play(const std::string& step, const std::filesystem::path& folder) {
    return Ask("step " + (folder / "other").string() + "\n" + step);
  }
  // How the host's server describes a block's field.
  std::string ServersField(const std::string& blockId) { return Ask("field " + blockId); }
  // Returns once the host's server has heard that the guest's connection from that port is closed.
  void AwaitLetGo(int clientPort) { Ask("closed " + std::to_string(clientPort)); }
  // Ends the guest, and throws unless it ended cleanly.
  void Dismiss();
  // Ends the guest too, and tells whether SIGKILL had ended it.
  bool WasKilled();
  // Does what the host asks, until it hangs up.
  void Serve();

 private:
  void KeepInStep();
  std::string Ask(const std::string& request);
  void Answer(const std::string& request);
  std::string CarryOut(const std::string& verb, const std::string& rest);
  void Send(const std::string& message) const;
  std::optional<std::string> Receive() const;
  // The guest's wait status.
  int HangUp();

  Playground& m_play;
  int m_socket = -1;
  pid_t m_guest = 0;
  bool m_isFollowing = false;
};

}  // namespace fk::drive
