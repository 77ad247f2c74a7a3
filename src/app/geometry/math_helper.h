/*
 * Small stateless helpers for vectors and scalars. The plain comparisons need both axes to agree,
 * so neither IsLess nor IsGreater holds for (1, 5) and (2, 3); the Details forms answer per axis.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/core/math.h"

// Element-wise vector arithmetic. All comparisons are strict.
namespace fk::MathHelper {

inline Vec2 Div(Vec2 a, Vec2 b) { return a / b; }
inline Vec2 Mult(Vec2 a, Vec2 b) { return a * b; }
inline Vec2 Ceil(Vec2 a) { return {std::ceil(a.x), std::ceil(a.y)}; }
inline bool IsLess(Vec2 a, Vec2 b) { return a.x < b.x && a.y < b.y; }
inline bool IsGreater(Vec2 a, Vec2 b) { return IsLess(b, a); }
inline std::array<bool, 2> IsLessDetails(Vec2 a, Vec2 b) { return {a.x < b.x, a.y < b.y}; }
inline std::array<bool, 2> IsGreaterDetails(Vec2 a, Vec2 b) { return IsLessDetails(b, a); }
// The list must not be empty.
inline float Max(std::initializer_list<float> v) { return std::max(v); }
inline double Asinh(double x) { return std::log(std::sqrt(x * x + 1) + x); }
// Finite only strictly between -1 and 1: infinite at either end, NaN beyond.
inline double Atanh(double x) { return 0.5 * std::log((1 + x) / (1 - x)); }

}  // namespace fk::MathHelper
