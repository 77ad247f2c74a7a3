#pragma once

#include "engine/api.h"

namespace fk {

// Shows how many presents are waiting.
class UIPresentBadge : public Component {
  FK_TYPE(UIPresentBadge);

  void OnEnable() override;
  void OnDisable() override { m_subscription.Renew(); }
  void UpdateNum();

  Ref<Node> m_badgeRoot;
  Ref<Label> m_numLabel;
  float m_viewMaxNum = 99;
  Lifetime m_subscription;
};

}  // namespace fk
