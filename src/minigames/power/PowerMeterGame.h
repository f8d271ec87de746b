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
namespace engine::ui {
class Animator;
}

// What the band's camera tour reaches through the guitar: the four focus operations.
class BandFocus {
 public:
  virtual ~BandFocus() = default;
  virtual void FocusOnDrum() = 0;
  virtual void FocusOnGuitar() = 0;
  virtual void FocusOnPiano() = 0;
  virtual void FocusOnVocal() = 0;
};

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
  // The guitar (31) only: the canvas the band's buttons stand on, the set camera's animator
  // and the band itself, whose focus operations the camera tour calls through the relays below.
  engine::Ref<engine::GameObject> mini31canvas;
  engine::Ref<engine::ui::Animator> camAnim;
  engine::Ref<MiniGame> mini36;

  void Init(const MiniGameParam& param) override;
  void UpdateTarget(float power) { currentPower += power; }
  // From the pieces.
  void Hit(PowerPiece& piece);
  void Release(PowerPiece& piece);

  // The camera stops its tour for any hand-over; arriving at the band (target 1), it may tour
  // again and the band's buttons show.
  void BeforeHandOver(int32_t index) override;
  void AfterHandOverShown(int32_t index) override;
  static constexpr int32_t kToBand = 1;
  void FocusOnDrum() { Relay(&BandFocus::FocusOnDrum); }
  void FocusOnGuitar() { Relay(&BandFocus::FocusOnGuitar); }
  void FocusOnPiano() { Relay(&BandFocus::FocusOnPiano); }
  void FocusOnVocal() { Relay(&BandFocus::FocusOnVocal); }

 protected:
  void Update() override;

 private:
  void PrepareSounds();
  void PlayLoop(engine::AudioSource& loop, engine::Random& random);
  void PlayHitSound(const PowerPiece& piece);
  void Complete();
  void Relay(void (BandFocus::*focus)());
};
