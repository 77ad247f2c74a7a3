#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated.h"
#include "engine/animation/clip_player.h"
#include "engine/core/event.h"

namespace fk {

// Plays one of its named clips at a time. Being disabled stops it.
class Animation : public Animated {
  FK_TYPE(Animation);

 public:
  // Nothing for an unknown name.
  ClipPlayer* Find(std::string_view clip);

  // Stops any other clip, poses this one at once and plays it on from its time at its speed. False for an unknown name.
  bool Play(std::string_view clip);
  // The same from the start at speed 1, or from the end at speed -1.
  bool PlayForward(std::string_view clip) { return PlayAt(clip, 1); }
  bool PlayReverse(std::string_view clip) { return PlayAt(clip, -1); }
  // Leaves the pose as it is. A clip that was stopped, or has ended, is rewound.
  void Stop();
  bool IsPlaying() const { return m_playing != nullptr; }
  bool IsPlaying(std::string_view clip) const { return m_playing && m_playing->Name() == clip; }

  // A clip has played to its end.
  Event<> onFinished;

 private:
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Validate() const override;
  void Advance(float seconds) override;
  bool PlayAt(std::string_view clip, float speed);
  void PlayClip(const std::string& clip) { PlayForward(clip); }

  std::vector<ClipPlayer> m_clips;
  std::string m_playOnEnable;
  ClipPlayer* m_playing = nullptr;
};

}  // namespace fk
