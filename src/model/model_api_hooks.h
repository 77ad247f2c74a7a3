#pragma once

namespace fk {

// Gives the web client its texts and the resource version stored on the device.
void BindModelApiHooks();

}  // namespace fk
