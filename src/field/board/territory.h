#pragma once

#include <memory>
#include <vector>

#include "app/geometry/cells.h"
#include "battle/client/field_hooks.h"
#include "engine/core/ref.h"

namespace fk {

// The shape of one group of cells that a route fences in.
struct TerritoryInfo {
  // Every area that the route closes off, the one that it closed last at the end.
  static std::vector<TerritoryInfo> ClosedOffBy(const std::vector<Vec2>& route);

  bool isValid() const { return !innerCells.empty(); }
  // The border cells, and then the inner ones.
  std::vector<Vec2> GetEffectCells() const;
  // On the screen; it may lie between cells.
  Vec2 centerPosition() const;
  // The place on the route of the last cell that borders the area, or -1.
  int ClosingIndex(const std::vector<Vec2>& route) const;

  std::vector<Vec2> innerCells;
  std::vector<Vec2> borderCells;
  // False when the area reaches the edge of the route's bounding box.
  bool isSurrounded = true;
};

// An area that a monster's route has closed off. The enemies inside it are attacked together.
struct Territory {
  // The records of the monsters of other influences that stand inside.
  std::vector<std::shared_ptr<MonsterInfo>> GetAllEnemies() const;

  std::vector<Vec2> route;
  TerritoryInfo info;
  eInfluenceType inf{};
  // Set by the combined battle that is fought over it.
  bool isActive = false;
};

using TerritoryList = std::vector<std::shared_ptr<Territory>>;

// As BattleServerMgr::RequestCombinedBattle takes them.
std::vector<EnclosedArea> ToEnclosedAreas(const TerritoryList& territories);

}  // namespace fk
