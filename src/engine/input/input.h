#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/collider.h"
#include "engine/render/scene_walk.h"
#include "engine/scene/node.h"

namespace fk {

enum class Key { Back, Submit, Erase, Left, Right, Up, Down, Keypad2, Keypad4, Keypad6, Keypad8, Count };

// What a device, or a scenario in its place, reports. Places are in UI units.
struct InputEvent {
  enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text, Composition };
  Type type;
  Vec2 position;
  Vec2 delta;
  Key key = Key::Back;
  std::string text;
};

// A component that derives from this too can take the keyboard.
class TextHandler {
 public:
  virtual void OnText(const std::string& text) = 0;
  // What the input method has not yet settled.
  virtual void OnComposition(const std::string& text) = 0;
  virtual void OnKey(Key key) = 0;

 protected:
  ~TextHandler() = default;
};

// One finger and the keys. Reached as Global<Input>().
class Input {
 public:
  // Takes effect at the start of the next frame.
  void Post(InputEvent event) { m_queue.push_back(std::move(event)); }
  void BeginFrame();

  Vec2 PointerPosition() const { return m_position; }
  bool IsPointerDown() const { return m_isDown; }
  // The node on which the finger came down.
  Node* Pressed() const { return m_gesture.node; }
  bool IsKeyHeld(Key key) const { return m_held[static_cast<int>(key)]; }
  bool WasKeyPressed(Key key) const { return m_pressed[static_cast<int>(key)]; }
  bool WasKeyReleased(Key key) const { return m_released[static_cast<int>(key)]; }

  // The frontmost node whose collider covers the point, and where it ranks.
  Node* Raycast(Vec2 point, Rank* rank = nullptr);
  // Does to the node what a tap on it does.
  void SendClick(Node* node);
  // The press that is going on will not end in a tap.
  void CancelTap() { m_gesture.mayTap = false; }

  // The TextHandler that has the keyboard; a press elsewhere takes it away.
  Component* Focus() const { return m_focus && m_focus->IsActiveAndEnabled() ? m_focus.Get() : nullptr; }
  void SetFocus(Component* handler) { m_focus = handler; }

  // Every tap on a collider, before the node's own handlers.
  Event<Node*> onAnyClick;

 private:
  struct Gesture {
    Ref<Node> node;
    Ref<Component> scroller;
    Vec2 start;
    bool mayTap = false, isDragging = false, isScrolling = false, hasLeft = false;
  };

  void Dispatch(const InputEvent& event);
  void Press(Vec2 position);
  void Move(Vec2 position);
  void BeginDrag();
  void Release();

  std::vector<InputEvent> m_queue;
  SceneWalk m_walk;
  Vec2 m_position;
  bool m_isDown = false;
  Gesture m_gesture;
  Ref<Component> m_focus;
  std::bitset<static_cast<int>(Key::Count)> m_held, m_pressed, m_released;
};

}  // namespace fk
