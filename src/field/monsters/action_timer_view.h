#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/widget.h"
#include "field/monsters/action_timer.h"

namespace fk {

// The gauge that fades in when a monster is locked, and drains with its lock.
class ActionTimerView : public Component {
  FK_TYPE(ActionTimerView);

 public:
  void Init(std::shared_ptr<ActionTimer> actionTimer);

 private:
  void Update() override;
  void FadeGauge(float from, float to);

  Ref<Panel> m_spriteCollection;
  Ref<Sprite> m_filterSprite;
  Tween m_fadeTween;
  std::shared_ptr<ActionTimer> m_actionTimer;
  bool m_isEnabled = false;
};

}  // namespace fk
