/*
 * Passes a monster's data to an inner icon and raises an event, with itself as argument, on a tap
 * or a long press.
 */
#pragma once

#include "ui/framework/icons/ui_icon.h"

namespace fk {

// An icon that reports taps and long presses.
class UIClickableIcon : public Component, public PointerHandler {
  FK_TYPE(UIClickableIcon);

 public:
  // This and the getter below go straight to m_icon, which must be assigned before either is
  // called.
  void SetIcon(std::shared_ptr<fk::MonsterData> monsterData) { m_icon->SetIcon(std::move(monsterData)); }
  const std::shared_ptr<fk::MonsterData>& MonsterData() const { return m_icon->MonsterData(); }

  void OnClick() override { OnClickAction(this); }
  void OnLongPress() { OnLongPressAction(this); }

  Event<UIClickableIcon*> OnClickAction;
  Event<UIClickableIcon*> OnLongPressAction;

 private:
  Ref<UIIcon> m_icon;
};

}  // namespace fk
