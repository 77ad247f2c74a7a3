#pragma once

#include "engine/api.h"
#include "ui/framework/widgets/easing_animation.h"

namespace fk {

// The number on a monster's icon that gives its place in a selection.
class SelectionBadge : public Component {
  FK_TYPE(SelectionBadge);

 public:
  void Show(int number, bool isAnimation);
  void Hide(bool isAnimation);

 private:
  void SetScale(float scale) { m_plate->SetScale({scale, scale}); }

  Ref<Label> m_numberLabel;
  Ref<Node> m_plate;
  EasingAnimation m_selectBadgeAnimation;
};

}  // namespace fk
