/*
 * Stores the points of a line, guards access by index and hands them out in world space; the
 * component is registered from Awake until its destructor.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

void LineRenderer::Awake() { ComponentRegistry<LineRenderer>::Add(this); }

LineRenderer::~LineRenderer() { ComponentRegistry<LineRenderer>::Remove(this); }

// A negative count empties the line; growing adds points at the end and keeps the existing ones.
void LineRenderer::SetPositionCount(int count) { points_.resize(static_cast<size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 p) {
  if (index >= 0 && index < positionCount()) points_[static_cast<size_t>(index)] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
  return index >= 0 && index < positionCount() ? points_[static_cast<size_t>(index)] : Vec3{};
}

// Returns a copy either way, so changing the result leaves the line as it was.
std::vector<Vec3> LineRenderer::WorldPoints() const {
  if (useWorldSpace) return points_;
  Mat4 toWorld = transform().localToWorld();
  std::vector<Vec3> out;
  out.reserve(points_.size());
  for (Vec3 p : points_) out.push_back(toWorld.MultiplyPoint(p));
  return out;
}

}  // namespace engine
