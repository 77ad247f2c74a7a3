#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/rig/skeleton_data.h"

namespace fk {

// One playing, or waiting, run of an animation.
class TrackEntry {
 public:
  TrackEntry(std::shared_ptr<const RigAnimation> animation, bool loop)
      : m_animation(std::move(animation)), m_loop(loop) {}

  const RigAnimation& Animation() const { return *m_animation; }
  bool IsLooping() const { return m_loop; }
  // Seconds since the entry began, counting on past the end. A jump fires none of the events that it skips.
  float TrackTime() const { return static_cast<float>(m_time); }
  void SetTrackTime(float seconds);
  // The place inside the animation: wrapped for a loop, otherwise held at the end.
  float AnimationTime() const;
  float TimeScale() const { return m_timeScale; }
  void SetTimeScale(float scale) { m_timeScale = std::max(scale, 0.f); }

 private:
  friend class AnimationState;

  std::shared_ptr<const RigAnimation> m_animation;
  bool m_loop;
  float m_timeScale = 1;
  double m_time = 0;
  double m_reportedUntil = -1;  // Below zero at first, so that an event at the very start fires too.
  double m_startsAt = 0;        // While queued: the track time of the entry before it.
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

// A rig's one track: what plays, and what follows it.
class AnimationState {
 public:
  // Empties the track and drops every subscriber.
  void Reset(SkeletonDataPtr data);
  const SkeletonDataPtr& Data() const { return m_data; }

  // Replaces what plays and what is queued. An unknown name gives null and changes nothing.
  TrackEntryPtr SetAnimation(std::string_view name, bool loop);
  // Queues behind the last entry. A positive delay counts from that entry's start; any other is added to the end of
  // its current pass. On an empty track the entry plays at once. An unknown name gives null and changes nothing.
  TrackEntryPtr AddAnimation(std::string_view name, bool loop, float delay = 0);
  // Stays on an animation that has ended. Null on an empty track.
  const TrackEntryPtr& Current() const { return m_current; }

  void Advance(float seconds);

  // Handlers may change the animation, or reset the state.
  Event<TrackEntry&, const RigEvent&> onEvent;
  // At the end of an animation, and of each pass of a loop.
  Event<TrackEntry&> onComplete;

 private:
  TrackEntryPtr MakeEntry(std::string_view name, bool loop) const;
  void PlayUntil(const TrackEntryPtr& entry, double time, bool isLeaving);

  SkeletonDataPtr m_data;
  TrackEntryPtr m_current;
  std::vector<TrackEntryPtr> m_queue;
};

}  // namespace fk
