#pragma once

#include "engine/rig/skeleton_animation.h"

namespace fk {

// Beside a RigModel, makes the slots that the skeleton marks as additive add their light to what lies behind them.
class RigAdditiveShaderHandler : public Component {
  FK_TYPE(RigAdditiveShaderHandler);

 public:
  void Init(SkeletonAnimation* skeleAnim);
};

// Shows the skeleton of another SkeletonAnimation with its additive slots, without a RigModel.
class RigAdditiveEffect : public RigAdditiveShaderHandler {
  FK_TYPE(RigAdditiveEffect);

 public:
  Ref<SkeletonAnimation> skeleDataAsset;

 protected:
  void Start() override;
};

}  // namespace fk
