/*
 * Maps class names to functions that create the states; FK_STATE adds the entries during static
 * initialisation.
 */
#include "app/state/base_state.h"

namespace fk::StateRegistry {
namespace {

// Filled before main, and never changed afterwards.
auto& Factories() {
  // A local static exists from the first Add on, whichever source file's initialisers run first.
  // The keys are views, so the names must outlive the map.
  static std::map<std::string_view, std::unique_ptr<State> (*)()> factories;
  return factories;
}

}  // namespace

bool Add(std::string_view className, std::unique_ptr<State> (*create)()) {
  // A duplicate name keeps the first entry and returns false.
  return Factories().emplace(className, create).second;
}

std::unique_ptr<State> Create(std::string_view className) {
  const auto found = Factories().find(className);
  return found == Factories().end() ? nullptr : found->second();
}

}  // namespace fk::StateRegistry
