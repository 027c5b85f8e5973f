/*
 * Gives the engine its vector, rotation, colour and rectangle arithmetic, with small operations
 * inline and the longer Quat and Mat4 ones defined in math.cpp. Default values are neutral: zero
 * vectors, no rotation, the identity matrix and opaque white. Rotations are built from degrees,
 * and Mat4::TRS joins one with a position and a scale. Equality operators compare exactly, so
 * computed vectors are better compared with NearlyEqual.
 */
#pragma once
// Small value types shared by every engine layer: vectors, quaternions,
// colours, rectangles and an affine 3D matrix. Plain values, no ownership.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  // The divisor must not be zero, or the result is infinite or NaN; Quat::AngleAxis tests the
  // length before it divides.
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(Vec3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vec3& operator-=(Vec3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr bool operator==(const Vec3&) const = default;
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  // t is not clamped: from 0 to 10, t = 1.5 gives 15.
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
};

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters: Cross of the x and y axes gives +z, and swapping them gives -z.
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline bool NearlyEqual(float a, float b, float eps = 1e-4f) { return std::fabs(a - b) <= eps; }
inline bool NearlyEqual(Vec3 a, Vec3 b, float eps = 1e-4f) {
  return NearlyEqual(a.x, b.x, eps) && NearlyEqual(a.y, b.y, eps) && NearlyEqual(a.z, b.z, eps);
}

// Unit quaternion. Euler angles are in degrees and follow the usual game
// engine convention: applied about z, then x, then y.
struct Quat {
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static constexpr Quat Identity() { return {}; }
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat Euler(float xDeg, float yDeg, float zDeg);
  static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
  Vec3 EulerAngles() const;  // each in [0, 360)
  Quat operator*(const Quat& o) const;
  Vec3 operator*(Vec3 v) const;  // rotates v
  // Negating the vector part inverts a rotation for unit length alone; call Normalized first on
  // anything else.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  Quat Normalized() const;
  static Quat Slerp(Quat a, Quat b, float t);
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static Color FromRgba8(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;
  std::uint8_t R8() const { return To8(r); }
  std::uint8_t G8() const { return To8(g); }
  std::uint8_t B8() const { return To8(b); }
  std::uint8_t A8() const { return To8(a); }
  // Channels may leave 0 to 1 during arithmetic and are clamped here at conversion. Rounding to
  // nearest makes 0.5 become 128 (127.5 rounded up), and lets bytes read by FromRgba8 come back
  // unchanged.
  static std::uint8_t To8(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
  }
};

// Axis-aligned rectangle: (x, y) is the lower-left corner in a y-up space.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so a point on the shared edge of two touching rectangles is in
  // both. A negative width or height contains nothing.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

// Affine transform: 3x3 linear part (column vectors) plus translation.
struct Mat4 {
  // Each m[c] is where the transform sends one axis, scale included; m[1] is the image of y. The
  // bottom row is not stored and is taken as 0, 0, 0, 1.
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // m[col][row]
  Vec3 t;
  static Mat4 TRS(Vec3 pos, Quat rot, Vec3 scale);
  Mat4 operator*(const Mat4& o) const;
  // Points take the translation, while MultiplyVector leaves it out, as directions and offsets
  // need.
  Vec3 MultiplyPoint(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;
  Mat4 Inverse() const;
};

}  // namespace eng
