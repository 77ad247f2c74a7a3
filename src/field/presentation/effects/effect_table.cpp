/*
 * Holds, as constant data, the source and the layering of each kind of field effect. The panel
 * name, depth, sorting layer and sorting order of a row correspond to the parameters of
 * EffectMgr's Init methods, while bundle and asset say where the template or skeleton data is
 * found. Both functions only hand out a view of a static array: nothing is loaded, copied or
 * checked here. The manager keeps the first registration of a kind, so a second row for the same
 * kind would have no effect when the rows are registered in order.
 */
#include "field/presentation/effects/effect_table.h"

namespace fk {
namespace {

// Values for the sortingLayer column, which the manager passes on as plain text to
// Panel::SetSortingLayer. Using the constants in the rows means that a misspelt layer fails to
// compile, whereas a misspelt literal would go unnoticed until the panel is set up.
constexpr char kFront[] = "FieldShurikenEffect_Front";
constexpr char kBack[] = "FieldShurikenEffect_Back";
constexpr char kOnMonster[] = "FieldShurikenOnMonster";
constexpr char kRigEffect[] = "FieldRigEffect";
// Used by ROUTE_CIRCLE alone; the other rig rows are in kRigEffect.
constexpr char kRigModel[] = "FieldRigModel";

}  // namespace

// For a rig kind the depth is used twice by InitRigEffect: as the depth of the kind's panel and as
// the sorting order of the panel on each instance. LEVEL_UP, for example, gets a panel of depth 20
// and sorting order 0, and its instances get sorting order 20. InitRigEffect has no parameter for
// a row's sortOrder, so a value written there would not reach the panel.
std::span<const EffectRow<Define::Effect::Rig>> RigEffectTable() {
  using enum Define::Effect::Rig;
  // The array must be static, because the returned span only points into it; an ordinary local
  // would be gone when the function returns. Its length is taken from the rows, so a new row needs
  // no count changed elsewhere.
  static constexpr EffectRow<Define::Effect::Rig> kRows[] = {
      {MOVE, "movement", "movement_SkeletonData", "MoveRigEffectPanel", 1, kRigEffect},
      {COME_HOME, "come_home", "back_home_SkeletonData", "ComeHomeRigEffectPanel", 15, kRigEffect},
      {LEVEL_UP, "level_up", "Levelup_SkeletonData", "LevelUpRigEffectPanel", 20, kRigEffect},
      {ROUTE_CIRCLE, "route_circle", "route_circle_SkeletonData", "RouteCircleRigEffectPanel", -1, kRigModel},
  };
  return kRows;
}

// For a prefab kind, depth and sortOrder both go to the kind's panel, and the instances are left
// as their template has them. The manager keys both enumerations by EnumName in a single map, so a
// new kind here must not have the same name text as a rig kind, or whichever is registered second
// is ignored.
std::span<const EffectRow<Define::Effect::Prefab>> PrefabEffectTable() {
  using enum Define::Effect::Prefab;
  // Rows may share a bundle and differ in the asset: six of them take theirs from eff_route_line.
  // A row has one sorting layer, so an effect with a part on each side takes two rows, as
  // COMBO_AURA1 in kFront and COMBO_AURA2 in kBack do. A row that leaves out the last value gets
  // sortOrder 0; SURROUNDED_BG is the only one that sets it, to -1. The rows are not strictly
  // sorted by depth: CHAIN_TOP_SCREEN, at 20, follows LEVEL_UP_CIRCLE at 30.
  static constexpr EffectRow<Define::Effect::Prefab> kRows[] = {
      {SKILL_POWERUP, "eff_skill_power_up", "skill_effect0009", "SkillPowerupEffectPanel", 1, kOnMonster},
      {SKILL_GATHER_FIRE, "eff_skill_power_up", "skill_effect0010", "SkillGatherFireEffectPanel", 1, kOnMonster},
      {SKILL_GATHER_WATER, "eff_skill_power_up", "skill_effect0011", "SkillGatherWaterEffectPanel", 1, kOnMonster},
      {SKILL_GATHER_WOOD, "eff_skill_power_up", "skill_effect0012", "SkillGatherWoodEffectPanel", 1, kOnMonster},
      {SKULL, "eff_skill_power_up", "skill_effect0013", "SkillInstantDeathEffectPanel", 1, kOnMonster},
      {SKILL_DAMAGE_CUT, "eff_skill_power_up", "skill_effect0014", "SkillDamageCutEffectPanel", 1, kOnMonster},
      {HIT_EXPLOSION, "eff_battle", "eff_attack", "AttackShurikenEffectPanel", 1, kFront},
      {HIT_FIRE, "eff_battle", "eff_hit_1", "Hit1ShurikenEffectPanel", 1, kFront},
      {HIT_WOOD, "eff_battle", "eff_hit_2", "Hit2ShurikenEffectPanel", 1, kFront},
      {HIT_WATER, "eff_battle", "eff_hit_3", "Hit3ShurikenEffectPanel", 1, kFront},
      {HIT_LIGHT, "eff_battle", "eff_hit_4", "Hit4ShurikenEffectPanel", 1, kFront},
      {HIT_DARK, "eff_battle", "eff_hit_5", "Hit5ShurikenEffectPanel", 1, kFront},
      {HIT_COMBINED, "eff_battle", "eff_hit_combined_battle", "CombinedHitEffectPanel", 1, kFront},
      {COMBO_AURA1, "eff_combo", "eff_combo_on", "ComboAura1EffectPanel", 2, kFront},
      {CHAIN_AURA1, "eff_chain", "eff_chain_on", "ChainAura1EffectPanel", 2, kFront},
      {COMEHOME, "eff_come_home_shuriken", "eff_come_home_shuriken", "ComeHomeShurikenEffectPanel", 3, kFront},
      {MOVE_SPARKLE, "eff_movement_01", "eff_movement_01", "MoveShurikenEffectPanel", 2, kFront},
      {BEFORE_TREASURE1, "eff_presage", "eff_presage_01", "BeforeTreasure1EffectPanel", 3, kFront},
      {BEFORE_TREASURE2, "eff_presage", "eff_presage_02", "BeforeTreasure2EffectPanel", 3, kFront},
      {BEFORE_TREASURE3, "eff_presage", "eff_presage_03", "BeforeTreasure3EffectPanel", 3, kFront},
      {HEAL_NUMBER, "eff_heal_number", "eff_heal_number", "HealNumberEffectPanel", 4, kFront},
      {COMBO, "eff_combo", "eff_combo", "ComboEffectPanel", 5, kFront},
      {DMG_NUMBER, "eff_damage_number", "eff_damage_number", "DmgNumberEffectPanel", 7, kFront},
      {SKILL_ACTIVATED_FRONT, "eff_skill_activated_aura", "eff_skill_front", "SkillActivatedFrontPanel", 7, kFront},
      {CHAIN, "eff_chain_num", "eff_chain_num", "ChainEffectPanel", 10, kFront},
      {GET_TREASURE, "eff_get_treasure", "eff_get_treasure", "GetTreasureEffectPanel", 15, kFront},
      {GET_COIN, "eff_get_coin", "eff_get_coin", "GetCoinEffectPanel", 20, kFront},
      {GET_COIN_STAR, "eff_get_coin", "eff_get_coin_star", "GetCoinStarEffectPanel", 20, kFront},
      {MOVE_AVAILABLE, "eff_move_available", "eff_move_available", "MoveAvailEffectPanel", 20, kFront},
      {FIELD_HEAL, "eff_field_heal", "eff_field_heal", "FieldHealEffectPanel", 25, kFront},
      {ATK_UP_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_atk_up_skill_activated",
       "AtkUpSkillActivatedEffectPanel", 28, kFront},
      {DEF_UP_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_def_up_skill_activated",
       "DefUpSkillActivatedEffectPanel", 28, kFront},
      {COUNTER_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_counter_skill_activated",
       "CounterSkillActivatedEffectPanel", 28, kFront},
      {DMG_CUT_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_damage_cut_skill_activated",
       "DmgCutSkillActivatedEffectPanel", 28, kFront},
      {DOUBLE_ATTACK_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_double_attack_skill_activated",
       "DoubleAtkSkillActivatedEffectPanel", 28, kFront},
      {HEAL_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_heal_skill_activated", "HealSkillActivatedEffectPanel",
       28, kFront},
      {MICHIZURE_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_michizure_skill_activated",
       "MichizureSkillActivatedEffectPanel", 28, kFront},
      {ONE_HIT_KILL_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_one_hit_kill_skill_activated",
       "OneHitKillSkillActivatedEffectPanel", 28, kFront},
      {MIGAWARI_SKILL_ACTIVATED, "eff_skill_activated_text", "eff_migawari_skill_activated",
       "MigawariSkillActivatedEffectPanel", 28, kFront},
      {LEVEL_UP_CIRCLE, "eff_level_up", "eff_level_up", "LevelUpShurikenEffectPanel", 30, kFront},
      {CHAIN_TOP_SCREEN, "eff_chain_num_top_screen", "eff_chain_num_top_screen", "ChainNumberTopScreenEffectPanel", 20,
       kFront},
      {SURROUNDED_BG, "eff_group_btl_cell", "eff_group_btl_cell", "GroupBattleCellEffectPanel", 0, kBack, -1},
      {MONSTER_MARKER, "eff_monster_marker", "eff_monster_marker", "MonsterMarkerEffectPanel", 1, kBack},
      {ROUTE_LINE_BASE, "eff_route_line", "eff_route_line_base", "RouteLineBaseEffectPanel", 2, kBack},
      {ROUTE_LINE_ENERGY, "eff_route_line", "eff_route_line_energy", "RouteLineEnergyEffectPanel", 2, kBack},
      {ROUTE_BODY, "eff_route_line", "eff_route_body", "RouteBodyEffectPanel", 3, kBack},
      {ROUTE_HEAD, "eff_route_line", "eff_route_head", "RouteHeadEffectPanel", 4, kBack},
      {TUTORIAL_ROUTE_BODY, "eff_route_line", "eff_tutorial_route_body", "TutRouteBodyEffectPanel", 2, kBack},
      {TUTORIAL_ROUTE_LINE, "eff_route_line", "eff_tutorial_route_line", "TutRouteLineEffectPanel", 1, kBack},
      {COMBO_AURA2, "eff_combo", "eff_combo_back", "ComboAura2EffectPanel", 5, kBack},
      {CHAIN_AURA2, "eff_chain", "eff_chain_back", "ChainAura2EffectPanel", 5, kBack},
      {SPAWN, "eff_spawn", "eff_spawn", "SpawnShurikenEffectPanel", 7, kBack},
      {SKILL_ACTIVATED_BACK, "eff_skill_activated_aura", "eff_skill_back", "SkillActivatedBackPanel", 10, kBack},
  };
  return kRows;
}

}  // namespace fk
