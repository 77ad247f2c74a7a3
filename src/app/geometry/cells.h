#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace fk {

class Node;

// The least and greatest coordinates of some points.
struct Limits {
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  bool operator==(const Limits&) const = default;
};

// A cell's position is its column from the left and its row from the top; its id is row * 7 + column. Nothing here
// checks that a cell lies inside the block.
namespace MonoExtensions {

Vec2 ToCellPos(uint32_t cellIndex);
uint32_t ToCellId(Vec2 cellPos);

// On the wire a cell is one byte; no byte counts as cell 0.
uint32_t ToUint(std::string_view cellIndex);
inline uint32_t ToCellId(std::string_view cellIndexStr) { return ToUint(cellIndexStr); }
inline Vec2 ToCellPos(std::string_view cellIndexStr) { return ToCellPos(ToUint(cellIndexStr)); }
inline std::string ToByteString(uint32_t cellIndex) { return std::string(1, static_cast<char>(cellIndex)); }

// Truncated towards zero; all zero without points.
Limits GetLimits(std::span<const Vec2> list);
Vec2 GetAverage(std::span<const Vec2> vecs);
inline bool IsTargetRight(Vec2 origin, Vec2 target) { return origin.x < target.x; }
// Turns the node, as seen on the screen, to the left or right where the points differ in x, and else up or down.
void RotateToward(Node* obj, Vec2 origin, Vec2 target);
// The direction from the first point to the second, in degrees from -180 to 180.
float AngleBetween(Vec2 vec1, Vec2 vec2);

}  // namespace MonoExtensions
}  // namespace fk
