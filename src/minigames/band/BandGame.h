#pragma once
// Listening to the band: the four layers of the song play on four sources of the set, each
// through its own low-pass filter, and the player taps one button per musician. The first tap
// sends the camera on its tour over the stage, which plays once through whatever is tapped
// after; at each musician the tour focuses that layer (the other three sink to 3000 Hz one
// after the other, then the chosen one opens to 4000 Hz or more, 200 Hz a physics step). With
// every button tapped the sources stop and the set goes on through the guitar. The buttons
// stand on the guitar's extra canvas and the tour plays on the set camera's animator, both the
// guitar's (31); the band reaches them through it. The studio's playlist is held silent while
// the band plays and comes back when it stops or the set goes.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "minigames/MiniGame.h"
#include "minigames/PlaylistHold.h"
#include "minigames/band/BandMember.h"
#include "minigames/power/PowerMeterGame.h"

class BandGame : public MiniGame, public BandFocus {
 public:
  static constexpr float kStepHz = 200;
  static constexpr float kLowered = 3000;  // the others sink to here
  static constexpr float kOpen = 4000;     // the chosen one rises to at least here
  static constexpr const char* kCameraTour = "minigame36_cam";

  const BandMember* member = nullptr;
  // By layer: drum, guitar, piano, vocal.
  std::array<engine::Ref<engine::AudioSource>, kBandLayers> sources;
  std::array<engine::Ref<engine::LowPassFilter>, kBandLayers> lowPass;
  std::vector<engine::Ref<engine::ui::Button>> buttons;
  int32_t currentInput = 0;
  int32_t targetInput = 0;
  engine::Ref<engine::ui::Animator> animator;  // the set camera's
  engine::Ref<PowerMeterGame> mini31;
  std::array<engine::RoutineHandle, kBandLayers> focus;  // IFocusOnDrum ... IFocusOnVocal

  void Init(const MiniGameParam& param) override;
  // A button's click.
  void DisableButton(size_t index);

  void FocusOnDrum() override { Focus(BandLayer::Drum); }
  void FocusOnGuitar() override { Focus(BandLayer::Guitar); }
  void FocusOnPiano() override { Focus(BandLayer::Piano); }
  void FocusOnVocal() override { Focus(BandLayer::Vocal); }
  // The other three layers, in the order the focus on `chosen` lowers them.
  static const std::array<BandLayer, 3>& OthersFor(BandLayer chosen);
  float Cutoff(BandLayer layer) const;

 protected:
  void OnDisable() override;

 private:
  void ReachGuitar();
  void BuildButtons(engine::GameObject& canvas);
  void AddTour(engine::ui::Animator& camera);
  void PlaySources();
  void StopSources();
  void StartTour();
  void UpdateInput();
  void Focus(BandLayer chosen);
  engine::Routine FocusRoutine(BandLayer chosen);
  void SetCutoff(BandLayer layer, float hz);
  PlaylistHold playlist_;
};
