#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace fk {

class Node;

FK_ENUM(LoopType, Restart, Yoyo);

// A handle to a value that changes over time, or to a sequence of such. Nothing runs before Play. A tween has one
// owner, which all its callbacks share: when that ends, the tween is dropped without a call. An empty or finished
// handle does nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  static Tween Value(Owner owner, float from, float to, float seconds, std::function<void(float)> set);
  // These start from what the node has when they begin, and end with the node too.
  static Tween Move(Owner owner, Node* node, Vec2 to, float seconds);
  static Tween Scale(Owner owner, Node* node, Vec2 to, float seconds);
  static Tween Rotate(Owner owner, Node* node, float toDegrees, float seconds);
  static Tween Delay(Owner owner, float seconds);
  static Tween Sequence(Owner owner);

  // For a sequence, before it plays. What is added belongs to it, and must not loop for ever.
  Tween Append(Tween next) const;
  Tween Join(Tween withTheLast) const;
  Tween Insert(float atSeconds, Tween tween) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(std::function<void()> callback) const;

  // The default is OutQuad for a value and Linear for a sequence.
  Tween SetEase(Ease ease) const;
  Tween SetEase(AnimationCurve curve) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  Tween UseRealTime() const;
  Tween SurviveKillAll() const;
  Tween OnStart(std::function<void()> callback) const;
  Tween OnUpdate(std::function<void()> callback) const;
  Tween OnComplete(std::function<void()> callback) const;
  // Runs after a completion too.
  Tween OnKill(std::function<void()> callback) const;

  Tween Play() const;
  void Pause() const;
  void Kill(bool complete = false) const;
  // Neither killed nor complete.
  bool IsActive() const;
  bool IsPlaying() const;
  float Duration() const;

  // Kills every playing or paused tween without completing it.
  static void KillAll();
  // The frame loop's step.
  static void UpdateAll();

 private:
  struct State;
  struct Playing;
  static Tween Make(Owner owner, float seconds, Ease ease);
  template <class Change>
  Tween With(Change change) const;
  template <class T>
  static Tween OfNode(Owner owner, Node* node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds);

  std::shared_ptr<State> m_state;
};

}  // namespace fk
