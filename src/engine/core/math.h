#pragma once

#define GLM_FORCE_CTOR_INIT
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <limits>
#include <numbers>

namespace fk {

using Vec2 = glm::vec2;

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;
// The screen in UI units, whatever the window's size. The origin is its centre, and y points up.
inline constexpr Vec2 kScreenSize{640, 1136};

// Red, green, blue and straight alpha, each from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color FromRgba(unsigned rgba) {
    return {(rgba >> 24) / 255.f, (rgba >> 16 & 255) / 255.f, (rgba >> 8 & 255) / 255.f, (rgba & 255) / 255.f};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline float Clamp01(float value) { return value > 0 ? std::min(value, 1.f) : 0.f; }
// Not clamped, and exact at both ends.
inline float Lerp(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
inline Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

// Truncates towards zero and saturates; not-a-number gives 0.
template <class Integer = int>
Integer ToInt(double value) {
  using Limits = std::numeric_limits<Integer>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Integer>(value);
}

// An axis-aligned rectangle.
struct Rect {
  float left = 0, bottom = 0, right = 0, top = 0;

  static Rect Around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, center.x + size.x / 2, center.y + size.y / 2};
  }
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
  Vec2 Size() const { return {Width(), Height()}; }
  Vec2 Center() const { return {(left + right) / 2, (bottom + top) / 2}; }
  bool IsEmpty() const { return !(right > left && top > bottom); }
  bool Contains(Vec2 point) const { return point.x >= left && point.x < right && point.y >= bottom && point.y < top; }
  Rect Intersection(const Rect& o) const {
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right), std::min(top, o.top)};
  }
  Rect Union(const Rect& o) const {
    return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
  }
  bool operator==(const Rect&) const = default;
};

// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scales, then rotates counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float sine = std::sin(degrees * kRadiansPerDegree), cosine = std::cos(degrees * kRadiansPerDegree);
    return {cosine * scale.x, sine * scale.x, -sine * scale.y, cosine * scale.y, position.x, position.y};
  }
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Vec2 operator*(Vec2 point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
  float Determinant() const { return a * d - b * c; }
  // A transform that flattens has no inverse; it gives one that maps everything to the origin.
  Affine Inverse() const {
    const float k = Determinant() == 0 ? 0 : 1 / Determinant();
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
  }
  // The smallest rectangle that holds the transformed one.
  Rect Bounds(const Rect& rect) const {
    const float x = (rect.left + rect.right) / 2, y = (rect.bottom + rect.top) / 2;
    const float width = (rect.right - rect.left) / 2, height = (rect.top - rect.bottom) / 2;
    const float centerX = a * x + c * y + tx, centerY = b * x + d * y + ty;
    const float reachX = std::abs(a * width) + std::abs(c * height),
                reachY = std::abs(b * width) + std::abs(d * height);
    return {centerX - reachX, centerY - reachY, centerX + reachX, centerY + reachY};
  }
};

}  // namespace fk
