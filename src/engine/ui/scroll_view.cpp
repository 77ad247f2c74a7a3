/*
 * Scrolls a node's content along one axis by moving the node and shifting its clip and collider
 * the opposite way, so that the window stays in place. Finger, wheel, spring and coasting all end
 * in SetOffset, which keeps m_offset, node, clip and collider in step. LateUpdate picks one kind
 * of motion per frame: a drag measures speed, a spring glides to its target, and otherwise Coast
 * spends the speed and draws the content back into range. CenterOnChild listens for the end of a
 * drag and answers with a spring towards a child.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/clock.h"
#include "engine/scene/schema.h"

namespace fk {
namespace {

// Rates are per second.
constexpr float kFriction = 3.5f;
constexpr float kEdgeFriction = 30;
constexpr float kEdgeSpring = 14;
constexpr float kVelocitySmoothing = 25;
constexpr float kRestingSpeed = 8;
// The share of the finger's movement that reaches content already out of range: 10 units of drag
// move it by 4.
constexpr float kOverdragResistance = 0.4f;
// An exponential approach never quite arrives, so what is left below this distance is covered in
// one step.
constexpr float kCloseEnough = 0.5f;
constexpr float kShortestBar = 40;

// The share of a distance that a spring covers in that time.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

void AddBounds(const Node& parent, const Affine& transform, std::optional<Rect>& bounds) {
  for (int i = 0; i < parent.ChildCount(); ++i) {
    const Node& node = *parent.Child(i);
    if (!node.IsActiveSelf()) continue;
    const Affine local = transform * node.LocalTransform();
    const Widget* widget = node.Get<Widget>();
    // A widget that is disabled or has an empty rectangle is passed over, and its children are
    // measured instead.
    if (widget && widget->IsEnabled() && !widget->LocalRect().IsEmpty()) {
      const Rect rect = local.Bounds(widget->LocalRect());
      bounds = bounds ? bounds->Union(rect) : rect;
    } else {
      AddBounds(node, local, bounds);
    }
  }
}

}  // namespace

FK_COMPONENT(ScrollView, Component) {
  FK_PROPERTY("size", m_viewSize);
  FK_PROPERTY("movement", m_movement);
  FK_PROPERTY("padding", m_padding);
  FK_PROPERTY("restrict", m_restricts);
  FK_PROPERTY("bar", m_bar);  // beside the view, centred on the track that it runs along
}

FK_COMPONENT(CenterOnChild, Component) { FK_FIELDS(springStrength, nextPageThreshold); }

void ScrollView::OnCreate() {
  m_panel = GetNode()->GetOrAdd<Panel>();
  m_collider = GetNode()->GetOrAdd<BoxCollider>();
  // Writes to both the panel and the collider, so it has to come after they are fetched.
  SetViewSize(m_viewSize);
  if (m_bar) m_barHome = m_bar->GetNode()->Position();
}

void ScrollView::SetViewSize(Vec2 size) {
  m_viewSize = size;
  m_panel->SetClipSize(size);
  m_collider->SetSize(size);
}

// A widget stands for all that lies below it, so that a cell's badges and effects do not change a list's length.
Rect ScrollView::ContentBounds() const {
  std::optional<Rect> bounds;
  AddBounds(*GetNode(), {}, bounds);
  // With nothing to measure, the content counts as exactly the room inside the padding, which
  // leaves no excess to scroll.
  return bounds.value_or(Rect::Around({}, m_viewSize - 2 * m_padding));
}

ScrollView::Range ScrollView::OffsetRange() const {
  const Rect content = ContentBounds();
  const float half = Along(m_viewSize) / 2 - m_padding;
  const float excess = std::max(0.f, Along(content.Size()) - 2 * half);
  // A view of 100 without padding, over content 300 tall whose top is at 50, gives 0 to 200: the
  // content moves up as it scrolls. Horizontally it moves left, so the end is below the start,
  // which is why Range::Clamp sorts the two.
  if (m_movement == Movement::Vertical) return {half - content.top, half - content.top + excess};
  return {-half - content.left, -half - content.left - excess};
}

void ScrollView::SetOffset(float offset) {
  const Vec2 axis = m_movement == Movement::Vertical ? Vec2(0, 1) : Vec2(1, 0);
  // The offset is in the node's own units but its position is in the parent's, hence the scale.
  // Nothing is clamped here; callers do that.
  GetNode()->SetPosition(GetNode()->Position() + axis * (offset - m_offset) * GetNode()->Scale());
  m_offset = offset;
  m_panel->SetClipOffset(-axis * offset);
  m_collider->SetOffset(-axis * offset);
}

float ScrollView::ScrollAmount() const {
  const Range range = OffsetRange();
  return range.start == range.end ? 0 : Clamp01((m_offset - range.start) / (range.end - range.start));
}

void ScrollView::SetScrollAmount(float amount) {
  const Range range = OffsetRange();
  m_velocity = 0;
  m_spring.reset();
  SetOffset(Lerp(range.start, range.end, amount));
}

void ScrollView::MoveRelative(Vec2 delta) { SetOffset(m_offset + Along(delta)); }
void ScrollView::RestrictWithinBounds() { SetOffset(OffsetRange().Clamp(m_offset)); }

float ScrollView::DistanceFromCenter(const Node& target) const {
  Vec2 place;
  for (const Node* node = &target; node && node != GetNode(); node = node->Parent())
    place = node->LocalTransform() * place;
  // The window's middle lies at -m_offset in the node's space. A child at -120 with an offset of
  // 100 is at -20, and CenterOn then aims for 100 + 20 = 120.
  return Along(place) + m_offset;
}

void ScrollView::CenterOn(const Node& target, float springStrength, Action onFinished) {
  m_velocity = 0;
  m_spring = Spring{m_offset - DistanceFromCenter(target), springStrength, std::move(onFinished)};
}

bool ScrollView::BeginScroll(Vec2 movement) {
  const Range range = OffsetRange();
  // A movement more than 60 degrees off the axis is refused, as is one when there is nowhere to
  // scroll.
  const bool isAcross = 2 * std::abs(Along(movement)) < glm::length(movement);
  if (isAcross || range.start == range.end) return false;
  m_isDragging = true;
  m_spring.reset();
  onDragStarted();
  return true;
}

void ScrollView::Scroll(Vec2 delta) {
  const float distance = Along(delta);
  const bool isBeyond = m_restricts && OffsetRange().Clamp(m_offset) != m_offset;
  // Counts the finger's full distance, before resistance, for the speed that LateUpdate works out.
  m_draggedThisFrame += distance;
  SetOffset(m_offset + distance * (isBeyond ? kOverdragResistance : 1));
}

void ScrollView::EndScroll() {
  m_isDragging = false;
  onDragFinished();
}

void ScrollView::Wheel(Vec2 delta) {
  if (m_isDragging) return;
  m_velocity = 0;
  m_spring.reset();
  // A plain wheel also moves a horizontal view, through delta.y. Each step counts as a finished
  // drag, so that CenterOnChild reacts to it.
  SetOffset(OffsetRange().Clamp(m_offset + (m_movement == Movement::Vertical ? delta.y : delta.x - delta.y)));
  onDragFinished();
}

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  if (seconds <= 0) return;
  const Range range = OffsetRange();
  const float dragged = std::exchange(m_draggedThisFrame, 0);
  if (m_isDragging) {
    // Smoothing evens out jerky input. A finger that rests before it lifts adds frames with no
    // distance, so the speed fades and the content is not flung.
    m_velocity = Lerp(m_velocity, dragged / seconds, Approach(kVelocitySmoothing, seconds));
  } else if (m_spring) {
    FollowSpring(seconds);
  } else {
    Coast(range, seconds);
  }
  ShowBar(range);
}

void ScrollView::Coast(const Range& range, float seconds) {
  float offset = m_offset + m_velocity * seconds;
  // Signed, and worked out even at rest, so content that shrinks while nobody touches it is still
  // drawn back.
  const float beyond = m_restricts ? offset - range.Clamp(offset) : 0;
  m_velocity *= 1 - Approach(beyond == 0 ? kFriction : kEdgeFriction, seconds);
  if (std::abs(m_velocity) < kRestingSpeed) m_velocity = 0;
  if (beyond != 0)
    offset = std::abs(beyond) < kCloseEnough ? range.Clamp(offset) : offset - beyond * Approach(kEdgeSpring, seconds);
  if (offset != m_offset) SetOffset(offset);
}

void ScrollView::FollowSpring(float seconds) {
  if (!m_spring) return;
  const float offset = Lerp(m_offset, m_spring->target, Approach(m_spring->strength, seconds));
  if (std::abs(offset - m_spring->target) >= kCloseEnough) return SetOffset(offset);
  // The spring is taken out and cleared before the callback runs, because the callback may call
  // CenterOn and set a new one.
  const Spring spring = std::move(*m_spring);
  m_spring.reset();
  SetOffset(spring.target);
  spring.onFinished();
}

void ScrollView::ShowBar(const Range& range) {
  if (!m_bar) return;
  const float view = Along(m_viewSize), travel = range.end - range.start;
  m_bar->SetEnabled(travel != 0);
  if (travel == 0) return;
  // A view of 400 with 400 to travel gets a bar of 200, which then moves 100 either way from its
  // home.
  const float length = std::max(kShortestBar, view * view / (view + std::abs(travel)));
  const float shift = (Clamp01((m_offset - range.start) / travel) - 0.5f) * (view - length);
  const bool isVertical = m_movement == Movement::Vertical;
  isVertical ? m_bar->SetHeight(length) : m_bar->SetWidth(length);
  m_bar->GetNode()->SetPosition(m_barHome + (isVertical ? Vec2(0, -shift) : Vec2(shift, 0)));
}

ScrollView* CenterOnChild::View() const { return GetNode()->GetInParents<ScrollView>(); }

void CenterOnChild::OnEnable() {
  if (View()) View()->onDragFinished += Bind(this, &CenterOnChild::OnDragFinished);
}

void CenterOnChild::OnDisable() {
  if (View()) View()->onDragFinished -= this;
}

void CenterOnChild::CenterOn(Node* target) {
  CenterOn(target, springStrength, Bind(this, [this] { onFinished(); }));
}

void CenterOnChild::CenterOn(Node* target, float strength, Action onArrived) {
  if (!target || !View()) return;
  m_centered = target;
  View()->CenterOn(*target, strength, std::move(onArrived));
  onCenter(target);
}

// Both limits are exclusive, and on a tie the earlier child wins. It needs a view, so callers make
// sure of one first.
Node* CenterOnChild::Nearest(float minDistance, float maxDistance) const {
  Node* nearest = nullptr;
  float best = INFINITY;
  for (Node* child : GetNode()->Children()) {
    const float distance = View()->DistanceFromCenter(*child);
    if (!child->IsActiveSelf() || distance <= minDistance || distance >= maxDistance || std::abs(distance) >= best)
      continue;
    nearest = child;
    best = std::abs(distance);
  }
  return nearest;
}

void CenterOnChild::Recenter() {
  if (View()) CenterOn(Nearest(-INFINITY, INFINITY));
}

void CenterOnChild::OnDragFinished() {
  Node* target = Nearest(-INFINITY, INFINITY);
  if (target && target == m_centered && nextPageThreshold > 0) {
    const float distance = View()->DistanceFromCenter(*target);
    // Looks past the centred child towards the side that the drag uncovered. With pages 200 apart
    // in a horizontal view and a threshold of 40, a drag of 50 to the left leaves the child at
    // -50; the search above -50 finds the next one at 150, and 50 > 40 selects it.
    Node* next = distance > 0 ? Nearest(-INFINITY, distance) : Nearest(distance, INFINITY);
    if (next && std::abs(distance) > nextPageThreshold) target = next;
  }
  CenterOn(target);
}

}  // namespace fk
