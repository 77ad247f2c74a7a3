/*
 * Advances at most one ClipPlayer a frame and decides what follows at its end: a looping clip
 * starts over, any other is rewound and reported through onFinished. m_playing points into
 * m_clips, so that list must not change while a clip plays.
 */
#include "engine/animation/animation.h"

#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(Animation, Component) {
  FK_PROPERTY("clip", m_clips);
  FK_PROPERTY("play", m_playOnEnable);
  FK_FIELDS(onFinished);
  FK_HANDLERS(PlayClip);
}

ClipPlayer* Animation::Find(std::string_view clip) {
  const auto found = std::ranges::find(m_clips, clip, &ClipPlayer::Name);
  return found == m_clips.end() ? nullptr : &*found;
}

bool Animation::Play(std::string_view clip) {
  ClipPlayer* player = Find(clip);
  if (!player) return false;
  // The clip that is already playing is not stopped, since that would rewind it and lose its time.
  if (player != m_playing) Stop();
  m_playing = player;
  player->Pose();
  return true;
}

bool Animation::PlayAt(std::string_view clip, float speed) {
  if (ClipPlayer* player = Find(clip)) {
    player->SetSpeed(speed);
    player->Rewind();
  }
  return Play(clip);
}

void Animation::Stop() {
  if (m_playing) std::exchange(m_playing, nullptr)->Rewind();
}

void Animation::OnEnable() {
  if (!m_playing && !m_playOnEnable.empty()) Play(m_playOnEnable);
}

void Animation::Advance(float seconds) {
  if (!m_playing) return;
  const std::optional<float> leftOver = m_playing->Advance(seconds);
  if (!leftOver) return;
  if (!m_playing->Clip().loops) {
    // Stopped before the event is raised, so that a clip started by a handler is not stopped right
    // after.
    Stop();
    onFinished();
  } else if (m_playing->Length() > 0) {
    // Whole turns that fit into one frame are left out.
    m_playing->Rewind();
    // The time left over is in seconds before the speed is applied. A clip of length 2 at speed 2
    // takes 1 second a turn, so 2.3 seconds left over advance it by 0.3.
    m_playing->Advance(std::fmod(*leftOver, m_playing->Length() / std::abs(m_playing->Speed())));
  }
}

void Animation::Validate() const {
  for (const ClipPlayer& clip : m_clips) clip.Validate();
  if (!m_playOnEnable.empty() && std::ranges::count(m_clips, m_playOnEnable, &ClipPlayer::Name) == 0) {
    throw ContentError("there is no clip " + m_playOnEnable);
  }
}

}  // namespace fk
