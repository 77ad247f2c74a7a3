/*
 * Decides the true-or-false steps of a behaviour graph. NpcNode::Calculate calls OnSetConnections
 * on a valid node, which reads its inputs and sets its pass and fail outputs. Value comparisons
 * and relations test every pair from two inputs and leave it to SetPassed to drop repeats, while
 * the element filter narrows a single list. The time lock also remembers, from one calculation to
 * the next, when it may pass again.
 */
#include "field/npc/npc_condition_nodes.h"

#include "app/core/logger.h"
#include "app/geometry/cells.h"
#include "battle/client/battle_server_mgr.h"
#include "engine/api.h"
#include "field/npc/npc_canvas.h"

namespace fk {
namespace {

constexpr int kPercent = 100;

// The monster may be null for a fixed value only, since a parameter is read through its info.
int GetValue(const FieldMonsterView* monster, const NpcSettings& settings) {
  if (settings.inputType == NpcInputType::Fixed_Value) return settings.fixedValue;
  const std::optional<int> value = ParameterOf(*monster->info, settings.paramSingleType);
  // Power names no value of a monster, so a graph that compares it is faulty: the log says so, and it counts as 0.
  if (!value) Log::Error(EnumName(settings.paramSingleType) + " is not implemented yet!");
  return value.value_or(0);
}

bool IsFixedValuePercent(const NpcSettings& settings) {
  return settings.inputType == NpcInputType::Fixed_Value && settings.isFixedValuePercent;
}

// Side A in percent of the monster's full HP. The fixed value is an amount of HP too, not a percentage already.
int GetHpPercentageValue(const FieldMonsterView* mA, const FieldMonsterView* mB, const NpcSettings& sA,
                         const NpcSettings& sB) {
  // Process calls this once for each side with the arguments swapped, so the fixed value may be on
  // either side. The other side must then be an HP parameter. If it is not, both calls end in the
  // error below and give 0.
  const bool isAFixed = IsFixedValuePercent(sA);
  const NpcSettings& other = isAFixed ? sB : sA;
  if (other.inputType != NpcInputType::Parameter || other.paramSingleType != NpcParamType::Hp) {
    Log::Error("Expecting hp parameter selection to be compared with % fixed value!");
    return 0;
  }
  // The full HP comes from the monster on the parameter side, as the fixed side has a null one.
  // With 600 of 1200 HP against a fixed 300, the monster's side gives 50 and the fixed side 300 /
  // 1200 * 100 = 25.
  const MonsterInfo& monster = *(isAFixed ? mB : mA)->info;
  const auto maxHp = static_cast<float>(monster.Maxhp);
  return ToInt(isAFixed ? sA.fixedValue / maxHp * kPercent : static_cast<float>(monster.Hp) * kPercent / maxHp);
}

using ApiDefine::Attribute;
enum class AttribComparison { Stronger, Weaker, NoChange, Same };

// An element outside Fire to Dark is logged and then treated as Fire.
Attribute KnownElement(Attribute element) {
  if (element >= Attribute::Fire && element <= Attribute::Dark) return element;
  Logger::Warning(std::to_string(static_cast<int>(element)) + "という属性を対応していない!");
  return Attribute::Fire;
}

// Tells how the first element fares against the second. Equal elements are settled before
// KnownElement, so two equal unknown ones are Same and log nothing. Warter against Fire is listed
// in kBeats and gives Stronger, Fire against Warter matches only when swapped and gives Weaker,
// and Dark is in no pair, so it gives NoChange against any other.
AttribComparison GetAttributeComparison(Attribute first, Attribute second) {
  using enum Attribute;
  constexpr std::pair<Attribute, Attribute> kBeats[] = {{Fire, Wood}, {Warter, Fire}, {Wood, Warter}};
  if (first == second) return AttribComparison::Same;
  const Attribute a = KnownElement(first), b = KnownElement(second);
  if (std::ranges::count(kBeats, std::pair(a, b)) > 0) return AttribComparison::Stronger;
  return std::ranges::count(kBeats, std::pair(b, a)) > 0 ? AttribComparison::Weaker : AttribComparison::NoChange;
}

// Adds the column and row gaps and ignores whatever stands between: cell positions (2, 5) and (4,
// 1) are 2 + 4 = 6 apart.
int GetDistance(const FieldMonsterView& m1, const FieldMonsterView& m2) {
  const Vec2 gap = MonoExtensions::ToCellPos(m1.info->Cellid) - MonoExtensions::ToCellPos(m2.info->Cellid);
  return ToInt(std::abs(gap.x) + std::abs(gap.y));
}

}  // namespace

FK_RECORD(NpcHasAttributeNode) { FK_FIELDS(attribute); }
FK_RECORD(NpcAttributeComparisonNode) { FK_FIELDS(isStronger, isWeaker, isNoChange, isSameType); }
FK_RECORD(NpcDistanceNode) { FK_FIELDS(isGreater, isEqual, isLess, value); }
FK_RECORD(NpcPassLockTimeLimitNode) { FK_FIELDS(minLockDuration, maxLockDuration); }
FK_RECORD(NpcRandomChanceNode) { FK_FIELDS(passPercent); }

void NpcValueComparisonNode::OnSetConnections() {
  const NpcSettings &s1 = *m_input1Knob.Value(), &s2 = *m_input2Knob.Value();
  const NpcMonsters list2 = s2.GetMonsterInstances();
  NpcMonsters passed;
  for (FieldMonsterView* m1 : s1.GetMonsterInstances()) {
    for (FieldMonsterView* m2 : list2) {
      // Of a pair that holds, the monster being looked for passes. If the controlled monster's Atk
      // of 100 must be greater than that of enemies with 80 and 120, the enemy with 80 passes.
      // Against a fixed value m2 is null, so m1 passes, even if it is the controlled monster. Two
      // fixed values push a null, which still counts as a pass in SetPassed.
      if (Process(m1, m2, s1, s2)) passed.push_back(!m1 || (m2 && m1 == canvas->self) ? m2 : m1);
    }
  }
  SetPassed(passed);
}

bool NpcValueComparisonNode::Process(const FieldMonsterView* m1, const FieldMonsterView* m2,
                                     const NpcSettings& settings1, const NpcSettings& settings2) const {
  if (IsFixedValuePercent(settings1) || IsFixedValuePercent(settings2)) {
    return IsPass(GetHpPercentageValue(m1, m2, settings1, settings2),
                  GetHpPercentageValue(m2, m1, settings2, settings1));
  }
  return IsPass(GetValue(m1, settings1), GetValue(m2, settings2));
}

void NpcHasAttributeNode::OnSetConnections() {
  // This is a copy, so erasing from it leaves the list of the node that supplied it alone.
  NpcMonsters matching = m_inputKnob.Value()->GetSavedMonsterInstances();
  std::erase_if(matching, [this](FieldMonsterView* view) { return view->attribute != attribute; });
  // The result must be set before the list is moved away below.
  SetResult(!matching.empty());
  SetValue({.monsters = std::move(matching)});
}

void NpcRelationNode::OnSetConnections() {
  // Both inputs may come from the same node, and then these references name one list. No monster
  // is left out for being m1 itself, so one in both lists is also tested against itself, at
  // distance 0.
  const NpcMonsters& list1 = m_input1Knob.Value()->GetSavedMonsterInstances();
  const NpcMonsters& list2 = m_input2Knob.Value()->GetSavedMonsterInstances();
  NpcMonsters passed;
  for (FieldMonsterView* m1 : list1) {
    for (FieldMonsterView* m2 : list2) {
      if (IsRelated(*m1, *m2)) passed.push_back(m2);
    }
  }
  SetPassed(passed);
}

bool NpcAttributeComparisonNode::IsRelated(const FieldMonsterView& m1, const FieldMonsterView& m2) const {
  // Several flags may be set, and the monster passes if the one for the outcome is among them.
  switch (GetAttributeComparison(m1.attribute, m2.attribute)) {
    case AttribComparison::Stronger: return isStronger;
    case AttribComparison::Weaker: return isWeaker;
    case AttribComparison::NoChange: return isNoChange;
    case AttribComparison::Same: return isSameType;
  }
  return false;
}

bool NpcDistanceNode::IsRelated(const FieldMonsterView& m1, const FieldMonsterView& m2) const {
  const int distance = GetDistance(m1, m2);
  return isGreater ? distance > value : isEqual ? distance == value : distance < value;
}

void NpcPassLockTimeLimitNode::OnSetConnections() {
  const int64_t now = BattleServerMgr::Now();
  // Before the first pass there is no unlock time, and now stands in for it, so the lock starts
  // open. After a pass at 100 that draws 7, the node fails at 106 and can pass again at 107. A
  // false input fails without touching the lock.
  const bool isPass = m_inputKnob.Value() && now >= m_unlockTime.value_or(now);
  if (isPass) m_unlockTime = now + Random::Range(minLockDuration, maxLockDuration);
  SetResult(isPass);
}

void NpcRandomChanceNode::OnSetConnections() {
  // The draw is from 0 to 99, so 50 passes on 0 to 49, 100 always passes and 0 never does.
  if (m_inputKnob.Value()) SetResult(passPercent > Random::Range(0, kPercent));
}

}  // namespace fk
