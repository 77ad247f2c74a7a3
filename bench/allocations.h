#pragma once

#include <cstddef>

namespace fk {

// How often this thread has called operator new.
size_t AllocationCount();

}  // namespace fk
