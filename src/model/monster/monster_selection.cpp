/*
 * Guards a list of picks, and returns whether it changed so that the owner knows when to raise its
 * event.
 */
#include "model/monster/monster_selection.h"

#include <algorithm>

#include "engine/core/log.h"

namespace fk {

bool MonsterSelection::Add(const MonsterModelInfoPtr& monster) {
  // Compares pointers, so a clone counts as another monster. A duplicate is reported as such even
  // when the list is full.
  if (std::ranges::count(monsters, monster) > 0) {
    Log::Error(alreadySelectedText);
    return false;
  }
  if (monsters.size() >= limit) {
    Log::Warning(overLimitText);
    return false;
  }
  monsters.push_back(monster);
  return true;
}

bool MonsterSelection::Remove(const MonsterModelInfoPtr& monster) {
  const bool removed = std::erase(monsters, monster) > 0;
  if (!removed) Log::Error(notSelectedText);
  return removed;
}

}  // namespace fk
