/*
 * Finds the pair of neighbouring experience rows around an amount, and measures how far the amount
 * has come between them.
 */
#include "screens/monster/combine/exp_span.h"

#include <algorithm>

#include "app/util/format.h"
#include "engine/core/log.h"

namespace fk {

std::optional<ExpSpan> ExpSpan::Find(const MonsterModelInfo& monster, int exp) {
  const auto species = monster.Master();
  const auto row = [&](int level) {
    return species ? ExpMasterModel::GetModel()->GetData(species->MstExpsId, level) : nullptr;
  };
  const int maxLevel = species ? species->MaxLevel : 0;

  // The walk only goes up from the monster's level. With totals of 250, 450 and 700 for levels 3
  // to 5, a level 3 monster at 500 passes 450, stops at 4 and gets the span 4 to 5.
  int reached = std::min(monster.Level, maxLevel);
  while (reached < maxLevel && row(reached + 1) && exp >= row(reached + 1)->TotalExp) ++reached;

  // At the maximum, and at the end of the table, the span is the last one that was passed.
  const int lower = reached < maxLevel && row(reached + 1) ? reached : std::max(1, reached - 1);
  const auto now = row(lower), next = row(lower + 1);
  if (now && next) return ExpSpan{*now, *next, reached == maxLevel};
  Log::Error(Format("経験値テーブルの参照がnull\n{0}\n{1}", monster.MasterId, lower));
  return std::nullopt;
}

float ExpSpan::Progress(int exp) const {
  // At least 1, so two rows with equal totals cannot divide by zero.
  const auto length = static_cast<float>(std::max(1, next.TotalExp - now.TotalExp));
  return std::clamp(static_cast<float>(exp - now.TotalExp) / length, 0.0f, 1.0f);
}

}  // namespace fk
