#pragma once

#include <memory>
#include <vector>

#include "app/core/define.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"

namespace fk {

// How one skill looks and sounds in a normal battle. The server says whether it acts.
class SkillViewBase {
 public:
  using Prefab = Define::Effect::Prefab;

  // Null for a skill without a view.
  static std::unique_ptr<const SkillViewBase> GenerateSkillView(int skillId);
  virtual ~SkillViewBase() = default;

  // `onFinish` runs when the last of the activation effects has ended.
  void PlaySkillActivation(Vec2 position, Action onFinish = {}) const;

  // Each of these says whether the skill has such an effect or sound, and does nothing otherwise.
  bool PlayCustomAliveEffect(Vec2 position) const { return Play(customActiveEffect, position); }
  bool PlayCustomDamageEffect(Vec2 position) const { return Play(customDamageEffect, position); }
  bool PlayCustomGetDamagedEffect(Vec2 position) const { return Play(customGetDamagedEffect, position); }
  bool PlayCustomAttackSound() const { return Play(customAttackSound); }
  bool PlayCustomHitSound() const { return Play(customHitSound); }

  Define::SkillTiming timing;
  std::vector<Prefab> activationEffects;
  Define::Sound activationSound = Define::Sound::SkillBuff;
  // On the monster, with the activation.
  Prefab customActiveEffect = Prefab::NONE;
  // On its target, in place of the number.
  Prefab customDamageEffect = Prefab::NONE;
  // On the monster, in place of the attacker's element.
  Prefab customGetDamagedEffect = Prefab::NONE;
  Define::Sound customAttackSound = Define::Sound::None;
  Define::Sound customHitSound = Define::Sound::None;

 protected:
  SkillViewBase(Define::SkillTiming when, Prefab caption) : timing(when), activationEffects{caption} {}
  void MakeDeadly();

 private:
  // The aura that every activation shows, behind and in front of the monster.
  static void PlayBaseEffects(Vec2 position);
  static bool Play(Prefab kind, Vec2 position);
  static bool Play(Define::Sound sound);
};

// A skill that is shown before the battle.
struct BuffSkillView : SkillViewBase {
  explicit BuffSkillView(Prefab caption) : SkillViewBase(Define::SkillTiming::BEFORE_NORMAL_BTL, caption) {}
};

struct AtkUpSkillView : BuffSkillView {
  AtkUpSkillView() : BuffSkillView(Prefab::ATK_UP_SKILL_ACTIVATED) { customActiveEffect = Prefab::SKILL_POWERUP; }
};

// Draws strength from the allies of one element.
struct GatherAtkUpView : AtkUpSkillView {
  explicit GatherAtkUpView(Prefab elementEffect) { activationEffects.push_back(elementEffect); }
};

struct GatherFireAtkUpView : GatherAtkUpView {
  GatherFireAtkUpView() : GatherAtkUpView(Prefab::SKILL_GATHER_FIRE) {}
};

struct GatherWaterAtkUpView : GatherAtkUpView {
  GatherWaterAtkUpView() : GatherAtkUpView(Prefab::SKILL_GATHER_WATER) {}
};

struct GatherWoodAtkUpView : GatherAtkUpView {
  GatherWoodAtkUpView() : GatherAtkUpView(Prefab::SKILL_GATHER_WOOD) {}
};

struct DefUpSkillView : BuffSkillView {
  DefUpSkillView() : BuffSkillView(Prefab::DEF_UP_SKILL_ACTIVATED) { customActiveEffect = Prefab::SKILL_POWERUP; }
};

struct DoubleAtkSkillView : BuffSkillView {
  DoubleAtkSkillView() : BuffSkillView(Prefab::DOUBLE_ATTACK_SKILL_ACTIVATED) {}
};

// Takes the defender's place.
struct MigawariSkillView : BuffSkillView {
  MigawariSkillView() : BuffSkillView(Prefab::MIGAWARI_SKILL_ACTIVATED) {}
};

struct OneHitKillSkillView : BuffSkillView {
  OneHitKillSkillView() : BuffSkillView(Prefab::ONE_HIT_KILL_SKILL_ACTIVATED) { MakeDeadly(); }
};

struct CounterSkillView : SkillViewBase {
  CounterSkillView()
      : SkillViewBase(Define::SkillTiming::BEFORE_RECEIVE_NORMAL_BTL_HIT, Prefab::COUNTER_SKILL_ACTIVATED) {}
};

// A barrier, for itself or for the defender beside it.
struct DamageCutSkillView : SkillViewBase {
  DamageCutSkillView()
      : SkillViewBase(Define::SkillTiming::BEFORE_RECEIVE_NORMAL_BTL_HIT, Prefab::DMG_CUT_SKILL_ACTIVATED) {
    customGetDamagedEffect = Prefab::SKILL_DAMAGE_CUT;
  }
};

// Takes its killer along.
struct MichizureSkillView : SkillViewBase {
  MichizureSkillView()
      : SkillViewBase(Define::SkillTiming::AFTER_RECEIVE_NORMAL_BTL_HIT, Prefab::MICHIZURE_SKILL_ACTIVATED) {
    MakeDeadly();
  }
};

}  // namespace fk
