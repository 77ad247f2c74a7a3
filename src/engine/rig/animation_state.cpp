/*
 * Moves one track through time, hands over from the current entry to the queued ones, and reports
 * events and ends of passes on the way. Advance splits the elapsed seconds at every handover and
 * leaves the reporting to PlayUntil. Handlers run in the midst of this and may replace the current
 * entry, so both compare it with m_current before going on.
 */
#include "engine/rig/animation_state.h"

namespace fk {

void TrackEntry::SetTrackTime(float seconds) {
  m_time = seconds > 0 ? seconds : 0;
  // After a jump to 2 s, a moment at exactly 2 s counts as reported; back at 0, the mark of -1
  // lets an event at the very start fire again.
  m_reportedUntil = m_time > 0 ? m_time : -1;
}

float TrackEntry::AnimationTime() const {
  const double duration = m_animation->duration;
  return static_cast<float>(m_loop ? m_time - duration * std::floor(m_time / duration) : std::min(m_time, duration));
}

void AnimationState::Reset(SkeletonDataPtr data) {
  m_data = std::move(data);
  m_current = nullptr;
  m_queue.clear();
  onEvent.Clear();
  onComplete.Clear();
}

TrackEntryPtr AnimationState::MakeEntry(std::string_view name, bool loop) const {
  const RigAnimation* animation = m_data ? m_data->FindAnimation(name) : nullptr;
  if (!animation) return nullptr;
  // Points at the animation but shares ownership of the whole skeleton data, so an entry outlives
  // a Reset to other data.
  return std::make_shared<TrackEntry>(std::shared_ptr<const RigAnimation>(m_data, animation), loop);
}

TrackEntryPtr AnimationState::SetAnimation(std::string_view name, bool loop) {
  TrackEntryPtr entry = MakeEntry(name, loop);
  if (!entry) return nullptr;
  m_queue.clear();
  m_current = entry;
  return entry;
}

TrackEntryPtr AnimationState::AddAnimation(std::string_view name, bool loop, float delay) {
  if (!m_current) return SetAnimation(name, loop);
  TrackEntryPtr entry = MakeEntry(name, loop);
  if (!entry) return nullptr;
  const TrackEntry& last = m_queue.empty() ? *m_current : *m_queue.back();
  const double duration = last.Animation().duration;
  // A loop of 2 s that stands at 5 s ends its pass at 2 * (2 + 1) = 6 s; a delay of -0.5 then
  // starts the next entry at 5.5 s.
  const double passEnd = last.m_loop ? duration * (std::floor(last.m_time / duration) + 1) : duration;
  entry->m_startsAt = delay > 0 ? delay : passEnd + delay;
  m_queue.push_back(entry);
  return entry;
}

void AnimationState::Advance(float seconds) {
  double left = seconds;
  while (const TrackEntryPtr entry = m_current) {
    const double time = entry->m_time + left * entry->m_timeScale;
    if (m_queue.empty() || time < m_queue.front()->m_startsAt) return PlayUntil(entry, time, false);

    const double handOver = std::max(m_queue.front()->m_startsAt, entry->m_time);
    // Converts the overshoot back to seconds for the next entry: at a scale of 2, reaching 7 with
    // a handover at 6 leaves 0.5 s. At a scale of 0 the entry has used up nothing, so `left` stays
    // whole.
    if (entry->m_timeScale > 0) left = (time - handOver) / entry->m_timeScale;
    PlayUntil(entry, handOver, true);
    if (m_current != entry) return;
    m_current = m_queue.front();
    m_queue.erase(m_queue.begin());
  }
}

// Reports what lies after the last report and up to the time, for as long as the entry is the one that plays.
void AnimationState::PlayUntil(const TrackEntryPtr& entry, double time, bool isLeaving) {
  // Time and mark are set before any handler runs, so a handler that calls SetTrackTime is not
  // overruled afterwards.
  const double from = std::exchange(entry->m_reportedUntil, time);
  entry->m_time = time;
  const auto isDue = [&](double moment) { return moment > from && moment <= time && m_current == entry; };

  const RigAnimation& animation = entry->Animation();
  const double duration = animation.duration;
  const int firstPass = entry->m_loop ? ToInt(std::max(from, 0.0) / duration) : 0;
  const int lastPass = entry->m_loop ? ToInt(time / duration) : 0;
  for (int64_t pass = firstPass; pass <= lastPass; ++pass) {
    const double start = static_cast<double>(pass) * duration;
    // Leaving a 2 s loop at exactly 4 s reports the end of the second pass, but not an event at
    // the start of a third.
    if (isLeaving && start >= time) return;  // This pass never plays.
    for (const RigEvent& event : animation.events) {
      if (isDue(start + event.time)) onEvent(*entry, event);
    }
    if (isDue(start + duration)) onComplete(*entry);
  }
}

}  // namespace fk
