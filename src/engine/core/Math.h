/*
 * Defines plain values with public fields that are copied freely and own no memory. Default
 * construction is neutral: zero vectors, opaque white, no rotation, the identity matrix. Simple
 * component arithmetic is inline here, while the longer rotation and matrix functions are only
 * declared. Interpolation and clamping are free functions, overloaded where several types need
 * them.
 */
#pragma once
// Small value types shared by every engine module: vectors, a quaternion, a colour, a 4x4 matrix.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  // Exact comparison of the fields, with no tolerance: results that differ by rounding are
  // unequal.
  constexpr bool operator==(const Vec2&) const = default;
  Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;
  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  constexpr bool operator==(const Vec3&) const = default;
  Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vec3& operator-=(Vec3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
  // A zero vector stays zero instead of becoming NaN, which lets LookRotation detect a failed
  // cross product by its length.
  Vec3 Normalized() const { float l = Length(); return l > 0 ? *this / l : Vec3{}; }
  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
};

constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Order matters, since swapping the arguments negates the result: Cross(Up, Forward) is (1, 0, 0).
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// t is not clamped: Lerp(0, 10, 1.5) gives 15. Pass it through Clamp01 where overshoot is
// unwanted.
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
// Needs lo <= hi. A NaN fails both comparisons and is returned unchanged.
constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

// Rotation as a unit quaternion; Euler angles are degrees applied in the order Z, X, Y.
struct Quat {
  // The scalar part w comes last, in the fields and in the constructor; (0, 0, 0, 1) is no
  // rotation.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  static Quat Euler(Vec3 degrees);
  static Quat AngleAxis(float degrees, Vec3 axis);
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  static constexpr Quat Identity() { return {}; }
  Vec3 EulerAngles() const;
  Quat operator*(const Quat& o) const;
  Vec3 operator*(Vec3 v) const;
  // Negating the vector part inverts a unit quaternion only; other lengths would also need
  // dividing by the squared length.
  Quat Inverse() const { return {-x, -y, -z, w}; }
  // Compares components, not rotations: q and -q turn a vector alike yet are unequal.
  constexpr bool operator==(const Quat&) const = default;
};
Quat Slerp(Quat a, Quat b, float t);

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  // From 0xRRGGBB, opaque.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    // Each byte is scaled to 0..1: 0xFF8000 gives about (1, 0.502, 0). Bits above the low 24 are
    // ignored, so opacity comes only from alpha.
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};
// Blends alpha like the other channels, so White to Clear halfway is (0.5, 0.5, 0.5, 0.5), darker
// as well as fainter. To fade without darkening, blend towards WithAlpha(0) of the same colour.
constexpr Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A half line: camera rays for pointer picking and physics ray casts. direction is unit length.
struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};
  // With a unit direction, distance is a true length; a negative one gives a point behind the
  // origin.
  constexpr Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Column-major 4x4 matrix, as OpenGL expects it.
struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  static Mat4 Identity() { return {}; }
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  static Mat4 Perspective(float fovYDegrees, float aspect, float zNear, float zFar);
  static Mat4 Orthographic(float left, float right, float bottom, float top, float zNear, float zFar);
  static Mat4 LookAt(Vec3 eye, Vec3 target, Vec3 up);
  Mat4 operator*(const Mat4& o) const;
  Vec3 MultiplyPoint(Vec3 p) const;   // with perspective divide
  Vec3 MultiplyVector(Vec3 v) const;  // no translation
  Mat4 Inverse() const;
  // Columns are contiguous, so the translation at (0, 3), (1, 3) and (2, 3) sits in m[12], m[13]
  // and m[14]. Indices are not checked.
  float& at(int row, int col) { return m[col * 4 + row]; }
  float at(int row, int col) const { return m[col * 4 + row]; }
};

}  // namespace engine
