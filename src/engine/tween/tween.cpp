/*
 * Runs values and sequences over time through states that handles share. Play puts a state into
 * the global Playing list, which keeps it alive without a handle; UpdateAll adds the frame's time
 * to it and calls Seek. Seek works out the cycle and the progress within it, Show eases that,
 * applies the value and seeks the children of a sequence in turn. Callbacks may kill, start or
 * drop tweens at any of these points, so functions and states are held by a copied pointer while
 * they run.
 */
#include "engine/tween/tween.h"

#include <optional>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace fk {

struct Tween::State {
  struct Child {
    // Seconds from the start of the parent's cycle; the child's own delay comes on top.
    float at;
    std::shared_ptr<State> tween;
  };

  // A child also ends with its parent. Completion does not count here, so a completed tween can
  // still run its onKill.
  bool IsActive() const {
    return !killed && owner.IsAlive() && (target.IsEmpty() || target.IsAlive()) && (!parent || parent->IsActive());
  }
  // The delay counts once, not per loop: delay 1, duration 2 and 3 loops make 7.
  double Length() const { return loops < 0 ? INFINITY : delay + static_cast<double>(duration) * loops; }

  // Over a copy, since a callback may kill its tween and so release itself.
  void Call(const std::shared_ptr<std::function<void()>>& stored) const {
    if (const auto callback = stored; callback && IsActive()) (*callback)();
  }

  // Shows the tween as it is `time` after it began, its delay included.
  void Seek(double time) {
    if (time < delay || !IsActive()) return;
    // onStart comes before the first Show, so a node tween reads its starting value after that
    // callback.
    if (!std::exchange(started, true)) Call(onStart);
    const bool isAtEnd = time >= Length();
    // With delay 1, duration 2 and 3 loops, time 6 gives 2.5 cycles: cycle 2, progress 0.5. At the
    // end, time 7, the cycle stays 2 so that the progress is 1 and not 0 of a fourth cycle.
    const double cycles = isAtEnd ? loops : duration > 0 ? (time - delay) / duration : 0;
    const int64_t newCycle = isAtEnd ? loops - 1 : ToInt<int64_t>(cycles);
    if (newCycle > cycle) {
      // Finishes the old cycle while `cycle` still holds it, so children near its end are not
      // skipped by a long frame.
      if (!children.empty()) Show(1);
      if (loopType == LoopType::Restart) RewindChildren();
    }
    cycle = newCycle;
    Show(static_cast<float>(cycles - cycle));
    Call(onUpdate);
    if (isAtEnd && !std::exchange(completed, true)) Call(onComplete);
  }

  void Show(float progress) {
    const bool isBackwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    if (isBackwards) progress = 1 - progress;
    // At progress 1 the curve is passed over, so the tween lands exactly on its target whatever
    // the last key says.
    const float eased = curve && progress < 1 ? curve->Evaluate(progress) : Evaluate(ease, progress);
    if (const auto set = apply; set && IsActive()) (*set)(eased);

    const float time = eased * duration;
    // Going back, the children run in reverse: where two move the same node, the earlier one then
    // writes last and wins.
    const bool goesBack = time < std::exchange(shownTime, time);
    for (size_t i = 0; i < children.size(); ++i) {
      const Child child = children[goesBack ? children.size() - 1 - i : i];
      State& tween = *child.tween;
      // At the end each child gets its exact length, free of the rounding in the float times.
      const double local = eased >= 1 ? tween.Length() : std::clamp<double>(time - child.at, 0, tween.Length());
      // Leaves alone the children not yet reached and those whose time has not changed, so a
      // finished child does not overwrite a later one.
      if (tween.started ? local == tween.elapsed : time < child.at) continue;
      tween.elapsed = local;
      // Seek ignores times within the delay, so a started child that is taken back there is shown
      // at its beginning instead.
      tween.Seek(tween.started ? std::max<double>(local, tween.delay) : local);
    }
  }

  // Lets the children start and complete anew in the next cycle. It applies no values: each child
  // writes again only when its time comes.
  void RewindChildren() {
    shownTime = 0;
    for (const Child& child : children) {
      child.tween->started = child.tween->completed = false;
      child.tween->cycle = 0;
      child.tween->RewindChildren();
    }
  }

