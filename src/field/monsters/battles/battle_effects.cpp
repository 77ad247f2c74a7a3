/*
 * Plays the damage and heal numbers as timed prefabs, each set up in a callback that hands the
 * number effect its sprite prefix and value.
 */
#include "field/monsters/battles/battle_effects.h"

#include "field/presentation/effects/effect_mgr.h"
#include "field/presentation/effects/number_effect.h"

namespace fk {
namespace {

using Define::Effect::Prefab;

constexpr float kNumberSeconds = 2;
constexpr Vec2 kHealNumberOffset{0, 60};

// The callback keeps spritePrefix as a bare pointer, so pass a string literal or something that
// lives as long.
void PlayNumber(Prefab kind, const char* spritePrefix, Vec2 position, uint32_t number) {
  EffectMgr::instance()->PlayPrefab(kind, position, kNumberSeconds, Unowned([=](GenericEffect* effect) {
                                      effect->GetNode()->Get<NumberEffect>()->SetNumberAndPlay(spritePrefix, number);
                                    }));
}

}  // namespace

void PlayDamageNumber(Vec2 position, uint32_t damage) { PlayNumber(Prefab::DMG_NUMBER, "damage_", position, damage); }

void PlayHeal(Vec2 monsterPosition, uint32_t heal) {
  EffectMgr::instance()->PlayShuriken(Prefab::FIELD_HEAL, monsterPosition);
  // The offset keeps the number apart from the heal effect at the monster's position.
  PlayNumber(Prefab::HEAL_NUMBER, "heal_", monsterPosition + kHealNumberOffset, heal);
}

}  // namespace fk
