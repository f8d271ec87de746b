#pragma once
// The power meter: every hit adds the piece's power, power drains at 0.1 a second and never
// goes below 0, and the first frame that finds it at the target finishes the mini-game. Nothing
// fails. Which instrument it is, and how it sounds, is its row of the member table.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "minigames/MiniGame.h"
#include "minigames/power/PowerMember.h"

class Metronom;
namespace engine {
class Random;
}
class PowerPiece;

class PowerMeterGame : public MiniGame {
 public:
  static constexpr float kDrainPerSecond = 0.1f;

  const PowerMember* member = nullptr;
  float targetPower = 0;
  float currentPower = 0;
  std::vector<engine::Ref<PowerPiece>> pieces;
  std::vector<engine::Ref<engine::Transform>> vfxPosition;  // one anchor per piece
  engine::Ref<Metronom> metronom;
  engine::Ref<engine::AudioSource> music;

  void Init(const MiniGameParam& param) override;
  void UpdateTarget(float power) { currentPower += power; }
  // From the pieces.
  void Hit(PowerPiece& piece);
  void Release(PowerPiece& piece);

 protected:
  void Update() override;

 private:
  void PrepareSounds();
  void PlayLoop(engine::AudioSource& loop, engine::Random& random);
  void PlayHitSound(const PowerPiece& piece);
  void Complete();
};
