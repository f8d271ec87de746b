/*
 * Launches particles from the object's position and moves them each frame until their lifetime
 * ends. Emit adds to the particles already alive, Update passes the frame's game time to Simulate,
 * and ColorAt works out the faded colour from a particle's age. Each burst owns a generator seeded
 * from one shared sequence.
 */
#include "engine/render/ParticleBurst.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/render/ComponentRegistry.h"

namespace engine {

namespace {

// A point on the unit sphere, uniformly.
Vec3 RandomDirection(std::minstd_rand& random) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  // Points of the cube outside the unit ball are rejected, since scaling them would crowd
  // directions towards the corners; near-zero ones go because their length is a poor divisor.
  for (;;) {
    Vec3 v{unit(random), unit(random), unit(random)};
    float l = v.Length();
    if (l > 1e-3f && l <= 1) return v / l;
  }
}

uint32_t NextSeed() {
  static uint32_t seed = 0x9E3779B9u;
  seed = seed * 1664525u + 1013904223u;
  return seed | 1u;
}

}  // namespace

ParticleBurst::ParticleBurst() : random_(NextSeed()) {}

void ParticleBurst::Awake() { ComponentRegistry<ParticleBurst>::Add(this); }

ParticleBurst::~ParticleBurst() { ComponentRegistry<ParticleBurst>::Remove(this); }

void ParticleBurst::OnEnable() {
  if (emitOnEnable) Emit();
}

void ParticleBurst::Update() { Simulate(engine().time().deltaTime); }

void ParticleBurst::Emit(int n) {
  std::uniform_real_distribution<float> fraction(0.0f, 1.0f);
  Vec3 origin = transform().position();
  for (int i = 0; i < n; ++i) {
    Particle p;
    p.position = origin;
    p.velocity = RandomDirection(random_) * (speed * (0.5f + 0.5f * fraction(random_)));
    // The lower bound keeps the lifetime above zero, as ColorAt divides by it.
    p.lifetime = std::max(1e-3f, lifetime * (0.7f + 0.3f * fraction(random_)));
    particles_.push_back(p);
  }
}

void ParticleBurst::Simulate(float seconds) {
  if (seconds <= 0) return;
  for (Particle& p : particles_) {
    // Velocity changes first and the position uses the new one: from rest, 0.1 s of the default
    // gravity gives -0.981 and a drop of 0.0981.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
    p.age += seconds;
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                  [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
}

Color ParticleBurst::ColorAt(const Particle& p) const {
  if (!fadeOut) return color;
  // Halfway through its life a particle has half the colour's alpha.
  return color.WithAlpha(color.a * Clamp01(1.0f - p.age / p.lifetime));
}

}  // namespace engine