  void Kill() {
    // Decided before `killed` is set, which makes IsActive false. For the same reason the children
    // killed below do not run their onKill.
    const auto callback = IsActive() ? onKill : nullptr;
    killed = true;
    // Callbacks often hold the handle of their own tween.
    onStart = onUpdate = onComplete = onKill = nullptr;
    apply = nullptr;
    for (const Child& child : children) child.tween->Kill();
    // Last, when the state is already dead, so a Kill from within the callback finds nothing left
    // to call.
    if (callback) (*callback)();
  }

  // Handles may keep a child longer than its sequence, and `parent` is a bare pointer.
  ~State() {
    for (const Child& child : children) child.tween->parent = nullptr;
  }

  LifeToken owner, target;
  State* parent = nullptr;
  float duration = 0, delay = 0;
  // Negative is endless; SetLoops turns 0 into 1.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::Linear;
  std::optional<AnimationCurve> curve;
  std::shared_ptr<std::function<void(float)>> apply;
  std::shared_ptr<std::function<void()>> onStart, onUpdate, onComplete, onKill;
  std::vector<Child> children;
  // Where Join puts its tween, and the time last shown, which tells Show the direction.
  float lastAppendedAt = 0, shownTime = 0;
  // Running time for a listed tween, delay included; for a child, the local time its parent last
  // gave it.
  double elapsed = 0;
  int64_t cycle = 0;
  bool usesRealTime = false, survivesKillAll = false;
  bool listed = false, playing = false, started = false, completed = false, killed = false;
};

struct Tween::Playing {
  ~Playing() {
    for (const auto& tween : tweens) {
      // Set first, so that Kill releases the callbacks without running onKill.
      tween->killed = true;
      tween->Kill();
    }
  }
  std::vector<std::shared_ptr<State>> tweens;
};

namespace {

// An empty function becomes null, so testing the pointer is enough before a call.
template <class Function>
std::shared_ptr<Function> Share(Function function) {
  return function ? std::make_shared<Function>(std::move(function)) : nullptr;
}

}  // namespace

Tween Tween::Make(Owner owner, float seconds, Ease ease) {
  Tween tween;
  tween.m_state = std::make_shared<State>();
  tween.m_state->owner = owner.Token();
  tween.m_state->duration = seconds > 0 ? seconds : 0;
  tween.m_state->ease = ease;
  return tween;
}

// Leaves a dead or completed tween unchanged, and returns the same handle for chaining.
template <class Change>
Tween Tween::With(Change change) const {
  if (IsActive()) change(*m_state);
  return *this;
}

Tween Tween::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
  return Make(owner, seconds, Ease::OutQuad).With([&](State& state) {
    if (set) state.apply = Share(std::function([=](float t) { set(Lerp(from, to, t)); }));
  });
}

template <class T>
Tween Tween::OfNode(Owner owner, Node* node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
  const auto apply = [=, from = std::optional<T>()](float t) mutable {
    // Read at the first step and then kept, so a move in a sequence starts where the one before it
    // ended, and repeated cycles share one start.
    if (!from) from = (node->*get)();
    (node->*set)(Lerp(*from, to, t));
  };
  return Make(owner, seconds, Ease::OutQuad).With([&](State& state) {
    state.apply = Share(std::function<void(float)>(apply));
    state.target = Owner(node).Token();
  });
}

