#pragma once

#include "tools/drive/playground.h"

namespace fk::drive {

// For tests and benchmarks of one piece: starts the client on an empty scene, with a veteran logged in and the master
// data, monsters and items loaded.
void SignInWithoutScene(Playground& play);

}  // namespace fk::drive
