#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/ui/label.h"

namespace fk {

// One line of text that the player types, shown in a label. A tap gives it the keyboard.
class TextInput : public Component, public PointerHandler, public TextHandler {
  FK_TYPE(TextInput);

 public:
  const std::string& Value() const { return m_value; }
  // Cut to the limit, and without control characters.
  void SetValue(std::string_view value);
  // In characters; 0 is none.
  void SetCharacterLimit(int limit) { m_limit = limit; }
  bool HasFocus() const;

  // Also when the value is set from code.
  Event<> onChange;
  Event<> onSubmit;

 private:
  void OnCreate() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnClick() override;
  void OnText(const std::string& text) override;
  void OnComposition(const std::string& text) override;
  void OnKey(Key key) override;
  void Show();
  void ShowPlaceholder();

  std::string m_value;
  std::string m_composition;
  int m_limit = 0;
  bool m_isPassword = false;
  Ref<Label> m_label;
  Ref<Node> m_placeholder;
  Ref<Node> m_caret;
};

}  // namespace fk
