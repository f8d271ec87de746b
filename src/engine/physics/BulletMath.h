/*
 * Copies vectors and quaternions component by component, without changing axes or units, and adds
 * small helpers for sizing shapes.
 */
#pragma once
// Conversions between engine values and Bullet's (inside the physics module only).
#include <LinearMath/btQuaternion.h>
#include <LinearMath/btTransform.h>
#include <LinearMath/btVector3.h>

#include "engine/core/Math.h"

namespace engine {

inline btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }
// btTransform takes the rotation first, the reverse of this function's parameters.
inline btTransform ToBt(Vec3 position, Quat rotation) { return btTransform(ToBt(rotation), ToBt(position)); }

inline Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
inline float MaxComponent(Vec3 v) { return std::fmax(v.x, std::fmax(v.y, v.z)); }
// Compares signed values: (-3, 1, 2) gives -3, so apply Abs first when magnitudes matter.
inline float MinComponent(Vec3 v) { return std::fmin(v.x, std::fmin(v.y, v.z)); }

}  // namespace engine
