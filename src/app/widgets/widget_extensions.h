#pragma once

#include "app/core/define.h"
#include "app/widgets/node_extensions.h"
#include "engine/ui/scroll_view.h"

// Conversions between UI positions, from the screen's centre, and rates, from 0 at the bottom left to 1.
namespace fk::WidgetExtensions {

inline constexpr Vec2 SCREEN_CONVERT_OFFSET{0.5f, 0.5f};

// The engine reports positions in UI units whatever the window's size, so these two are the same.
inline Vec2 defaultScreenSize() { return kScreenSize; }
inline Vec2 screenSize() { return kScreenSize; }
inline Vec2 screenRate() { return Define::Display::SIZE / screenSize(); }
inline Vec2 originRatePosition() { return (Vec2(1, 1) - screenRate()) / 2.f; }

inline Vec2 ToScreenPos(Vec2 widgetPos) { return (widgetPos - SCREEN_CONVERT_OFFSET) * screenSize(); }
inline Vec2 ToWidgetPos(Vec2 widgetLocalPos) { return widgetLocalPos / screenSize() + SCREEN_CONVERT_OFFSET; }
// From a position counted from the bottom left. Input counts from the centre: for its positions, use ToWidgetPos.
inline Vec2 ToViewportPos(Vec2 pos) { return pos / defaultScreenSize(); }
// From rates of the reference display to rates of the screen.
inline Vec2 ToRatePos(Vec2 pos) { return pos * screenRate() + originRatePosition(); }
inline Vec2 ToRateSize(Vec2 size) { return size * screenRate(); }

// Nothing when there is no such built-in template.
inline Node* LoadAndInstantiateChild(Node* widgetParent, const std::string& resourcePath) {
  const TemplatePtr prefab = Resources::Load<Template>(resourcePath);
  if (!prefab) Logger::Error(resourcePath + "がResourcesフォルダーの中に見つからない！");
  return prefab ? prefab->Instantiate(widgetParent) : nullptr;
}

template <class T>
T* LoadAndInstantiateChildComponent(Node* widgetParent, const std::string& resourcePath) {
  return MonoExtensions::GetSafeComponent<T>(LoadAndInstantiateChild(widgetParent, resourcePath));
}

// The control's own strength is left alone, and its finished callback is not called.
inline void CenterInstantelyOn(CenterOnChild* centerOnChild, Node* obj) {
  constexpr float kInstantStrength = 1000;
  centerOnChild->CenterOn(obj, kInstantStrength, nullptr);
}

}  // namespace fk::WidgetExtensions
