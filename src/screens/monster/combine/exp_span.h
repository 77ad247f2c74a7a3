#pragma once

#include <optional>

#include "model/master/growth_master_models.h"
#include "model/monster/monster_model_info.h"

namespace fk {

// The two rows of an experience table between which an amount of experience lies.
struct ExpSpan {
  // Walks up from the monster's level, and stops at its maximum. Missing rows are logged, and give nothing.
  static std::optional<ExpSpan> Find(const MonsterModelInfo& monster, int exp);

  bool Contains(int exp) const { return exp >= now.TotalExp && exp <= next.TotalExp; }
  // From 0 to 1.
  float Progress(int exp) const;
  int Rest(int exp) const { return std::max(0, next.TotalExp - exp); }
  int LevelAt(int exp) const { return isLevelMax || Rest(exp) == 0 ? next.Level : now.Level; }

  ExpData now, next;
  // Then `next` is the row of the maximum level.
  bool isLevelMax = false;
};

}  // namespace fk
