/*
 * Starts the configured animation each time the component is enabled and listens to the rig's
 * events until it is disabled. OnCreate must have run first, since State reaches the skeleton
 * through the model it sets up.
 */
#include "engine/api.h"
#include "ui/framework/rig/rig_model.h"

namespace fk {

// Plays its node's rig, and puts an effect beside it at each event of one name.
class PlayRigModel : public Component {
  FK_TYPE(PlayRigModel);

  void OnCreate() override {
    m_model = GetNode()->Get<RigModel>();
    m_model->InitSkeleton();
  }

  void OnEnable() override {
    State().SetAnimation(m_animationName, m_isLoop);
    State().onEvent += Bind(this, [this](TrackEntry&, const RigEvent& event) {
      if (event.name == m_eventName) ShowEffect();
    });
  }

  // This pairs with the subscription in OnEnable; without it, enabling again would add a second
  // listener.
  void OnDisable() override { State().onEvent -= this; }

  AnimationState& State() { return m_model->skeletonAnimation->State(); }

  void ShowEffect() {
    if (!m_effectPrefab) return;
    // The previous effect is removed first, so repeated events leave one effect at a time.
    if (m_effectObj) m_effectObj->Destroy();
    // The effect goes under the parent, so it does not follow the rig node's own transform.
    m_effectObj = m_effectPrefab->Instantiate(GetNode()->Parent());
    if (m_effectObj) m_effectObj->SetPosition(m_effectPos);
  }

  Ref<RigModel> m_model;
  std::string m_animationName, m_eventName;
  bool m_isLoop = true;
  TemplatePtr m_effectPrefab;
  Ref<Node> m_effectObj;
  Vec2 m_effectPos;
};

FK_COMPONENT(PlayRigModel, Component) {
  FK_FIELDS(m_animationName, m_effectPos);
  FK_PROPERTY("eventName", m_eventName);
  FK_PROPERTY("isLoop", m_isLoop);
  FK_PROPERTY("effectPrefab", m_effectPrefab);
}

}  // namespace fk
