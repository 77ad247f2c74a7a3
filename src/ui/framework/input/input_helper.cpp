#include "ui/framework/input/input_helper.h"

#include "ui/framework/windows/ui_base.h"

namespace fk {
namespace {

Vec2 ReadAxis(Key left, Key right, Key down, Key up) {
  const Input& input = Global<Input>();
  const Vec2 axis(input.IsKeyHeld(right) - input.IsKeyHeld(left), input.IsKeyHeld(up) - input.IsKeyHeld(down));
  return axis / std::max(1.f, glm::length(axis));
}

}  // namespace

void InputHelper::OnCreate() { Global<Input>().onAnyClick += Bind(this, &InputHelper::OnClickTop); }

void InputHelper::OnClickTop(Node* go) {
  if (!go || go->Name() == MASK_NAME || !go->Parent() || go->Parent()->Name() == MASK_NAME) return;
  // A window on its way out has no working buttons: a lesson's dialog tapped twice does not take the next step's tap.
  const UIBase* window = go->GetInParents<UIBase>();
  if (window && window->IsClosing()) return;
  const Button* button = go->Get<Button>();
  if (button && button->IsActiveAndEnabled() && button->IsInteractable()) OnClick();
}

void InputHelper::Update() {
  position = Global<Input>().PointerPosition() + kScreenSize / 2.f;
  axis1 = ReadAxis(Key::Left, Key::Right, Key::Down, Key::Up);
  axis2 = ReadAxis(Key::Keypad4, Key::Keypad6, Key::Keypad2, Key::Keypad8);
  isDebugSubmit = Global<Input>().WasKeyPressed(Key::Submit);
}

}  // namespace fk
