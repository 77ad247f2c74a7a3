#pragma once

#include "app/core/singleton.h"
#include "engine/api.h"

namespace fk {

// Reports taps on working buttons outside the tutorial's mask, and keeps this frame's pointer and keys.
class InputHelper : public MonoSingleton<InputHelper> {
 public:
  static constexpr std::string_view MASK_NAME = "TutorialFilterMask";

  void Reset() { OnClick.Clear(); }

  Event<> OnClick;
  // In pixels from the bottom left.
  Vec2 position;
  // The arrow keys and the keypad, each at most 1 long.
  Vec2 axis1, axis2;
  bool isDebugSubmit = false;

 private:
  void OnCreate() override;
  void Update() override;
  void OnClickTop(Node* go);
};

}  // namespace fk
