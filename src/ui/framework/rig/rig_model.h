#pragma once

#include <string_view>

#include "engine/rig/skeleton_animation.h"
#include "engine/tween/tween.h"

namespace fk {

// What the game drives a skeletal model through. It sits on the same node as the SkeletonAnimation.
class RigModel : public Component {
  FK_TYPE(RigModel);

 public:
  // Starts afresh, at rest and with nothing playing. Without data the model is empty and not ready.
  void Init(SkeletonDataPtr skelDataAsset);
  // With the data that the template gave the SkeletonAnimation.
  void InitSkeleton();
  bool IsInit() const { return m_isInit; }

  // Null, and nothing changes, unless the model is ready and active and has that animation.
  TrackEntryPtr PlayAnimation(std::string_view animName, bool isLoop);
  void AddAnimation(std::string_view animName, bool isLoop, float delay = 0);
  // Zero for an unknown name.
  float GetAnimDuration(std::string_view animName) const;
  void LookRight(bool isLookingRight);

  void SetColor(Color color);
  void SetOverlayColor(Color color);
  RigColors GetMatBlock() const;
  void UpdateRenderer(const RigColors& matBlock);

  // Reset does not stop a fade.
  void Fade(float duration, Action onDone = {});
  void PlayDeathAnim(Action onDone = {});
  void PlayScaleAnim(float to, float duration, Ease ease, Action onComplete = {});

  // Full size and plain colours, for the next use of a pooled model.
  void Reset();
  void Disable();

  Ref<SkeletonAnimation> skeletonAnimation;

 protected:
  void OnCreate() override;
  virtual void OnAnimationEvent(TrackEntry& /*trackEntry*/, const RigEvent& /*e*/) {}
  // For a model that is put away while it fades: the fade ends without its callback.
  void StopFade() { m_fades.Renew(); }

 private:
  bool m_isInit = false;
  Tween m_scaleTween;
  Lifetime m_fades;
};

}  // namespace fk
