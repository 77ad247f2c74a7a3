/*
 * Each frame, after the regular updates, follows the parent sideways within the screen and leaves
 * the height alone.
 */
#include "field/presentation/effects/keep_on_screen.h"

#include "engine/api.h"

namespace fk {

FK_COMPONENT(KeepOnScreen, Component) {}

void KeepOnScreen::LateUpdate() {
  Node* node = GetNode();
  const Widget* widget = node->Get<Widget>();
  if (!widget || !node->Parent()) return;
  // World x is 0 at mid-screen. On a screen 640 wide, a widget of 200 may go 220 either way, so a
  // parent at 300 puts it at 220. A widget wider than the screen gets 0 and stays centred; a
  // negative reach would break std::clamp, which needs low <= high.
  const float reach = std::max((kScreenSize.x - widget->WorldRect().Width()) / 2, 0.f);
  node->SetWorldPosition({std::clamp(node->Parent()->WorldPosition().x, -reach, reach), node->WorldPosition().y});
}

}  // namespace fk
