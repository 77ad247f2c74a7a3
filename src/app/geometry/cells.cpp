/*
 * Converts between cell ids, grid positions and wire bytes, and computes bounds, averages and
 * directions for points. The functions keep no state.
 */
#include "app/geometry/cells.h"

#include "app/core/define.h"
#include "engine/scene/node.h"

namespace fk::MonoExtensions {
namespace {

constexpr uint32_t kColumns = Define::Block::CELL_NUM_X;

}  // namespace

// Integer division gives the row: with 7 columns, cell 9 is column 2, row 1.
Vec2 ToCellPos(uint32_t cellIndex) { return Vec2(cellIndex % kColumns, cellIndex / kColumns); }

uint32_t ToCellId(Vec2 cellPos) {
  // A column past the last wraps within its own row: (8, 1) gives 1 + 7 = 8.
  return ToInt<uint32_t>(cellPos.x) % kColumns + ToInt<uint32_t>(cellPos.y) * kColumns;
}

// The cast to uint8_t keeps bytes from 128 up positive where char is signed.
uint32_t ToUint(std::string_view cellIndex) { return cellIndex.empty() ? 0 : static_cast<uint8_t>(cellIndex.front()); }

Limits GetLimits(std::span<const Vec2> list) {
  if (list.empty()) return {};
  Vec2 low = list.front(), high = list.front();
  for (const Vec2& point : list) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  const auto whole = [](float value) { return static_cast<float>(ToInt(value)); };
  return {whole(low.x), whole(high.x), whole(low.y), whole(high.y)};
}

Vec2 GetAverage(std::span<const Vec2> vecs) {
  Vec2 sum{0, 0};
  for (const Vec2& point : vecs) sum += point;
  return vecs.empty() ? sum : sum / static_cast<float>(vecs.size());
}

void RotateToward(Node* obj, Vec2 origin, Vec2 target) {
  // y decides only when x is equal; identical points give 90.
  float degrees = origin.x > target.x ? 180 : origin.x < target.x ? 0 : origin.y > target.y ? 270 : 90;
  // Taking off the ancestors' rotations turns the screen angle into a local one: 180 under parents
  // at 30 and 60 becomes 90.
  for (const Node* above = obj->Parent(); above; above = above->Parent()) degrees -= above->Rotation();
  obj->SetRotation(degrees);
}

float AngleBetween(Vec2 vec1, Vec2 vec2) { return std::atan2(vec2.y - vec1.y, vec2.x - vec1.x) / kRadiansPerDegree; }

}  // namespace fk::MonoExtensions
