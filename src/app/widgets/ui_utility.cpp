/*
 * Forwards values to widgets after a null check, so screens can pass widgets that may be absent.
 * Numeric input is read as text first and then parsed, and BeginAllTween restarts the tweeners
 * found on one node.
 */
#include "app/widgets/ui_utility.h"

#include "app/util/parse_util.h"
#include "engine/animation/tweener.h"
#include "engine/api.h"

namespace fk {

void UIUtility::SetLabel(Label* label, const FormatArg& text) {
  if (label) label->SetText(text.ToString());
}

void UIUtility::SetSpriteName(Sprite* sprite, std::string spriteName, bool isMakePixelPerfect) {
  if (!sprite) return;
  sprite->SetSpriteName(std::move(spriteName));
  if (isMakePixelPerfect) sprite->MakePixelPerfect();
}

void UIUtility::SetActive(Node* go, bool isActive) {
  if (go) go->SetActive(isActive);
}

// Switches the whole node that holds the component, so its other components are affected too.
void UIUtility::SetActive(Component* comp, bool isActive) {
  if (comp) comp->GetNode()->SetActive(isActive);
}

void UIUtility::SetProgress(ProgressBar* bar, float val) {
  if (bar) bar->SetValue(val);
}

void UIUtility::SetInputValue(TextInput* input, std::string_view value) {
  if (input) input->SetValue(value);
}

std::string UIUtility::GetInputValue(const TextInput* input, std::string defaultValue) {
  return input ? input->Value() : defaultValue;
}

int UIUtility::GetInputValueToInt(const TextInput* input, int defaultValue) {
  // An absent input gives an empty text, which the parser turns into the default, so no separate
  // null check is needed. "12.9" gives 12.
  return ParseUtil::ParseInt(GetInputValue(input), defaultValue);
}

float UIUtility::GetInputValueToFloat(const TextInput* input, float defaultValue) {
  return ParseUtil::ParseFloat(GetInputValue(input), defaultValue);
}

void TweenUtility::BeginAllTween(Node* go, float delay) {
  if (!go) return;
  for (const auto& component : go->Components()) {
    auto* tweener = dynamic_cast<Tweener*>(component.get());
    // The component list holds every kind of component; those that are not tweeners are passed
    // over.
    if (!tweener) continue;
    tweener->SetEnabled(true);
    // Zero is a real delay and replaces the tweener's own.
    if (delay >= 0) tweener->delay = delay;
    tweener->ResetToBeginning();
  }
}

}  // namespace fk
