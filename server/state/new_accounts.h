#pragma once

#include <string>

#include "server/state/world.h"

namespace fk::server {

constexpr int kTutorialFinished = 999999;

// Both are called inside a transaction and return the user code.
// An account with its first monsters, items, coins and presents.
std::string CreateAccount(World& world);
// The same, but registered at the default position, past the tutorial and with a well-filled box.
std::string CreateVeteranAccount(World& world, const std::string& nickname, int influence);

}  // namespace fk::server
