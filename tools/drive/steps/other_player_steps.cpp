/*
 * Gives a scenario a second player, held in the one slot call.play.peer. Joining fills the slot,
 * and passing a step on needs it filled.
 */
#include <iomanip>
#include <sstream>

#include "tools/drive/peer.h"
#include "tools/drive/scenario.h"

namespace fk::drive {
namespace {

void Join(StepCall& call) {
  // Checked before the server is touched, so a refused second join creates no veteran.
  if (call.play.peer) throw Failure("there is another player already");
  const std::string name = call.Word();
  const std::string userCode = call.play.Server().CreateVeteran(name, static_cast<int>(call.Number()));
  call.play.peer = std::make_unique<Peer>(call.play, userCode);
}

void PassOn(StepCall& call) {
  if (!call.play.peer) throw Failure("there is no other player");
  // Each word is quoted again, so one with a blank in it stays one word.
  std::ostringstream step;
  while (call.HasMore()) step << std::quoted(call.Word()) << ' ';
  call.play.peer->Play(step.str(), call.folder);
}

const StepTable kSteps{
    {"other veteran", "NAME INFLUENCE", "a second player, in a process of its own, on the same server and clock", Join},
    {"other", "STEP...", "that player does the step", PassOn},
};

}  // namespace
}  // namespace fk::drive
