/*
 * Connects an animation track to a node: the world's onAnimate signal moves the track on, and Draw
 * turns its current time into a pose and draws a quad for each visible slot. The pose is computed
 * only when drawing, so advancing costs no bone work. Initialising resets the track, which also
 * drops its subscribers, so handlers must be added afterwards.
 */
#include "engine/rig/skeleton_animation.h"

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace fk {

FK_COMPONENT(SkeletonAnimation, Drawable) {
  FK_PROPERTY("data", m_data);
  FK_PROPERTY("animation", m_startingAnimation);
  FK_PROPERTY("loop", m_startingLoop);
  FK_PROPERTY("speed", SetTimeScale);
  FK_PROPERTY("flip", m_flipX);
  FK_PROPERTY("additive", m_additiveSlots);
  FK_PROPERTY("color", SetTint);
  FK_PROPERTY("overlay", SetOverlay);
  FK_HANDLERS(PlayOnce);
}

void SkeletonAnimation::OnCreate() {
  // Subscribes before the early return below, since a rig that was initialised already needs to be
  // advanced too.
  Global<World>().onAnimate += Bind(this, &SkeletonAnimation::Advance);
  // A component before this one may have initialised it already.
  if (m_state.Data() == m_data) return;
  m_state.Reset(m_data);
  PlayStartingAnimation();
}

void SkeletonAnimation::Validate() const {
  if (m_data && !m_startingAnimation.empty() && !m_data->FindAnimation(m_startingAnimation)) {
    throw ContentError("the rig has no animation \"" + m_startingAnimation + '"');
  }
}

void SkeletonAnimation::SetData(SkeletonDataPtr data) {
  m_data = std::move(data);
  Initialize();
}

// Time scale, colours and the additive setting are kept; of the drawing settings just the flip is
// undone.
void SkeletonAnimation::Initialize() {
  m_flipX = false;
  m_state.Reset(m_data);
  PlayStartingAnimation();
}

void SkeletonAnimation::SetStartingAnimation(std::string name, bool loop) {
  m_startingAnimation = std::move(name);
  m_startingLoop = loop;
}

void SkeletonAnimation::PlayStartingAnimation() {
  if (!m_startingAnimation.empty()) m_state.SetAnimation(m_startingAnimation, m_startingLoop);
}

void SkeletonAnimation::Advance() {
  if (!IsActiveAndEnabled()) return;
  try {
    // Handlers of the track's events run inside this call, so what they throw is caught and logged
    // here with the node's path instead of passing on into onAnimate.
    m_state.Advance(Time::Delta() * m_timeScale);
  } catch (...) {
    Log::Escaped(GetNode()->Path());
  }
}

void SkeletonAnimation::Draw(Canvas& canvas) {
  if (!m_data || m_colors.tint.a <= 0) return;
  const TrackEntry* entry = m_state.Current().get();
  // With no current entry the animation is null and the rig is posed at rest. An `a` of -1 in the
  // root transform mirrors it from left to right.
  m_pose.Compute(*m_data, entry ? &entry->Animation() : nullptr, entry ? entry->AnimationTime() : 0,
                 {.a = m_flipX ? -1.f : 1.f});
  // Slots are drawn in the order of the list, so later ones cover earlier ones. Opacities
  // multiply: a tint of 0.5 on a bone of 0.5 draws at 0.25.
  for (const SkeletonData::Slot& slot : m_data->slots) {
    const SkeletonPose::PlacedBone& bone = m_pose.Bone(slot.bone);
    if (bone.alpha <= 0) continue;
    canvas.DrawQuad(slot.sprite->texture, bone.transform, slot.area, slot.sprite->Uv(),
                    {.color = m_colors.tint.WithAlpha(m_colors.tint.a * bone.alpha),
                     .additive = slot.additive && m_additiveSlots,
                     .overlay = m_colors.overlay});
  }
}

}  // namespace fk
