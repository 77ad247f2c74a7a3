/*
 * Turns places and node paths into pointer events on the input queue, and plays game time after
 * them so that the client takes them in. The path-based functions poll the scene with FindActive
 * and IsReachable, by way of RunUntil where they must wait, then press and lift at the node's
 * centre. No state is kept here: the finger is wherever Global<Input> last had it, so FingerMove
 * and FingerUp go on from the event before. What cannot be done is thrown as a Failure.
 */
#include "tools/drive/finger.h"

#include <fmt/format.h>

#include "engine/api.h"
#include "tools/drive/screen.h"
#include "ui/framework/windows/ui_base.h"

namespace fk::drive {
namespace {

constexpr float kUnitsPerFrame = 15;
constexpr float kStillEnough = 2;
constexpr double kTapSeconds = 0.05;
constexpr double kLongPressSeconds = 0.8;

// A node outside any window counts as settled.
bool IsInSettledWindow(const Node& node) {
  const UIBase* window = node.GetInParents<UIBase>();
  return !window || !(window->IsOpening() || window->IsClosing());
}

const Node* ReachableAsItCloses(const std::string& path) {
  const std::vector<Node*> nodes = FindActive(path);
  const UIBase* window = nodes.empty() ? nullptr : nodes[0]->GetInParents<UIBase>();
  return window && window->IsClosing() && IsReachable(*nodes[0]) ? nodes[0] : nullptr;
}

// Judges the scene as it is after the wait has failed, and only by the first node of that path.
// One that a touch reaches by then was still moving, or its window was opening or closing.
std::string WhyUnreachable(const std::string& path) {
  const std::vector<Node*> nodes = FindActive(path);
  if (nodes.empty()) return "it is not on the screen";
  const Node* hit = Global<Input>().Raycast(ScreenRect(*nodes[0]).Center());
  return IsReachable(*nodes[0]) ? "it does not settle" : "a touch there hits " + (hit ? hit->Path() : "nothing");
}

void Post(Playground& play, InputEvent::Type type, Vec2 place) {
  // Starts the client if none runs, before its input is used.
  play.Client();
  Global<Input>().Post({type, place});
  play.RunSeconds(Clock::kVirtualFrameSeconds);
}

}  // namespace

Vec2 TakePlace(StepCall& call) {
  // Braces evaluate from left to right, so X is read before Y.
  if (call.NextIsNumber()) return FromPixels({call.Number(), call.Number()});
  return AwaitPlace(call.play, call.Word());
}

Vec2 AwaitPlace(Playground& play, const std::string& path, double seconds) {
  std::optional<Vec2> place;
  const auto isReady = [&] {
    // With no time passed since the last look, even a moving node would seem to stand still.
    if (Time::RealDelta() == 0) return false;
    // Emptied before the search, so a node that vanishes or gets covered must be seen in place
    // twice again. A node at x 100 and then 101 has settled, while one at 100 and then 103 has
    // not.
    const std::optional<Vec2> before = std::exchange(place, std::nullopt);
    for (Node* node : FindActive(path)) {
      if (!place && IsInSettledWindow(*node) && IsReachable(*node)) place = ScreenRect(*node).Center();
    }
    return place && before && glm::distance(*place, *before) < kStillEnough;
  };
  try {
    play.RunUntil(isReady, path, seconds);
  } catch (const Failure& failure) {
    throw Failure(std::string(failure.what()) + " (" + WhyUnreachable(path) + ")");
  }
  return *place;  // NOLINT(bugprone-unchecked-optional-access): RunUntil returns only once isReady found it
}

void FingerDown(Playground& play, Vec2 place) { Post(play, InputEvent::Type::PointerDown, place); }

void FingerMove(Playground& play, Vec2 to) {
  const Vec2 from = Global<Input>().PointerPosition();
  // A way of 40 units takes ceil(40 / 15) = 3 frames, with stops at 1/3, 2/3 and the very end. A
  // way of no length posts nothing.
  const float frames = std::ceil(glm::distance(from, to) / kUnitsPerFrame);
  for (float frame = 1; frame <= frames; ++frame)
    Post(play, InputEvent::Type::PointerMove, Lerp(from, to, frame / frames));
}

void FingerUp(Playground& play) { Post(play, InputEvent::Type::PointerUp, Global<Input>().PointerPosition()); }

void Tap(Playground& play, Vec2 place) {
  FingerDown(play, place);
  play.RunSeconds(kTapSeconds);
  FingerUp(play);
}

void TapEnabled(Playground& play, const std::string& path) {
  const auto isEnabled = [&] {
    const std::vector<Node*> nodes = FindActive(path);
    const Button* button = nodes.empty() ? nullptr : nodes[0]->GetInParents<Button>();
    return button && button->IsInteractable();
  };
  // RunUntil returns at once while the button is enabled, whatever its time, so the patience is counted here.
  const double end = Time::Real() + Playground::kPatienceSeconds;
  for (int lost = 0;; ++lost) {
    const std::string given =
        fmt::format("gave up after {} taps, each of which it stopped taking before the finger was lifted", lost);
    if (lost > 0 && Time::Real() > end) throw Failure(given);
    Vec2 place;
    try {
      // Both waits draw on the one deadline, so lost taps do not renew the patience.
      play.RunUntil(isEnabled, path + " to be enabled", end - Time::Real());
      place = AwaitPlace(play, path, end - Time::Real());
    } catch (const Failure& failure) {
      // With no tap lost yet, the wait's own message tells the whole story.
      if (lost == 0) throw;
      // A wait that used up what was left of the patience says no more than that.
      throw Failure(Time::Real() > end - Clock::kVirtualFrameSeconds ? given : given + "; then " + failure.what());
    }
    FingerDown(play, place);
    play.RunSeconds(kTapSeconds);
    // Asked before the finger is lifted, for the tap itself may disable the button and would then
    // pass for a lost one.
    const bool isTaken = isEnabled();
    FingerUp(play);
    if (isTaken) return;
  }
}

const Node& RequireCover(Playground& play, const std::string& path) {
  play.Client();
  const std::vector<Node*> nodes = FindActive(path);
  if (nodes.empty()) throw Failure("it is not on the screen");
  if (const Node* cover = CoverOf(*nodes[0])) {
    fmt::print("{} is covered by {}\n", path, cover->Path());
    return *cover;
  }
  if (IsReachable(*nodes[0])) throw Failure("nothing covers it: a touch there reaches it");
  const Node* hit = Global<Input>().Raycast(ScreenRect(*nodes[0]).Center());
  throw Failure(fmt::format("nothing covers it: a touch there lands on {}",
                            hit ? hit->Path() + ", which lies behind it" : "nothing"));
}

void TapCovered(Playground& play, const std::string& path) {
  RequireCover(play, path);
  // RequireCover throws when the path finds nothing, and no frame runs in between, so there is
  // still a first node here.
  Tap(play, ScreenRect(*FindActive(path)[0]).Center());
}

void TapClosing(Playground& play, const std::string& path) {
  const Node* node = nullptr;
  // Ends on either outcome, and node tells which: it stays null if the node left the screen
  // without having been reachable in a closing window.
  play.RunUntil([&] { return (node = ReachableAsItCloses(path)) || FindActive(path).empty(); }, path + " to close");
  if (!node) throw Failure("its window went, and nothing ever reached it as it closed");
  FingerDown(play, ScreenRect(*node).Center());
  play.RunSeconds(kTapSeconds);
  // Looked up afresh, as the window may have finished closing during the frames since the finger
  // went down.
  if (!ReachableAsItCloses(path)) throw Failure("its window had closed before the finger was lifted");
  FingerUp(play);
}

void Press(Playground& play, Vec2 place, std::optional<double> seconds) {
  FingerDown(play, place);
  // With 0 seconds the finger is down only for the frame that FingerDown itself runs.
  play.RunSeconds(seconds.value_or(kLongPressSeconds));
  FingerUp(play);
}

}  // namespace fk::drive
