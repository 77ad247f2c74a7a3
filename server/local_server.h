#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "server/server_options.h"

namespace fk::server {

class World;

// The game's servers on loopback, on threads of their own. They listen, and client.toml is written, once the
// constructor returns; the destructor stops them at once. Any thread may call the methods.
class LocalServer {
 public:
  // A count of requests that never runs out.
  static constexpr int kAlways = -1;

  explicit LocalServer(const ServerOptions& options);
  ~LocalServer();

  // "127.0.0.1:PORT": the web API, the bundles, the tiles and the pages.
  std::string Host() const;
  std::filesystem::path CaFile() const;
  std::filesystem::path ClientSettingsFile() const;
  // See server/state/world.h.
  World& GetWorld();

  // Makes an account that is past the tutorial and has a well-filled box, and returns its user code. It has had today's
  // login bonus. Influences are 1 red, 2 blue and 3 green.
  std::string CreateVeteran(const std::string& nickname = "Veteran", int influence = 1);

  // Faults, for the next `times` requests whose path begins with `path`.
  // Answers with this status code (web API) or HTTP status (anything else), and does nothing.
  void Refuse(const std::string& path, int status, int times = 1);
  // Holds the request, and handles it only once the faults are cleared.
  void Stall(const std::string& path, int times = 1);
  // Does the work, then breaks the connection in place of the reply.
  void DropReply(const std::string& path, int times = 1);
  // Returns once the stalled requests have been handled.
  void ClearFaults();
  int StalledRequests() const;
  // Whether the request on the connection from this port of the client is stalled.
  bool IsStalling(int clientPort) const;

  // Answers to paths that begin with `path` (Delays::kRooms for the battle rooms) come `seconds` late by the clock of
  // the options, or a time drawn from the seed up to `upTo`; only those to a client in this process. See delays.h.
  void Delay(const std::string& path, double seconds, std::optional<double> upTo = {});
  void ClearDelays();
  // How many answers that the client in this process is owed are being kept back for a later time.
  int LateAnswers() const;
  // Tells the delays that the clock of the options has moved on.
  void ClockMoved();
  // How many requests have arrived whose path begins with `path`.
  int RequestCount(const std::string& path) const;

  // The sequence of the last record of the battle rooms, acknowledgements aside, that has gone to the connection from
  // that port of a client; 0 for none.
  uint32_t RecordsSent(int clientPort);
  // The same for every connection, by the client's port.
  std::map<int, uint32_t> RecordsSent();
  // Whether the battle rooms have heard that the connection from that port of a client is closed, and have told the
  // others of it; true for a port they never knew.
  bool HasLetGo(int clientPort);
  // Breaks every connection to a battle room.
  void DropBattleConnections();
  void SetMaintenance(bool isOn);
  // Older clients are told to update.
  void RequireAppVersion(const std::string& version);
  void AdvanceClock(int64_t seconds);
  // The next `times` chances of the dice (a combination's great success, a skill that acts, an egg) come out so.
  void FixChances(bool outcome, int times = kAlways);

 private:
  struct Services;
  std::unique_ptr<Services> m_services;
};

}  // namespace fk::server
