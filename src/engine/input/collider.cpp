/*
 * A collider's own size, set around its offset, wins over the widget's rectangle; with neither,
 * the rectangle has no size.
 */
#include "engine/input/collider.h"

#include "engine/scene/schema.h"
#include "engine/ui/widget.h"

namespace fk {

FK_COMPONENT(BoxCollider, Component) {
  FK_PROPERTY("size", SetSize);
  FK_PROPERTY("offset", m_offset);
}

Rect BoxCollider::LocalRect() const {
  const Widget* widget = m_size ? nullptr : GetNode()->Get<Widget>();
  return widget ? widget->LocalRect() : Rect::Around(m_offset, m_size.value_or(Vec2()));
}

}  // namespace fk
