#pragma once

#include <memory>
#include <vector>

#include "battle/protocol/messages.h"
#include "engine/core/callback.h"

namespace fk {

// What the battle-server client needs of the field, reached as Global<FieldHooks>(). Each part of the field binds its
// own when it is created; one that is unbound, or whose owner is gone, does nothing.
struct FieldHooks {
  // The monster panel's.
  Action RemoveAllMonsters;
  Callback<bool(uint32_t monsterId)> IsActionLocked;
  // The record that a view holds, not a copy: the tutorial's room deals its damage to it.
  Callback<std::shared_ptr<MonsterInfo>(CellId cell)> MonsterOnCell;
  Callback<std::shared_ptr<MonsterInfo>(uint32_t monsterId)> MonsterWithId;

  // The cell panel's.
  Callback<void(const std::vector<CellId>& cells)> CreateTutorialPath;
  Action ResetTutorialEffects;
  Action RemoveAllTerritories;
};

// A field monster's view, as a request needs it.
struct FieldActor {
  std::shared_ptr<MonsterInfo> info;
  // The monster ids of the allies that it has passed over on this walk.
  std::vector<uint32_t> chainList;
  // Ends when the view goes back to its pool. From then on nothing is sent for it, and no failure is reported to it.
  Owner rental;
};

// One of a monster's territories, as a combined battle needs it.
struct EnclosedArea {
  std::vector<CellId> route;
  std::vector<CellId> innerCells;
  std::vector<uint32_t> enemyIds;
};

}  // namespace fk
