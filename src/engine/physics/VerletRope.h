#pragma once
// A rope of particles joined by distance constraints, moved by Verlet integration: each particle
// keeps its last position, so its velocity is what it moved in the last step and nothing has
// to be integrated twice. Bound particles follow whatever they are tied to (the owner says
// where that is each step); free ones fall and are pulled back to their neighbours.
//
// Stable by construction: a constraint only ever moves particles towards their rest distance,
// a pair closer than a hair is left alone (no direction to push along), and a rope always has
// at least one segment, so no step divides by a zero length.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class RopeParticle {
 public:
  Vec3 Position() const { return position_; }
  void SetPosition(Vec3 p) { position_ = p; }
  Vec3 Velocity() const { return position_ - oldPosition_; }
  // Free: carries on by its velocity plus gravity's displacement for the step.
  void UpdateVerlet(Vec3 gravityDisplacement) { UpdatePosition(position_ + Velocity() + gravityDisplacement); }
  void UpdatePosition(Vec3 p) {
    oldPosition_ = position_;
    position_ = p;
  }
  // Tied at `at`, at rest there.
  void Bind(Vec3 at) {
    bound_ = true;
    position_ = oldPosition_ = at;
  }
  void UnBind() { bound_ = false; }
  bool IsBound() const { return bound_; }
  bool IsFree() const { return !bound_; }

 private:
  Vec3 position_;
  Vec3 oldPosition_;
  bool bound_ = false;
};

class VerletRope {
 public:
  // `totalSegments` when positive, else ceil(length × perUnit); never below one.
  static int SegmentsFor(int totalSegments, float length, float segmentsPerUnit);

  // A straight rope of `segments` + 1 particles from `start` towards `end`, each segment
  // length / segments long. Coincident ends lay it straight down. The first and last particles
  // start bound to `start` and `end`.
  void Build(Vec3 start, Vec3 end, float length, int segments);

  // Where a bound particle's tie is for the next step (ignored for free or missing particles).
  void MoveBound(int index, Vec3 at);
  // `verletIterations` times: integrate (free particles fall, bound ones go to their tie), then
  // satisfy the constraints `solverIterations` times.
  void Step(Vec3 gravity, float dt, int verletIterations = 1, int solverIterations = 1);

  int segments() const { return static_cast<int>(particles_.size()) - 1; }
  float restLength() const { return restLength_; }
  std::vector<RopeParticle>& particles() { return particles_; }
  const std::vector<RopeParticle>& particles() const { return particles_; }
  std::vector<Vec3> Points() const;
  // Sum of the segments' lengths now.
  float CurrentLength() const;

 private:
  void Integrate(Vec3 gravityDisplacement);
  void Constrain();

  std::vector<RopeParticle> particles_;
  std::vector<Vec3> ties_;  // per particle: where a bound one goes next
  float restLength_ = 0;
};

}  // namespace engine
