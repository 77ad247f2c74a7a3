#pragma once

#include <string>

#include "engine/render/drawable.h"
#include "engine/rig/animation_state.h"
#include "engine/rig/skeleton_pose.h"

namespace fk {

// How one rig is coloured.
struct RigColors {
  Color tint = Color::White();     // Multiplied in; its alpha is the rig's opacity.
  Color overlay = Color::Clear();  // Laid over; at an alpha of 1 the rig is a flat silhouette.
};

// Plays and draws a rig, with its origin at the node. While it is disabled it neither shows nor moves on.
//
//   <SkeletonAnimation data="rigs/runner_SkeletonData" animation="run" loop="true"/>
class SkeletonAnimation : public Drawable {
  FK_TYPE(SkeletonAnimation);

 public:
  const SkeletonDataPtr& Data() const { return m_data; }
  // Takes the data, which may be null, and initialises.
  void SetData(SkeletonDataPtr data);
  // Starts afresh: unflipped, with no subscribers, and with nothing playing but the starting animation.
  void Initialize();
  // What plays after each initialisation from now on; an empty name leaves the rig at rest.
  void SetStartingAnimation(std::string name, bool loop);

  AnimationState& State() { return m_state; }
  // For a clip's event, as "Rig:PlayOnce(open)".
  void PlayOnce(const std::string& name) { m_state.SetAnimation(name, false); }
  float TimeScale() const { return m_timeScale; }
  void SetTimeScale(float scale) { m_timeScale = std::max(scale, 0.f); }

  bool FlipX() const { return m_flipX; }
  void SetFlipX(bool flip) { m_flipX = flip; }
  const RigColors& Colors() const { return m_colors; }
  void SetColors(const RigColors& colors) { m_colors = colors; }
  void SetTint(Color tint) { m_colors.tint = tint; }
  void SetOverlay(Color overlay) { m_colors.overlay = overlay; }
  // Until this is set, the slots that the skeleton marks as additive are drawn like any other.
  void SetAdditiveSlots(bool additive) { m_additiveSlots = additive; }

  void Draw(Canvas& canvas) override;

 protected:
  void OnCreate() override;
  void Validate() const override;

 private:
  void PlayStartingAnimation();
  void Advance();

  SkeletonDataPtr m_data;
  AnimationState m_state;
  SkeletonPose m_pose;
  std::string m_startingAnimation;
  bool m_startingLoop = true;
  float m_timeScale = 1;
  bool m_flipX = false;
  bool m_additiveSlots = false;
  RigColors m_colors;
};

}  // namespace fk
