/*
 * Simulates a rope as a chain of particles. Each pass moves the free particles by Verlet
 * integration, puts the bound ones on their ties, then repeatedly pulls neighbours towards the
 * rest length. Build comes first, since stepping or moving a tie does nothing on an empty rope. A
 * moved tie takes effect at the next integration.
 */
#include "engine/physics/VerletRope.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Closer than this two particles have no usable direction between them.
constexpr float kCoincident = 1e-6f;
}  // namespace

int VerletRope::SegmentsFor(int totalSegments, float length, float segmentsPerUnit) {
  if (totalSegments > 0) return totalSegments;
  // A length of 2.6 at 4 segments per unit gives 10.4, rounded up to 11.
  const float wanted = std::ceil(length * segmentsPerUnit);
  if (!(wanted >= 1)) return 1;  // also catches NaN
  // The cap comes before the cast because converting a float too large for int is undefined.
  return wanted > 10000 ? 10000 : static_cast<int>(wanted);
}

void VerletRope::Build(Vec3 start, Vec3 end, float length, int segments) {
  segments = std::max(segments, 1);
  length = std::isfinite(length) && length > 0 ? length : 0;
  restLength_ = length / static_cast<float>(segments);
  Vec3 direction = (end - start).Normalized();
  if (direction.Length() == 0) direction = {0, -1, 0};
  particles_.assign(static_cast<size_t>(segments) + 1, RopeParticle{});
  ties_.assign(particles_.size(), Vec3{});
  for (int i = 0; i <= segments; ++i) {
    const Vec3 at = start + direction * (restLength_ * static_cast<float>(i));
    particles_[static_cast<size_t>(i)].Bind(at);
    particles_[static_cast<size_t>(i)].UnBind();
    ties_[static_cast<size_t>(i)] = at;
  }
  // The ends are bound after the loop has released every particle. The last one sits at end even
  // if the length differs from the span; the constraint passes then spread the difference.
  particles_.front().Bind(start);
  particles_.back().Bind(end);
  ties_.front() = start;
  ties_.back() = end;
}

void VerletRope::MoveBound(int index, Vec3 at) {
  if (index < 0 || index >= static_cast<int>(ties_.size())) return;
  ties_[static_cast<size_t>(index)] = at;
}

void VerletRope::Step(Vec3 gravity, float dt, int verletIterations, int solverIterations) {
  if (particles_.empty() || !(dt > 0)) return;
  // Verlet integration works in displacements: 9.81 at a dt of 0.02 becomes about 0.0039 per pass.
  const Vec3 g = gravity * (dt * dt);
  for (int v = 0; v < verletIterations; ++v) {
    Integrate(g);
    for (int s = 0; s < solverIterations; ++s) Constrain();
  }
}

void VerletRope::Integrate(Vec3 gravityDisplacement) {
  for (size_t i = 0; i < particles_.size(); ++i) {
    RopeParticle& p = particles_[i];
    if (p.IsFree()) p.UpdateVerlet(gravityDisplacement);
    else p.UpdatePosition(ties_[i]);
  }
}

void VerletRope::Constrain() {
  // Correcting one pair disturbs the pair before it, so a single sweep only approaches the rest
  // length and Step repeats it.
  for (size_t i = 0; i + 1 < particles_.size(); ++i) {
    RopeParticle& a = particles_[i];
    RopeParticle& b = particles_[i + 1];
    if (a.IsBound() && b.IsBound()) continue;
    const Vec3 delta = b.Position() - a.Position();
    const float d = delta.Length();
    if (!(d > kCoincident)) continue;
    // With a rest length of 1 and a distance of 1.5, k is 1/3 and delta * k is 0.5 long: two free
    // particles move 0.25 each, a lone free one the full 0.5. A negative k pushes them apart.
    const float k = (d - restLength_) / d;
    if (a.IsFree() && b.IsFree()) {
      a.SetPosition(a.Position() + delta * (k / 2));
      b.SetPosition(b.Position() - delta * (k / 2));
    } else if (a.IsFree()) {
      a.SetPosition(a.Position() + delta * k);
    } else {
      b.SetPosition(b.Position() - delta * k);
    }
  }
}

std::vector<Vec3> VerletRope::Points() const {
  std::vector<Vec3> out;
  out.reserve(particles_.size());
  for (const RopeParticle& p : particles_) out.push_back(p.Position());
  return out;
}

float VerletRope::CurrentLength() const {
  float sum = 0;
  for (size_t i = 0; i + 1 < particles_.size(); ++i) sum += (particles_[i + 1].Position() - particles_[i].Position()).Length();
  return sum;
}

}  // namespace engine
