/*
 * Plays the idle animation of a treasure's rig and fades the rig in from transparent.
 */
#include "field/presentation/treasures/treasure_rig_model.h"

#include "engine/scene/schema.h"

namespace fk {
namespace {

constexpr float kFadeInSeconds = 0.6f;

}  // namespace

FK_COMPONENT(TreasureRigModel, RigModel) {}

void TreasureRigModel::PlayIdleAnim() { PlayAnimation("stay", true); }

void TreasureRigModel::FadeIn() {
  // Two fades running at once would both write the colour.
  StopFadeIn();
  const auto show = [this](float alpha) { SetColor(Color::White().WithAlpha(alpha)); };
  show(0);
  m_fadeTween = Tween::Value(this, 0, 1, kFadeInSeconds, show).Play();
}

}  // namespace fk
