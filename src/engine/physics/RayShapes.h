#pragma once
// Exact ray tests against the collider shapes, each centred at the origin of its own frame.
// `d` is a unit direction; distances are along it. A ray that starts inside a shape (or on its
// surface) misses it, so a ray cast from within an object sees past it.
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

bool RayBox(Vec3 o, Vec3 d, Vec3 half, ShapeHit& hit);
bool RaySphere(Vec3 o, Vec3 d, float radius, ShapeHit& hit);
// Capsule and cylinder stand along local axis `axis` (0 x, 1 y, 2 z).
bool RayCapsule(Vec3 o, Vec3 d, int axis, float radius, float halfSegment, ShapeHit& hit);
bool RayCylinder(Vec3 o, Vec3 d, int axis, float radius, float halfHeight, ShapeHit& hit);
// Rectangle in the XZ plane facing +Y, seen from the front only.
bool RayPlane(Vec3 o, Vec3 d, Vec2 half, ShapeHit& hit);

}  // namespace engine
