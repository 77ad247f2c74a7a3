/*
 * Runs numbered work on several threads, the caller's included, and reports failures once all of
 * it has finished.
 */
#include "tools/pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace fk::pack {

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // One slot per index, so that no lock is needed.
  std::vector<std::exception_ptr> failures(count);
  const auto drain = [&] {
    // The shared counter hands out each index once, whichever thread is free.
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        failures[index] = std::current_exception();
      }
    }
  };
  {
    // Where the core count is unknown this is 0, and the caller does everything.
    const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
    std::vector<std::jthread> workers;
    while (workers.size() + 1 < threads) workers.emplace_back(drain);
    drain();
  }
  for (const std::exception_ptr& failure : failures) {
    if (failure) std::rethrow_exception(failure);
  }
}

}  // namespace fk::pack
