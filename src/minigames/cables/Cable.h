#pragma once
// One hanging cable: a Verlet rope from this object to `endPoint`, stepped on the physics clock
// and drawn through a line each frame. Its far end follows whatever it is tied to; a tie with a
// body leads by the body's velocity, so the rope does not trail a thrown plug by a step.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/VerletRope.h"
#include "minigames/cables/CableMember.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class Cable : public engine::Component {
 public:
  engine::Ref<engine::Transform> endPoint;
  engine::Color cableMaterial;
  RopeSettings settings;
  int segments = 0;
  engine::Ref<engine::LineRenderer> line;
  engine::VerletRope points;

 protected:
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  engine::Vec3 TieOf(const engine::Transform& tie) const;
};
