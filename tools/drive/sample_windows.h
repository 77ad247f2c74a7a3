#pragma once

#include "tools/drive/playground.h"
#include "ui/framework/windows/resource_id.h"

namespace fk {
class UIBase;
}

// What the opener of each window would have handed it, so that any window of the table opens on its own.
namespace fk::drive {

// Asks the server for what the window shows, before it is made.
void PrepareSampleState(Playground& play, ResourceId id);
// Gives the window that was made what it needs before it opens.
void GiveSampleState(UIBase* window);

}  // namespace fk::drive
