/*
 * Turns queued events into one finger's gestures, key states and text for the focused handler.
 * BeginFrame drains the queue through Dispatch, up to the first press or release. A press picks
 * the frontmost collider and fixes the gesture's node and scroller, which later moves and the
 * release keep using wherever the finger goes. Passing the drag threshold starts a drag, which the
 * scroller may take over; the release ends what was begun and then, if the tap still stands, sends
 * the click.
 */
#include "engine/input/input.h"

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace fk {
namespace {

// A finger that moves less than this is still only pressing.
constexpr float kDragThreshold = 12;

// The handlers are chosen first, so that each hears of the event even if one before it closes the window.
template <class Message>
void Notify(Node* node, Message message) {
  if (!node) return;
  std::vector<Ref<Component>> handlers;
  for (const auto& component : node->Components()) {
    if (component->IsActiveAndEnabled() && dynamic_cast<PointerHandler*>(component.get())) {
      handlers.emplace_back(component.get());
    }
  }
  for (const Ref<Component>& handler : handlers) {
    // An earlier handler may have destroyed this one, hence the check on the reference.
    if (handler) Log::Guarded(node->Path(), [&] { message(dynamic_cast<PointerHandler&>(*handler)); });
  }
}

Component* FindScroller(Node* node) {
  // A disabled scroller gives none; the search does not go on above it.
  auto* scroller = node ? dynamic_cast<Component*>(node->GetInParents<ScrollHandler>()) : nullptr;
  return scroller && scroller->IsActiveAndEnabled() ? scroller : nullptr;
}

ScrollHandler* AsScroller(Component* component) { return dynamic_cast<ScrollHandler*>(component); }

}  // namespace

void Input::BeginFrame() {
  m_pressed.reset();
  m_released.reset();
  // What follows a press or a release waits a frame, so that the game sees even the quickest tap go down and up.
  size_t count = 0;
  for (bool isFrameOver = false; !isFrameOver && count < m_queue.size(); ++count) {
    // A copy, since a handler may post while it runs and so move the queue's storage.
    const InputEvent event = m_queue[count];
    // Of move, down, move, up, the first frame takes move and down, the second the rest.
    isFrameOver = event.type == InputEvent::Type::PointerDown || event.type == InputEvent::Type::PointerUp;
    Log::Guarded("input", [&] { Dispatch(event); });
  }
  m_queue.erase(m_queue.begin(), m_queue.begin() + count);
}

void Input::Dispatch(const InputEvent& event) {
  auto* keyboard = dynamic_cast<TextHandler*>(Focus());
  const int key = static_cast<int>(event.key);
  switch (event.type) {
    case InputEvent::Type::PointerDown: return Press(event.position);
    case InputEvent::Type::PointerMove: return Move(event.position);
    // The last stretch counts as movement first, so it can still start or continue a drag.
    case InputEvent::Type::PointerUp: Move(event.position); return Release();
    case InputEvent::Type::Wheel:
      if (ScrollHandler* scroller = AsScroller(FindScroller(Raycast(m_position)))) scroller->Wheel(event.delta);
      return;
    case InputEvent::Type::KeyDown:
      // Keys typed into a text field stay out of the held and pressed states; Back still reaches
      // the game.
      if (keyboard && event.key != Key::Back) return keyboard->OnKey(event.key);
      // A repeated KeyDown of a held key is not a new press.
      if (!m_held[key]) m_held[key] = m_pressed[key] = true;
      return;
    case InputEvent::Type::KeyUp:
      // A key whose press went to a text field was not marked as held, so its release is not
      // reported either.
      if (m_held[key]) m_released[key] = true;
      m_held[key] = false;
      return;
    case InputEvent::Type::Text:
      if (keyboard) keyboard->OnText(event.text);
      return;
    case InputEvent::Type::Composition:
      if (keyboard) keyboard->OnComposition(event.text);
      return;
  }
}

Node* Input::Raycast(Vec2 point, Rank* rank) {
  m_walk.Run(*Global<World>().Root(), ScreenState(), Component::Role::Collider);
  const SceneWalk::Item* front = nullptr;
  for (const SceneWalk::Item& item : m_walk.items) {
    const Affine& transform = item.state.transform;
    // Of equal ranks the later item wins. A transform with a zero determinant has no inverse to
    // bring the point into the collider's space.
    if ((front && item.rank < front->rank) || !item.state.clip.Contains(point) || transform.Determinant() == 0)
      continue;
    if (static_cast<BoxCollider*>(item.component)->LocalRect().Contains(transform.Inverse() * point)) front = &item;
  }
  if (front && rank) *rank = front->rank;
  return front ? front->component->GetNode() : nullptr;
}

void Input::SendClick(Node* node) {
  Notify(node, [](PointerHandler& handler) { handler.OnClick(); });
}

void Input::Press(Vec2 position) {
  // A second press without a release ends the first gesture, with its closing calls but no click.
  if (m_isDown) {
    CancelTap();
    Release();
  }
  m_isDown = true;
  m_position = position;
  Node* node = Raycast(position);
  m_gesture = {.node = node, .scroller = FindScroller(node), .start = position, .mayTap = true};
  if (m_focus && m_focus->GetNode() != node) m_focus = nullptr;
  if (m_gesture.scroller) AsScroller(m_gesture.scroller)->Touch();
  Notify(node, [](PointerHandler& handler) { handler.OnPress(true); });
}

void Input::Move(Vec2 position) {
  Vec2 delta = position - std::exchange(m_position, position);
  if (!m_isDown || delta == Vec2()) return;
  if (!m_gesture.isDragging) {
    // The first drag step covers the whole way from the start: after moves to 8 and then 14 units,
    // the handlers get 14, not 6.
    delta = position - m_gesture.start;
    if (glm::length(delta) < kDragThreshold) return;
    BeginDrag();
  }
  if (m_gesture.isScrolling && m_gesture.scroller) AsScroller(m_gesture.scroller)->Scroll(delta);
  Notify(m_gesture.node, [&](PointerHandler& handler) { handler.OnDrag(delta); });
  // OnDragOut is sent once per gesture, even if the finger comes back and leaves again.
  if (!m_gesture.hasLeft && (m_gesture.isScrolling || Raycast(position) != m_gesture.node)) {
    m_gesture.hasLeft = true;
    Notify(m_gesture.node, [](PointerHandler& handler) { handler.OnDragOut(); });
  }
}

void Input::BeginDrag() {
  m_gesture.isDragging = true;
  bool isKept = false;
  Notify(m_gesture.node, [&](PointerHandler& handler) {
    isKept |= handler.KeepsDrag();
    handler.OnDragStart();
  });
  // One handler that keeps the drag is enough to stop the scroller from being asked.
  m_gesture.isScrolling =
      !isKept && m_gesture.scroller && AsScroller(m_gesture.scroller)->BeginScroll(m_position - m_gesture.start);
  if (m_gesture.isScrolling) CancelTap();
}

void Input::Release() {
  if (!std::exchange(m_isDown, false)) return;
  // Held separately, because the gesture is cleared before the click is sent.
  const Ref<Node> node = m_gesture.node;
  if (m_gesture.isScrolling && m_gesture.scroller) AsScroller(m_gesture.scroller)->EndScroll();
  if (m_gesture.isDragging) Notify(node, [](PointerHandler& handler) { handler.OnDragEnd(); });
  Notify(node, [](PointerHandler& handler) { handler.OnPress(false); });
  // What has come to cover the node meanwhile takes the tap away.
  const bool isTap = m_gesture.mayTap && node && Raycast(m_gesture.isDragging ? m_position : m_gesture.start) == node;
  m_gesture = {};
  if (!isTap) return;
  onAnyClick(node);
  SendClick(node);
}

}  // namespace fk
