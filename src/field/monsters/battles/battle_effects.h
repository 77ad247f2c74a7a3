#pragma once

#include <cstdint>

#include "engine/core/math.h"

// The numbers that rise from a monster when its HP changes.
namespace fk {

// How much a value has grown; 0 when it fell.
inline uint32_t Gain(uint32_t before, uint32_t after) { return after > before ? after - before : 0; }

void PlayDamageNumber(Vec2 position, uint32_t damage);
void PlayHeal(Vec2 monsterPosition, uint32_t heal);

}  // namespace fk
