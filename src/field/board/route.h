#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "field/board/territory.h"

namespace fk {

class FieldMonsterView;

// What feeds cells to a monster's route: the finger, or a behaviour graph.
class IRouteInput {
 public:
  virtual ~IRouteInput() = default;

  virtual FieldMonsterView* owner() const = 0;
  virtual void Enable(FieldMonsterView* selfMonsterView) = 0;
  virtual void Disable() = 0;
};

// What shows a route while it is drawn. Whatever is not overridden shows nothing.
class IRouteEffects {
 public:
  virtual ~IRouteEffects() = default;

  // The cells are about to be cleared, or the drawing has ended.
  virtual void Reset() {}
  virtual void OnMovePointChange(Vec2 /*cellPos*/) {}
  virtual void OnRouteCellReset(int /*index*/) {}
  virtual void OnRouteStart() {}
  virtual void OnMoveForward() {}
  // That cell is about to be removed.
  virtual void OnMoveBackwards(int /*index*/) {}
  virtual void OnRemovedCellsFromRoute(int /*lastIndex*/) {}
  // The last cell closed off one more territory.
  virtual void OnKakomi() {}
  virtual void RemoveMonsterEffects(FieldMonsterView* /*mView*/) {}
  virtual void OnChainStatusChange() {}
};

// The path of cells that is drawn from a monster, and which the monster then walks.
class Route {
 public:
  explicit Route(FieldMonsterView* view);

  void SetEffectController(std::unique_ptr<IRouteEffects> effects) { m_routeEffects = std::move(effects); }

  FieldMonsterView* mView() const { return m_view; }
  // The first is where the monster stood when the drawing began.
  const std::vector<Vec2>& cells() const { return m_cells; }
  int movePoints() const { return m_movePoints; }
  // Whether it passes an ally.
  bool isChain() const { return m_isChain; }
  // Whether it is being drawn.
  bool isActive() const { return m_isActive; }
  // How many allies the walk has passed so far.
  int chainCnt() const { return m_chainCnt; }
  void SetChainCnt(int count) { m_chainCnt = count; }

  void Begin();
  // Appends the cell, or cuts the route back to it.
  void OnTouchDiffCell(std::optional<Vec2> prevCell, Vec2 currCell);
  // The cells stay for the walk.
  void End();
  void Reset();
  void RemoveMonsterEffects(FieldMonsterView* view) { m_routeEffects->RemoveMonsterEffects(view); }

  // The cell's place on the route, or -1.
  int IndexOf(Vec2 cell) const;
  bool HasMoved() const;
  bool IsRouteLengthValid() const { return m_cells.size() > 1; }
  bool CanDisplayRemainingMoveEffect();
  // The monster's territories once the walk has closed them all at that cell; empty before.
  TerritoryList GetGroupBattleBattleBeginCell(Vec2 cell) const;

 private:
  void CutBackTo(int index);
  void Append(Vec2 cell);
  void UpdateChainStatus();
  TerritoryList Territories() const;

  Ref<FieldMonsterView> m_view;
  std::unique_ptr<IRouteEffects> m_routeEffects = std::make_unique<IRouteEffects>();
  std::vector<Vec2> m_cells;
  int m_movePoints = 0;
  int m_chainCnt = 0;
  bool m_isChain = false;
  bool m_isActive = false;
};

}  // namespace fk
