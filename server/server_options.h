#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

namespace fk::server {

// The folder "data" beside the running program.
inline std::filesystem::path PackedContentDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

// How a local server is started.
struct ServerOptions {
  // Where accounts, certificates and client.toml are kept; made if it is missing.
  std::filesystem::path dataDir;
  std::filesystem::path contentDir = PackedContentDir();
  // For draws, criticals and battles, never for secrets. Without one, every start differs.
  std::optional<uint64_t> seed;
  // Unix seconds, asked for from the server's threads. Without one, the system's clock.
  std::function<double()> clock;
  // Seconds east of UTC. Without one, the system's time zone.
  std::optional<int> utcOffset;
};

}  // namespace fk::server
