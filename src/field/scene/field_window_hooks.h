#pragma once

#include "battle/protocol/messages.h"
#include "engine/core/callback.h"

namespace fk {

// What the field needs of the windows above it; src/main fills it in. Reached as Global<FieldWindowHooks>().
struct FieldWindowHooks {
  // Opens the status popup of a monster on the field, the player's own or somebody else's.
  Callback<void(const MonsterInfo& monster)> showMonsterStatus;
};

}  // namespace fk
