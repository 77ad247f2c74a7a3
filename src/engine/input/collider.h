#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fk {

// Where a node can be touched. Without a size it covers the node's widget.
class BoxCollider : public Component {
  FK_TYPE(BoxCollider);

 public:
  BoxCollider() : Component(Role::Collider) {}

  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size) { m_size = size; }
  Vec2 Offset() const { return LocalRect().Center(); }
  void SetOffset(Vec2 offset) { m_offset = offset; }

 private:
  std::optional<Vec2> m_size;
  Vec2 m_offset;
};

// A component that derives from this too is told of the touches on its node's collider, while it is enabled.
class PointerHandler {
 public:
  virtual void OnPress(bool /*isPressed*/) {}
  virtual void OnClick() {}
  virtual void OnDragStart() {}
  virtual void OnDrag(Vec2 /*delta*/) {}
  virtual void OnDragOut() {}
  virtual void OnDragEnd() {}
  // Whether a drag that begins here is kept from the scroll view above.
  virtual bool KeepsDrag() const { return false; }

 protected:
  ~PointerHandler() = default;
};

// Such a component gets the drags and wheel turns on every collider at or below its node.
class ScrollHandler {
 public:
  // Whether it takes a drag that began with this movement; the tap is then cancelled.
  virtual bool BeginScroll(Vec2 movement) = 0;
  virtual void Scroll(Vec2 delta) = 0;
  virtual void EndScroll() = 0;
  virtual void Wheel(Vec2 delta) = 0;
  virtual void Touch() {}

 protected:
  ~ScrollHandler() = default;
};

}  // namespace fk
