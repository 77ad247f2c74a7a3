#pragma once

#include <optional>

#include "engine/core/event.h"
#include "engine/input/collider.h"
#include "engine/ui/widget.h"

namespace fk {

// Shows its node's children through a window of the given size, centred on the node, and lets the finger move them.
// It scrolls by moving its node while the clip stays in place. It adds the panel and the collider that it needs.
class ScrollView : public Component, public ScrollHandler {
  FK_TYPE(ScrollView);

 public:
  FK_NESTED_ENUM(Movement, Vertical, Horizontal);

  Vec2 ViewSize() const { return m_viewSize; }
  void SetViewSize(Vec2 size);
  // The room that is left before the start of the content and after its end.
  float Padding() const { return m_padding; }
  Movement GetMovement() const { return m_movement; }
  // Of the active widgets below, in the node's space.
  Rect ContentBounds() const;
  // Brings the content's start to the view's.
  void ResetPosition() { SetScrollAmount(0); }
  // From 0 at the start to 1 at the end.
  float ScrollAmount() const;
  void SetScrollAmount(float amount);
  // Moves the content at once, without regard to its bounds.
  void MoveRelative(Vec2 delta);
  void RestrictWithinBounds();
  // Glides until the node is in the middle of the view.
  void CenterOn(const Node& target, float springStrength, Action onFinished = {});
  // How far along the axis the node lies from the middle of the view.
  float DistanceFromCenter(const Node& target) const;
  bool IsDragging() const { return m_isDragging; }

  Event<> onDragStarted;
  Event<> onDragFinished;

 private:
  struct Range {
    float start, end;
    float Clamp(float offset) const { return std::clamp(offset, std::min(start, end), std::max(start, end)); }
  };
  struct Spring {
    float target, strength;
    Action onFinished;
  };

  void OnCreate() override;
  void OnEnable() override { m_isDragging = false; }
  void LateUpdate() override;
  bool BeginScroll(Vec2 movement) override;
  void Scroll(Vec2 delta) override;
  void EndScroll() override;
  void Wheel(Vec2 delta) override;
  void Touch() override { m_velocity = 0; }

  float Along(Vec2 vector) const { return m_movement == Movement::Vertical ? vector.y : vector.x; }
  Range OffsetRange() const;
  void SetOffset(float offset);
  void Coast(const Range& range, float seconds);
  void FollowSpring(float seconds);
  void ShowBar(const Range& range);

  Vec2 m_viewSize{100, 100};
  Movement m_movement = Movement::Vertical;
  float m_padding = 0;
  bool m_restricts = true;
  Ref<Widget> m_bar;
  Ref<Panel> m_panel;
  Ref<BoxCollider> m_collider;
  Vec2 m_barHome;
  float m_offset = 0;
  float m_velocity = 0;
  float m_draggedThisFrame = 0;
  bool m_isDragging = false;
  std::optional<Spring> m_spring;
};

// Brings one of its node's children to the middle of the scroll view above whenever a drag ends.
class CenterOnChild : public Component {
  FK_TYPE(CenterOnChild);

 public:
  void CenterOn(Node* target);
  // With a strength and a callback for this once.
  void CenterOn(Node* target, float strength, Action onArrived);
  // On the child that is nearest to the middle.
  void Recenter();
  Node* CenteredObject() const { return m_centered; }

  float springStrength = 8;
  // A drag longer than this goes on to the next child, however near the last one still is; 0 never does.
  float nextPageThreshold = 0;
  Action onFinished;
  Event<Node*> onCenter;

 private:
  void OnEnable() override;
  void OnDisable() override;
  ScrollView* View() const;
  Node* Nearest(float minDistance, float maxDistance) const;
  void OnDragFinished();

  Ref<Node> m_centered;
};

}  // namespace fk
