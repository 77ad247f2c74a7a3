#pragma once

namespace fk {

// Gives each layer what it needs of those above it.
void WireLayers();

}  // namespace fk
