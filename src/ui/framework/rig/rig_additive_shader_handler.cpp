/*
 * Switches on additive slots for a SkeletonAnimation: either one passed in from outside, or one on
 * the effect's own node, which first takes its data from the referenced skeleton.
 */
#include "ui/framework/rig/rig_additive_shader_handler.h"

#include "engine/scene/schema.h"

namespace fk {

FK_COMPONENT(RigAdditiveShaderHandler, Component) {}

void RigAdditiveShaderHandler::Init(SkeletonAnimation* skeleAnim) { skeleAnim->SetAdditiveSlots(true); }

FK_COMPONENT(RigAdditiveEffect, RigAdditiveShaderHandler) { FK_FIELDS(skeleDataAsset); }

void RigAdditiveEffect::Start() {
  auto* own = GetNode()->GetOrAdd<SkeletonAnimation>();
  own->SetData(skeleDataAsset->Data());
  Init(own);
}

}  // namespace fk
