#include <fmt/format.h>

#include "app/audio/audio_manager.h"
#include "battle/protocol/record_link.h"
#include "engine/api.h"
#include "engine/net/web_request.h"
#include "tools/drive/scenario.h"

namespace fk::drive {
namespace {

// The voices that play a sound or load one. The pool keeps every voice that it makes, so the idle ones are as many as
// the most sounds ever heard together, which depends on when the answers came: they are not counted among the nodes.
int VoicesInUse() {
  if (!AudioManager::isInit()) return 0;
  const auto voices = AudioManager::instance()->GetNode()->GetAllInChildren<SoundInstance>();
  return static_cast<int>(voices.size()) - AudioManager::IdleVoices();
}

// What the client holds that a leak would make grow, by the engine's and the audio pool's own counts.
std::map<std::string, int> LiveCounts() {
  return {{"nodes", Node::LiveCount() - AudioManager::IdleVoices()},
          {"sounds", VoicesInUse()},
          {"textures", Texture::LiveCount()},
          {"web sockets", WebRequest::OpenSockets()},
          {"battle sockets", static_cast<int>(reclink_open_count())}};
}

std::string Describe(const std::map<std::string, int>& counts) {
  std::vector<std::string> parts;
  for (const auto& [what, count] : counts) parts.push_back(fmt::format("{} {}", count, what));
  return fmt::format("{}", fmt::join(parts, ", "));
}

const StepTable kSteps{
    {"note counts", "", "writes down how many nodes, sounds, textures and sockets the client holds",
     [](StepCall& call) {
       call.play.Client();
       call.play.notedCounts = LiveCounts();
       fmt::print("The client holds {}\n", Describe(*call.play.notedCounts));
     }},
    {"expect counts", "", "it holds as many as were written down",
     [](StepCall& call) {
       call.play.Client();
       if (!call.play.notedCounts) throw Failure("nothing was written down");
       const std::map<std::string, int> counts = LiveCounts();
       fmt::print("The client holds {}\n", Describe(counts));
       if (counts != *call.play.notedCounts) {
         throw Failure(
             fmt::format("it holds {}, where it held {}", Describe(counts), Describe(*call.play.notedCounts)));
       }
     }},
};

}  // namespace
}  // namespace fk::drive
