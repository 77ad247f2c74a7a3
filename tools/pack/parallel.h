// Spreads independent pieces of work over the processor's cores.
#pragma once

#include <cstddef>
#include <functional>

namespace fk::pack {

// Calls work(0) to work(count - 1). When all are done, rethrows the exception of the lowest index that threw.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace fk::pack
