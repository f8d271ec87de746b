#pragma once
// Two turntables: each record is held until it sits at its target angle. Each side plays its own
// clip behind its own low-pass, opened as far as the record has come, and sounds only while
// held; the gameplay screen's two deck bars follow the records.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGame.h"

class Record;

class TurntableGame : public MiniGame {
 public:
  static constexpr float kOpenCutoff = 5000;

  engine::Ref<engine::LowPassFilter> lowPassLeft, lowPassRight;
  std::shared_ptr<engine::AudioClip> clipLeft, clipRight;
  engine::Ref<engine::AudioSource> audioSourceLeft, audioSourceRight;
  std::array<engine::Ref<Record>, 2> disc;
  std::array<int32_t, 2> targetRot{};
  std::array<engine::Ref<engine::Transform>, 2> targetMark;  // the plinth's arrow, turned to the target

  void Init(const MiniGameParam& param) override;
  bool TakesInput() const { return IsGameplay(); }
  // The side's share of its target, 1 once correct.
  float Ratio(int side) const;

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void StartSide(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
  void UpdateSide(int side, engine::LowPassFilter* filter, engine::AudioSource* source);
};
