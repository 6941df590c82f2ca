#pragma once

// Plane geometry as game code sees it: x to the right, y up, angles in degrees anticlockwise.

#include <algorithm>
#include <cmath>

#include "platform/core/Namespaces.h"

namespace Platform {

struct Vector2 {
  float X = 0;
  float Y = 0;

  float Length() const { return std::hypot(X, Y); }
  /// For comparing lengths without the root.
  float LengthSquared() const { return X * X + Y * Y; }
  Vector2 Normalized() const { return Length() > 0 ? *this / Length() : Vector2(); }
  Vector2 Rotated(float degrees) const;
  float Angle() const;

  bool operator==(const Vector2&) const = default;
  Vector2 operator-() const { return {-X, -Y}; }
  Vector2 operator+(Vector2 other) const { return {X + other.X, Y + other.Y}; }
  Vector2 operator-(Vector2 other) const { return {X - other.X, Y - other.Y}; }
  Vector2 operator*(Vector2 other) const { return {X * other.X, Y * other.Y}; }
  Vector2 operator*(float factor) const { return {X * factor, Y * factor}; }
  Vector2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
  Vector2& operator+=(Vector2 other) { return *this = *this + other; }
  Vector2& operator-=(Vector2 other) { return *this = *this - other; }
};

inline float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }

/// An upright rectangle, given by its lower left corner.
struct Rect {
  Vector2 Min;
  Vector2 Size;

  Vector2 Max() const { return Min + Size; }
  Vector2 Center() const { return Min + Size / 2; }
  bool Contains(Vector2 point) const {
    return point.X >= Min.X && point.Y >= Min.Y && point.X <= Max().X && point.Y <= Max().Y;
  }
  bool operator==(const Rect&) const = default;
};

/// Channels from 0 to 1; white by default.
struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  bool operator==(const Color&) const = default;
  Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
  Color operator-(Color other) const { return *this + other * -1; }
  Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
  Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

/// Not clamped, so that an ease can overshoot.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
  return fraction == 1 ? to : from + (to - from) * fraction;
}

inline float InverseLerp(float from, float to, float value) {
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Ties go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace Platform
