#pragma once

#include "engine/input/collider.h"
#include "field/board/route.h"

namespace fk {

// Follows the finger, and feeds the cells that it crosses to the route of one of the player's monsters at a time.
class UserRouteInput : public Component, public IRouteInput {
  FK_TYPE(UserRouteInput);

 public:
  FieldMonsterView* owner() const override { return m_owner; }
  void Enable(FieldMonsterView* selfMonsterView) override;
  void Disable() override;

  // The cells that join the two side by side, without either of them.
  static std::vector<Vec2> GetInterpolatedCells(Vec2 first, Vec2 last);

 private:
  void OnCreate() override;
  void Update() override;
  void Feed(Vec2 cell);

  Ref<BoxCollider> m_touchArea;
  Ref<FieldMonsterView> m_owner;
  Vec2 m_lastFedCell;
  std::optional<Vec2> m_currTouchedCell;
};

}  // namespace fk
