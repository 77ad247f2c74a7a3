/*
 * Tests whether a point lies within a rectangle, built on the strict comparisons of MathHelper.
 * The overloads with Details also report each axis, and their return value combines the two. The
 * AreaHelper functions forward to the members with the point as first argument.
 */
#pragma once

#include "app/geometry/math_helper.h"

namespace fk {

// An axis-aligned rectangle whose edges count as outside. The details answer for x and for y apart.
struct Area {
  using Details = std::array<bool, 2>;

  bool IsInside(Vec2 position) const {
    return MathHelper::IsLess(startPosition, position) && MathHelper::IsLess(position, endPosition);
  }
  bool IsInside(Vec2 position, Details& isDetails) const {
    const Details pastStart = MathHelper::IsGreaterDetails(position, startPosition);
    const Details beforeEnd = MathHelper::IsLessDetails(position, endPosition);
    isDetails = {pastStart[0] && beforeEnd[0], pastStart[1] && beforeEnd[1]};
    return isDetails[0] && isDetails[1];
  }
  bool IsOutside(Vec2 position) const { return !IsInside(position); }
  bool IsOutside(Vec2 position, Details& isDetails) const {
    const bool isInside = IsInside(position, isDetails);
    // Each axis is flipped by itself, while the result is true if either axis is outside. For an
    // area from (0, 0) to (10, 10), the point (5, 12) gives {false, true} and returns true.
    isDetails = {!isDetails[0], !isDetails[1]};
    return !isInside;
  }

  // Must be lower than endPosition on both axes, or no point is inside.
  Vec2 startPosition;  // the low corner
  Vec2 endPosition;
};

namespace AreaHelper {
inline bool IsInside(Vec2 position, const Area& area) { return area.IsInside(position); }
inline bool IsInside(Vec2 position, const Area& area, Area::Details& isDetails) {
  return area.IsInside(position, isDetails);
}
inline bool IsOutside(Vec2 position, const Area& area) { return area.IsOutside(position); }
inline bool IsOutside(Vec2 position, const Area& area, Area::Details& isDetails) {
  return area.IsOutside(position, isDetails);
}
}  // namespace AreaHelper

}  // namespace fk
