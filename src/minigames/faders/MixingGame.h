#pragma once
// Five mixing faders set one after another onto their marks. The desk plays the four layers of
// the studio's current song on its own sources, each behind a low-pass that the fader of its
// layer opens as it comes down; a fader let go on its mark locks and frees the next one. The
// studio's playlist is muted meanwhile and gets its mute back when the set is put away.
#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "minigames/PlaylistHold.h"
#include "minigames/faders/FaderBoard.h"

class MixingGame : public FaderBoard {
 public:
  static constexpr int kLayers = 4;  // drum, guitar, piano, vocal; the fifth fader has none
  static constexpr float kOpenCutoff = 5000;
  static constexpr float kWindow = 0.1f;

  std::array<engine::Ref<engine::AudioSource>, kLayers> sources;
  std::array<engine::Ref<engine::LowPassFilter>, kLayers> lowPass;
  engine::Color correctMaterial;
  engine::Color wrongMaterial;
  std::vector<float> target;
  std::vector<engine::Ref<engine::Transform>> marks;  // by fader: the window drawn on its rail

  // The mark's window: (target - 0.1, target] below zero, [target, target + 0.1) otherwise.
  static bool InWindow(float z, float target);

  void Init(const MiniGameParam& param) override;
  bool TakesDrag() const override { return Playing(); }
  void Released(Fader& fader) override;
  int CorrectCount() const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void StartLayers();
  void UpdateIsCorrect();
  void NextSlider();
  PlaylistHold playlist_;
};
