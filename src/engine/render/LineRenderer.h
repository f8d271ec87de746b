#pragma once
// A polyline drawn as a flat ribbon that always faces the camera (ropes, cables). Points are
// in world space unless useWorldSpace is off, then in the object's local space.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class LineRenderer : public Component {
 public:
  ~LineRenderer() override;

  float width = 0.1f;  // world units
  Color color = Color::Hex(0x5A4A5A);
  bool useWorldSpace = true;

  int positionCount() const { return static_cast<int>(points_.size()); }
  void SetPositionCount(int count);
  void SetPosition(int index, Vec3 p);  // out of range: ignored
  Vec3 GetPosition(int index) const;
  void SetPositions(std::vector<Vec3> points) { points_ = std::move(points); }
  // The points in world space.
  std::vector<Vec3> WorldPoints() const;

 protected:
  void Awake() override;

 private:
  std::vector<Vec3> points_;
};

}  // namespace engine
