#pragma once

#include "ui/framework/rig/rig_model.h"

namespace fk {

// The model of a treasure box or an egg.
class TreasureRigModel : public RigModel {
  FK_TYPE(TreasureRigModel);

 public:
  static constexpr char GET_TREASURE_ANIM[] = "get";
  static constexpr char GET_EGG_ANIM[] = "easy_open";

  void PlayIdleAnim();
  float GetTreasureAnimDur() const { return GetAnimDuration(GET_TREASURE_ANIM); }
  float GetEggAnimDur() const { return GetAnimDuration(GET_EGG_ANIM); }
  void PlayGetTreasureAnime() { PlayAnimation(GET_TREASURE_ANIM, false); }
  void PlayGetEggAnimation() { PlayAnimation(GET_EGG_ANIM, true); }
  void FadeIn();
  void StopFadeIn() { m_fadeTween.Kill(); }
  // For its return to the pool: no fade goes on, and it is at rest in plain colours.
  void Stop() {
    StopFadeIn();
    StopFade();
    Reset();
  }

 private:
  Tween m_fadeTween;
};

}  // namespace fk
