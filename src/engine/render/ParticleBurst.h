#pragma once
// Small one-shot bursts (sparkles, confetti, dust): Emit() throws `count` particles out of the
// object's position in random directions; they fall with gravity, fade and vanish after their
// lifetime. Simulated on the CPU in game time, drawn as camera-facing squares. Cosmetic: it
// has its own random generator so bursts never shift the game's random sequence.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Particle {
  Vec3 position;
  Vec3 velocity;
  float age = 0;
  float lifetime = 1;
};

class ParticleBurst : public Component {
 public:
  ParticleBurst();
  ~ParticleBurst() override;

  int count = 16;
  float speed = 3;             // world units per second at launch (each particle 50..100 %)
  float lifetime = 0.8f;       // seconds (each particle 70..100 %)
  float size = 0.12f;          // edge of a particle square, world units
  Color color = Color::Hex(0xFFD36E);
  bool fadeOut = true;         // alpha falls to 0 over the lifetime
  Vec3 gravity{0, -9.81f, 0};
  bool emitOnEnable = false;

  void Emit() { Emit(count); }
  void Emit(int n);
  void Clear() { particles_.clear(); }
  // Advances the particles by `seconds` (Update does this with the frame's game time).
  void Simulate(float seconds);

  const std::vector<Particle>& particles() const { return particles_; }
  int aliveCount() const { return static_cast<int>(particles_.size()); }
  Color ColorAt(const Particle& p) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::vector<Particle> particles_;
  std::minstd_rand random_;
};

}  // namespace engine