Tween Tween::Move(Owner owner, Node* node, Vec2 to, float seconds) {
  return OfNode<Vec2>(owner, node, &Node::Position, &Node::SetPosition, to, seconds);
}
Tween Tween::Scale(Owner owner, Node* node, Vec2 to, float seconds) {
  return OfNode<Vec2>(owner, node, &Node::Scale, &Node::SetScale, to, seconds);
}
Tween Tween::Rotate(Owner owner, Node* node, float toDegrees, float seconds) {
  return OfNode<float>(owner, node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}
Tween Tween::Delay(Owner owner, float seconds) { return Make(owner, seconds, Ease::Linear); }
Tween Tween::Sequence(Owner owner) { return Make(owner, 0, Ease::Linear); }

Tween Tween::Insert(float atSeconds, Tween tween) const {
  return With([&](State& state) {
    if (!tween.m_state) return;
    if (tween.m_state->loops < 0) throw std::logic_error("an endless tween cannot be part of a sequence");
    tween.m_state->parent = &state;
    // The length is read here once, so set the added tween's delay and loops before. Added at 2
    // with delay 0.5, duration 1 and 2 loops, it ends at 4.5.
    state.duration = std::max(state.duration, atSeconds + static_cast<float>(tween.m_state->Length()));
    state.children.push_back({atSeconds, std::move(tween.m_state)});
  });
}
Tween Tween::Append(Tween next) const {
  // Appending 1 s and 2 s and joining 3 s starts them at 0, 1 and 1; the next Append starts at 4.
  return With([&](State& state) { Insert(state.lastAppendedAt = state.duration, next); });
}
Tween Tween::Join(Tween withTheLast) const {
  return With([&](State& state) { Insert(state.lastAppendedAt, withTheLast); });
}
Tween Tween::AppendInterval(float seconds) const {
  return With([&](State& state) { Append(Delay(state.owner, seconds)); });
}
Tween Tween::AppendCallback(std::function<void()> callback) const {
  // An empty tween of no length, complete as soon as the sequence reaches it. Under Restart it
  // runs in each cycle played, under Yoyo once.
  return With([&](State& state) { Append(Delay(state.owner, 0).OnComplete(std::move(callback))); });
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](State& state) { state.ease = ease; });
}
Tween Tween::SetEase(AnimationCurve curve) const {
  return With([&](State& state) { state.curve = std::move(curve); });
}
Tween Tween::SetDelay(float seconds) const {
  return With([&](State& state) { state.delay = std::max(seconds, 0.f); });
}
Tween Tween::SetLoops(int count, LoopType type) const {
  return With([&](State& state) {
    state.loops = count == 0 ? 1 : count;
    state.loopType = type;
  });
}
Tween Tween::UseRealTime() const {
  return With([](State& state) { state.usesRealTime = true; });
}
Tween Tween::SurviveKillAll() const {
  return With([](State& state) { state.survivesKillAll = true; });
}
Tween Tween::OnStart(std::function<void()> callback) const {
  return With([&](State& state) { state.onStart = Share(std::move(callback)); });
}
Tween Tween::OnUpdate(std::function<void()> callback) const {
  return With([&](State& state) { state.onUpdate = Share(std::move(callback)); });
}
Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](State& state) { state.onComplete = Share(std::move(callback)); });
}
Tween Tween::OnKill(std::function<void()> callback) const {
  return With([&](State& state) { state.onKill = Share(std::move(callback)); });
}

Tween Tween::Play() const {
  return With([this](State& state) {
    // A child is driven by its parent and must not be listed as well.
    if (state.parent) return;
    state.playing = true;
    if (!std::exchange(state.listed, true)) Global<Playing>().tweens.push_back(m_state);
  });
}

void Tween::Pause() const {
  With([](State& state) { state.playing = false; });
}

void Tween::Kill(bool complete) const {
  // Held here because a callback may assign to this very handle.
  const std::shared_ptr<State> state = m_state;
  if (!state) return;
  if (complete && state->loops >= 0 && !state->completed) state->Seek(state->Length());
  state->Kill();
}

bool Tween::IsActive() const { return m_state && m_state->IsActive() && !m_state->completed; }
bool Tween::IsPlaying() const { return IsActive() && m_state->playing; }
float Tween::Duration() const { return m_state ? m_state->duration : 0; }

void Tween::KillAll() {
  // Over a copy, since an onKill may start a tween and so grow the list. The killed leave the list
  // in the next UpdateAll.
  for (const auto& tween : std::vector(Global<Playing>().tweens)) {
    if (!tween->survivesKillAll) Log::Guarded("tween", [&] { tween->Kill(); });
  }
}

void Tween::UpdateAll() {
  auto& tweens = Global<Playing>().tweens;
  // Those that callbacks start take their first step in the next frame.
  for (size_t i = 0, count = tweens.size(); i < count; ++i) {
    const std::shared_ptr<State> tween = tweens[i];
    if (tween->playing) {
      tween->elapsed += tween->usesRealTime ? Time::RealDelta() : Time::Delta();
      Log::Guarded("tween", [&] { tween->Seek(tween->elapsed); });
    }
    // Paused tweens are checked too, so they go when their owner does. For a completed one this
    // runs onKill after onComplete.
    if (tween->completed || !tween->IsActive()) Log::Guarded("tween", [&] { tween->Kill(); });
  }
  std::erase_if(tweens, [](const auto& tween) { return tween->killed; });
}

}  // namespace fk
