#include "field/monsters/compressed_route.h"

#include <gtest/gtest.h>

namespace fk {
namespace {

using Ids = std::vector<CellId>;

TEST(CompressedRoute, ListsStartFromToTurnsAndEnd) {
  const std::vector<Vec2> bend{{3, 8}, {3, 7}, {3, 6}, {4, 6}, {5, 6}};
  const struct {
    std::vector<Vec2> route;
    int from, to;
    Ids expected;
  } cases[] = {
      {bend, 0, 1, {59, 59, 52, 45, 47}},
      {bend, 1, 2, {59, 52, 45, 45, 47}},  // onto the turn
      {bend, 1, 3, {59, 52, 46, 45, 47}},  // over an ally on the turn
      {bend, 2, 3, {59, 45, 46, 47}},      // the turn is behind
      {{{2, 5}, {2, 4}}, 0, 1, {37, 37, 30, 30}},
      {bend, 4, 5, {}},
      {bend, -1, 0, {}},
      {bend, 2, 2, {}},
      {{{2, 5}, {3, 4}}, 0, 1, {}},
      {{}, 0, 1, {}},
  };
  for (const auto& [route, from, to, expected] : cases) {
    EXPECT_EQ(CompressRoute(route, from, to).cells, expected) << from << " to " << to;
  }
}

TEST(CompressedRoute, IsWalkedInSingleSteps) {
  const struct {
    CellId from, to;
    Ids routes, expected;
  } cases[] = {
      {59, 52, {59, 45}, {52}},  // a turn further on
      {59, 47, {59, 45}, {52, 45, 46, 47}},
      {0, 7, {0, 1, 8}, {1, 8, 7}},  // a detour to the cell beside
      {0, 16, {0}, {16}},            // no turn where one is needed
      {0, 10, {0, 8}, {8, 9, 10}},   // a turn out of line
      {5, 5, {}, {}},
  };
  for (const auto& [from, to, routes, expected] : cases) {
    Ids reached;
    for (const ClientMoveInfo& step : GetDecompressedRoute({.Tocellid = to, .Fromcellid = from, .Routes = routes})) {
      EXPECT_EQ(step.from, reached.empty() ? from : reached.back());
      reached.push_back(step.to);
    }
    EXPECT_EQ(reached, expected) << from << " to " << to;
  }
}

}  // namespace
}  // namespace fk
