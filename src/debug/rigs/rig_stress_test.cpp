/*
 * Fills a scene with copies of one template to put load on the skeleton animation. OnCreate places
 * the copies under the component's node, and Start then looks for the animations below that node,
 * so the copies have to exist by then.
 */
#include "engine/api.h"
#include "engine/rig/skeleton_animation.h"

namespace fk {
namespace {

// Half the side of a square around the parent: each coordinate is drawn from -200 to 200.
constexpr float kReach = 200;
constexpr float kSlowest = 0.4f, kFastest = 3;
constexpr float kFaintest = 0.5f;

}  // namespace

// Crowds the screen with rigs, each at a speed and an opacity of its own.
class RigStressTest : public Component {
  FK_TYPE(RigStressTest);

  void OnCreate() override {
    for (int i = 0; i < m_instances; ++i) {
      Node* rig = m_meshObjPrefab->Instantiate(GetNode());
      rig->SetPosition({Random::Range(-kReach, kReach), Random::Range(-kReach, kReach)});
    }
  }

  void Start() override {
    for (SkeletonAnimation* rig : GetNode()->GetAllInChildren<SkeletonAnimation>()) {
      rig->SetTimeScale(Random::Range(kSlowest, kFastest));
      rig->SetTint(Color::White().WithAlpha(Random::Range(kFaintest, 1.f)));
    }
  }

  TemplatePtr m_meshObjPrefab;
  int m_instances = 200;
};

FK_COMPONENT(RigStressTest, Component) {
  FK_PROPERTY("meshObjPrefab", m_meshObjPrefab);
  FK_PROPERTY("instances", m_instances);
}

}  // namespace fk
