#pragma once

#include <optional>
#include <string>

#include "app/util/format.h"

namespace fk {

class Component;
class Label;
class Node;
class ProgressBar;
class Sprite;
class TextInput;

// Setters and getters that do nothing, or give the default, when the widget is absent.
namespace UIUtility {

// Any text, number or date-time.
void SetLabel(Label* label, const FormatArg& text);
// An absent text leaves the label as it is.
template <class T>
void SetLabel(Label* label, const std::optional<T>& text) {
  if (text) SetLabel(label, FormatArg(*text));
}
void SetSpriteName(Sprite* sprite, std::string spriteName, bool isMakePixelPerfect = false);
void SetActive(Node* go, bool isActive);
void SetActive(Component* comp, bool isActive);
void SetProgress(ProgressBar* bar, float val);
inline void SetSliderValue(ProgressBar* slider, float val) { SetProgress(slider, val); }
void SetInputValue(TextInput* input, std::string_view value);
std::string GetInputValue(const TextInput* input, std::string defaultValue = {});
int GetInputValueToInt(const TextInput* input, int defaultValue = 0);
float GetInputValueToFloat(const TextInput* input, float defaultValue = 0);

}  // namespace UIUtility

namespace TweenUtility {
// Plays every tweener of the node itself from its beginning. A negative delay keeps each tweener's own.
void BeginAllTween(Node* go, float delay = -1);
}  // namespace TweenUtility

}  // namespace fk
