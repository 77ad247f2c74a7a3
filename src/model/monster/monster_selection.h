#pragma once

#include "engine/core/event.h"
#include "model/monster/monster_model_info.h"

namespace fk {

// A few monsters picked from a list, in the order of picking. A change that is refused is logged in the owner's words.
struct MonsterSelection {
  // The monster, and the selection after the change.
  using ChangeEvent = Event<MonsterModelInfoPtr, const MonsterModelInfoList&>;

  std::size_t limit;
  const char* alreadySelectedText;
  const char* overLimitText;
  const char* notSelectedText;
  MonsterModelInfoList monsters;

  bool Add(const MonsterModelInfoPtr& monster);
  bool Remove(const MonsterModelInfoPtr& monster);
};

}  // namespace fk
