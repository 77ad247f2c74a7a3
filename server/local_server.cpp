/*
 * Puts the world, the delays, the battle server and the web site together as one object, and lets
 * the caller disturb them on purpose. Most methods only pass a call on: faults and request counts
 * belong to the site, late answers to the delays, connections and record numbers to the battle
 * server.
 */
#include "server/local_server.h"

#include <fmt/format.h>

#include <random>

#include "server/battle/battle_server.h"
#include "server/delays.h"
#include "server/state/new_accounts.h"
#include "server/state/world.h"
#include "server/web/site.h"

namespace fk::server {

struct LocalServer::Services {
  explicit Services(const ServerOptions& options)
      : dataDir(std::filesystem::absolute(options.dataDir)),
        world(options),
        delays([this] { return world.clock.PreciseNow(); }, options.seed.value_or(std::random_device()())),
        site(world, options.contentDir, delays) {}

  // The order of these members matters. They are built from top to bottom and destroyed in
  // reverse, and the battle server and the site use the world and the delays, whose clock in turn
  // reads the world's. The path is made absolute so that a later change of working directory does
  // not move it.
  std::filesystem::path dataDir;
  World world;
  Delays delays;
  BattleServer battle{world, &delays};
  Site site;
};

LocalServer::LocalServer(const ServerOptions& options) : m_services(std::make_unique<Services>(options)) {
  // Written after the services are built, since the address and the certificate's path come from
  // them. All five hosts are the one site. The :? format quotes and escapes the path, so that it
  // stands as a string in the settings.
  WriteFile(ClientSettingsFile(), fmt::format(R"(# Written by fieldkin-server at each start.
api_host = "{0}"
bundle_host = "{0}"
tile_host = "{0}"
web_host = "{0}"
test_host = "{0}"
ca_file = {1:?}
)",
                                              Host(), CaFile().string()));
}

// Nobody waits for a delay any more, so that the threads can end.
LocalServer::~LocalServer() { m_services->delays.Close(); }

std::string LocalServer::Host() const { return m_services->site.Host(); }

std::filesystem::path LocalServer::CaFile() const { return m_services->world.certificates.authority; }

std::filesystem::path LocalServer::ClientSettingsFile() const { return m_services->dataDir / "client.toml"; }

World& LocalServer::GetWorld() { return m_services->world; }

std::string LocalServer::CreateVeteran(const std::string& nickname, int influence) {
  return GetWorld().Transact([&] { return CreateVeteranAccount(GetWorld(), nickname, influence); });
}

void LocalServer::Refuse(const std::string& path, int status, int times) {
  // The fault takes the count before the status, the reverse of this method's parameters.
  m_services->site.faults.Add({Faults::Kind::Refuse, path, times, status});
}

void LocalServer::Stall(const std::string& path, int times) {
  m_services->site.faults.Add({Faults::Kind::Stall, path, times});
}

void LocalServer::DropReply(const std::string& path, int times) {
  m_services->site.faults.Add({Faults::Kind::DropReply, path, times});
}

void LocalServer::DropBattleConnections() { m_services->battle.DropConnections(); }

uint32_t LocalServer::RecordsSent(int clientPort) { return m_services->battle.RecordsSent(clientPort); }

std::map<int, uint32_t> LocalServer::RecordsSent() { return m_services->battle.RecordsSent(); }

bool LocalServer::HasLetGo(int clientPort) { return m_services->battle.HasLetGo(clientPort); }

// Leaves the delays as they are; those go only with ClearDelays.
void LocalServer::ClearFaults() { m_services->site.faults.Clear(); }

int LocalServer::StalledRequests() const { return m_services->site.faults.Stalled(); }

bool LocalServer::IsStalling(int clientPort) const { return m_services->site.faults.IsStalling(clientPort); }

void LocalServer::Delay(const std::string& path, double seconds, std::optional<double> upTo) {
  m_services->delays.Set(path, seconds, upTo);
}

void LocalServer::ClearDelays() { m_services->delays.Clear(); }

int LocalServer::LateAnswers() const { return m_services->delays.LateAnswers(); }

// Threads blocked in AwaitAsOwed look at the clock every 20 milliseconds anyway. This makes them
// look at once, and also calls the function registered with OnTimeMoved.
void LocalServer::ClockMoved() { m_services->delays.TimeMoved(); }

int LocalServer::RequestCount(const std::string& path) const { return m_services->site.faults.Count(path); }

void LocalServer::SetMaintenance(bool isOn) { GetWorld().maintenance = isOn; }

void LocalServer::RequireAppVersion(const std::string& version) { m_services->site.api.RequireAppVersion(version); }

void LocalServer::AdvanceClock(int64_t seconds) { GetWorld().clock.Advance(seconds); }

void LocalServer::FixChances(bool outcome, int times) {
  // The rooms roll these same dice, for instance when Treasures::Pop chooses between an egg and a
  // box, so a fixed outcome decides that too.
  GetWorld().Transact([&] { GetWorld().dice.FixChances(outcome, times); });
}

}  // namespace fk::server
