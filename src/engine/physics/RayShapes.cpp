/*
 * Intersects a unit ray with boxes, round shapes and a one-sided rectangle, and reports only the
 * point where it enters. Capsules and cylinders are put together from candidate surfaces: a miss
 * is an infinite distance, so the nearest candidate wins by plain comparison. The hit is written
 * only on success, so a miss leaves the caller's value untouched.
 */
#include "engine/physics/RayShapes.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

constexpr float kEpsilon = 1e-8f;
constexpr float kNone = std::numeric_limits<float>::infinity();

float& At(Vec3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Capsules and cylinders are solved standing on Y; the axis swap is its own inverse.
Vec3 AxisToY(Vec3 v, int axis) {
  if (axis == 0) return {v.y, v.x, v.z};
  if (axis == 2) return {v.x, v.z, v.y};
  return v;
}

// 0..1 across a face from -half to +half; a flat box has nothing to spread over.
float Across(float coordinate, float half) { return half > 0 ? Clamp01(0.5f + coordinate / (2 * half)) : 0.5f; }

// Multiplying by the side mirrors one coordinate between opposite faces: with half.z = 2 and z =
// 1, the +X face gives u = 0.75 and the -X face 0.25.
Vec2 BoxFaceUv(Vec3 p, Vec3 half, int axis, float side) {
  switch (axis) {
    case 0: return {Across(side * p.z, half.z), Across(p.y, half.y)};
    case 1: return {Across(p.x, half.x), Across(side * p.z, half.z)};
    default: return {Across(-side * p.x, half.x), Across(p.y, half.y)};
  }
}

// Entry distance of the ray into a sphere at `c`, or kNone.
float SphereEntry(Vec3 o, Vec3 d, Vec3 c, float r) {
  // A unit direction reduces the quadratic to t^2 + 2bt + q = 0. From (0, 0, -3) along +Z at a
  // unit sphere, b = -3 and q = 8, so disc = 1 and t = 2.
  Vec3 m = o - c;
  float b = Dot(m, d);
  float q = Dot(m, m) - r * r;
  if (q > 0 && b > 0) return kNone;
  float disc = b * b - q;
  if (disc < 0) return kNone;
  float t = -b - std::sqrt(disc);
  return t >= 0 ? t : kNone;
}

// Entry distance into the infinite cylinder x^2 + z^2 = r^2, or kNone.
float SideEntry(Vec3 o, Vec3 d, float r) {
  float a = d.x * d.x + d.z * d.z;
  // A ray parallel to the axis never crosses the side; only the ends can stop it, and dividing by
  // a would blow up.
  if (a < kEpsilon) return kNone;
  float b = o.x * d.x + o.z * d.z;
  float c = o.x * o.x + o.z * o.z - r * r;
  float disc = b * b - a * c;
  if (disc < 0) return kNone;
  float t = (-b - std::sqrt(disc)) / a;
  return t >= 0 ? t : kNone;
}

bool Finish(float t, Vec3 normal, ShapeHit& hit) {
  if (t == kNone) return false;
  hit.distance = t;
  hit.normal = normal.Normalized();
  hit.uv = {};
  return true;
}

}  // namespace

bool RayBox(Vec3 o, Vec3 d, Vec3 half, ShapeHit& hit) {
  float tNear = -kNone, tFar = kNone;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    float oi = At(o, i), di = At(d, i), hi = At(half, i);
    // Parallel to this pair of faces, the ray is either outside them for good or not limited by
    // them at all.
    if (std::fabs(di) < kEpsilon) {
      if (oi < -hi || oi > hi) return false;
      continue;
    }
    float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box only once it has entered all three slabs, so the latest entry
    // gives both the distance and the face.
    if (t1 > tNear) { tNear = t1; axis = i; }
    tFar = std::fmin(tFar, t2);
  }
  // Leaving one slab before entering another is a miss; an entry at or behind the origin means it
  // starts inside, on the surface or past the box.
  if (axis < 0 || tNear > tFar || tNear <= 0) return false;
  float side = At(d, axis) > 0 ? -1.0f : 1.0f;  // the face the ray enters through
  Vec3 normal;
  At(normal, axis) = side;
  hit.distance = tNear;
  hit.normal = normal;
  hit.uv = BoxFaceUv(o + d * tNear, half, axis, side);
  return true;
}

bool RaySphere(Vec3 o, Vec3 d, float radius, ShapeHit& hit) {
  if (Dot(o, o) <= radius * radius) return false;
  float t = SphereEntry(o, d, {}, radius);
  return Finish(t, t == kNone ? Vec3{} : o + d * t, hit);
}

bool RayCapsule(Vec3 o, Vec3 d, int axis, float radius, float halfSegment, ShapeHit& hit) {
  o = AxisToY(o, axis);
  d = AxisToY(d, axis);
  // The closest point on the core segment decides whether the origin lies within the capsule.
  Vec3 nearest{0, Clamp(o.y, -halfSegment, halfSegment), 0};
  Vec3 fromAxis = o - nearest;
  if (Dot(fromAxis, fromAxis) <= radius * radius) return false;
  float best = kNone;
  Vec3 normal;
  float side = SideEntry(o, d, radius);
  if (side != kNone && std::fabs(o.y + d.y * side) <= halfSegment) {
    best = side;
    Vec3 p = o + d * side;
    normal = {p.x, 0, p.z};
  }
  for (float end : {halfSegment, -halfSegment}) {
    Vec3 c{0, end, 0};
    float t = SphereEntry(o, d, c, radius);
    // Only the outer half of each end sphere belongs to the capsule. Multiplying by end lets one
    // test serve both: for end = -2, y = -2.5 gives 5 >= 4 and passes, y = -1 gives 2 and fails.
    if (t < best && (o.y + d.y * t) * end >= end * end) {
      best = t;
      normal = o + d * t - c;
    }
  }
  return Finish(best, AxisToY(normal, axis), hit);
}

bool RayCylinder(Vec3 o, Vec3 d, int axis, float radius, float halfHeight, ShapeHit& hit) {
  o = AxisToY(o, axis);
  d = AxisToY(d, axis);
  if (std::fabs(o.y) <= halfHeight && o.x * o.x + o.z * o.z <= radius * radius) return false;
  float best = kNone;
  Vec3 normal;
  float side = SideEntry(o, d, radius);
  if (side != kNone && std::fabs(o.y + d.y * side) <= halfHeight) {
    best = side;
    Vec3 p = o + d * side;
    normal = {p.x, 0, p.z};
  }
  for (float cap : {halfHeight, -halfHeight}) {
    if (std::fabs(d.y) < kEpsilon || o.y * cap <= cap * cap) continue;  // not outside this cap
    float t = (cap - o.y) / d.y;
    Vec3 p = o + d * t;
    if (t >= 0 && t < best && p.x * p.x + p.z * p.z <= radius * radius) {
      best = t;
      normal = {0, cap > 0 ? 1.0f : -1.0f, 0};
    }
  }
  return Finish(best, AxisToY(normal, axis), hit);
}

bool RayPlane(Vec3 o, Vec3 d, Vec2 half, ShapeHit& hit) {
  // Requiring a descending ray from above also keeps d.y away from zero for the division.
  if (o.y <= 0 || d.y >= 0) return false;
  float t = -o.y / d.y;
  Vec3 p = o + d * t;
  if (std::fabs(p.x) > half.x || std::fabs(p.z) > half.y) return false;
  hit.distance = t;
  hit.normal = {0, 1, 0};
  hit.uv = {Across(p.x, half.x), Across(p.z, half.y)};
  return true;
}

}  // namespace engine
