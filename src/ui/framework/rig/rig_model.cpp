/*
 * Drives the SkeletonAnimation on the same node. Init gives it data, marks the model ready and
 * subscribes to its events; Disable takes back the readiness and the subscription, after which
 * animations are neither played nor queued. Fades and resets write tint and overlay together as
 * one RigColors block, so each of them replaces whatever colours were set before.
 */
#include "ui/framework/rig/rig_model.h"

#include "app/core/logger.h"
#include "engine/scene/schema.h"
#include "ui/framework/rig/rig_additive_shader_handler.h"

namespace fk {
namespace {

constexpr float kDeathFadeSeconds = 1;

void LogMissingAnimation(std::string_view name) { Logger::Error(std::string(name) + "というモーションが見つかれない"); }

}  // namespace

FK_COMPONENT(RigModel, Component) { FK_FIELDS(skeletonAnimation); }

void RigModel::OnCreate() {
  if (!skeletonAnimation) skeletonAnimation = GetNode()->Get<SkeletonAnimation>();
}

void RigModel::Init(SkeletonDataPtr skelDataAsset) {
  skeletonAnimation = GetNode()->GetOrAdd<SkeletonAnimation>();
  // Must be read before the pointer is moved from on the next line.
  m_isInit = skelDataAsset != nullptr;
  skeletonAnimation->SetData(std::move(skelDataAsset));
  if (auto* handler = GetNode()->Get<RigAdditiveShaderHandler>()) handler->Init(skeletonAnimation);
  skeletonAnimation->State().onEvent += Bind(this, &RigModel::OnAnimationEvent);
}

void RigModel::InitSkeleton() { Init(GetNode()->GetOrAdd<SkeletonAnimation>()->Data()); }

TrackEntryPtr RigModel::PlayAnimation(std::string_view animName, bool isLoop) {
  // Playing also needs an active node, whereas AddAnimation queues on an inactive one too.
  if (!m_isInit || !skeletonAnimation || !GetNode()->IsActiveInHierarchy()) return nullptr;
  TrackEntryPtr entry = skeletonAnimation->State().SetAnimation(animName, isLoop);
  if (!entry) LogMissingAnimation(animName);
  return entry;
}

void RigModel::AddAnimation(std::string_view animName, bool isLoop, float delay) {
  if (!m_isInit || !skeletonAnimation) return;
  if (!skeletonAnimation->State().AddAnimation(animName, isLoop, delay)) LogMissingAnimation(animName);
}

float RigModel::GetAnimDuration(std::string_view animName) const {
  if (!skeletonAnimation || !skeletonAnimation->Data()) {
    Logger::Debug("SkeletonAnimation is not loaded");
    return 0;
  }
  const RigAnimation* animation = skeletonAnimation->Data()->FindAnimation(animName);
  return animation ? animation->duration : 0;
}

void RigModel::LookRight(bool isLookingRight) {
  if (skeletonAnimation) skeletonAnimation->SetFlipX(isLookingRight);
}

void RigModel::SetColor(Color color) {
  if (skeletonAnimation) skeletonAnimation->SetTint(color);
}

void RigModel::SetOverlayColor(Color color) {
  if (skeletonAnimation) skeletonAnimation->SetOverlay(color);
}

RigColors RigModel::GetMatBlock() const { return skeletonAnimation ? skeletonAnimation->Colors() : RigColors(); }

void RigModel::UpdateRenderer(const RigColors& matBlock) {
  if (skeletonAnimation) skeletonAnimation->SetColors(matBlock);
}

void RigModel::Fade(float duration, Action onDone) {
  // The overlay is captured once, when the fade begins, and written back with each step, so a
  // change to it during the fade is overwritten. The tint becomes white with the given alpha,
  // whatever it was before.
  const auto show = [this, overlay = GetMatBlock().overlay](float alpha) {
    UpdateRenderer({.tint = Color::White().WithAlpha(alpha), .overlay = overlay});
  };
  // The ease starts slowly: halfway through, alpha is still 1 - 0.5 * 0.5 = 0.75.
  Tween::Value(m_fades, 1, 0, duration, show).SetEase(Ease::InQuad).OnComplete(std::move(onDone)).Play();
}

void RigModel::PlayDeathAnim(Action onDone) {
  // Has to come before Fade, which captures the overlay as it starts; the model then fades out as
  // a white shape.
  SetOverlayColor(Color::White());
  Fade(kDeathFadeSeconds, std::move(onDone));
}

void RigModel::PlayScaleAnim(float to, float duration, Ease ease, Action onComplete) {
  // Ends the previous scaling first, so that two tweens never pull at the node's scale together.
  m_scaleTween.Kill();
  m_scaleTween = Tween::Scale(this, GetNode(), {to, to}, duration).SetEase(ease).OnComplete(std::move(onComplete));
  m_scaleTween.Play();
}

void RigModel::Reset() {
  // A tween left running would overwrite the full size set on the next line.
  m_scaleTween.Kill();
  GetNode()->SetScale(1);
  UpdateRenderer({});
}

void RigModel::Disable() {
  m_isInit = false;
  if (skeletonAnimation) skeletonAnimation->State().onEvent -= this;
}

}  // namespace fk
