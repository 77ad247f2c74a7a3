#pragma once

#include "engine/api.h"

namespace fk {

// Sets up what every menu scene shows around its first window: the background, the footer and the header, and the
// menu's music once the loading screen has gone.
Routine ShowMenuFrame();

}  // namespace fk
