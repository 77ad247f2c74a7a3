#pragma once

#include "app/core/define.h"
#include "field/board/route.h"

namespace fk {

class GenericEffect;
class Node;

// Shows the route that the player is drawing: a circle on each cell, lines between them, and the move points left.
class UserRouteEffects : public IRouteEffects {
 public:
  explicit UserRouteEffects(Route& route) : m_route(route) {}

  void Reset() override;
  void OnMovePointChange(Vec2 cellPos) override;
  void OnRouteCellReset(int index) override;
  void OnRouteStart() override;
  void OnMoveForward() override;
  void OnMoveBackwards(int index) override { OnRouteCellReset(index); }
  void OnRemovedCellsFromRoute(int lastIndex) override;
  void RemoveMonsterEffects(FieldMonsterView* mView) override;
  void OnChainStatusChange() override;

  // Turns a line that points right so that it leads from one cell to its neighbour.
  static void SetRotation(Node* line, Vec2 prevCell, Vec2 nextCell);

 private:
  // Joins the cell of the same index to the next one.
  struct Line {
    Define::Effect::Prefab kind;
    Ref<GenericEffect> effect;
  };

  Line PlayLine(Vec2 prevCell, Vec2 nextCell) const;
  void ShowRouteLook(Vec2 cell) const;
  void OnCellReached(int index) const;
  void HideMovePoints();

  Route& m_route;
  std::vector<Line> m_lines;
  Ref<GenericEffect> m_moveRemainingEffect;
};

}  // namespace fk
