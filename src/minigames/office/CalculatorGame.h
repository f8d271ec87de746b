#pragma once
// The calculator: the monitor shows a sum of two numbers of 10..49 and the two keys offer the
// answer and a near miss. A press shows the number on the monitor (green when right, red when
// not) for a second; right goes on to the boards, wrong shows the sum again for another try.
// The check runs on the set and acts only while its set is the one being played, so leaving
// during it changes nothing.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "minigames/MiniGame.h"

class CalculatorKey;
namespace engine {
class Random;
}

class CalculatorGame : public MiniGame {
 public:
  static constexpr float kCheckSeconds = 1.0f;
  static constexpr engine::Color kRight = engine::Color::Hex(0x7CF0A0);
  static constexpr engine::Color kWrong = engine::Color::Hex(0xFF7A7A);
  static constexpr engine::Color kSum = engine::Color::Hex(0xFFFFFF);

  int32_t num1 = 0, num2 = 0, answerr = 0;
  engine::Ref<engine::ui::Text> labelMonitor;
  std::vector<engine::Ref<CalculatorKey>> input;  // the two answer keys
  bool canInput = false;
  engine::RoutineHandle IInputKey;
  engine::Ref<engine::GameObject> canvas;  // the monitor's and the keys' labels

  void Init(const MiniGameParam& param) override;
  // From a key: while the player may answer, checks its number.
  void Press(CalculatorKey& key);

  // The two keys' numbers: near misses of `answer` (never 0, never the answer), then the answer
  // on key `b`.
  static std::array<int32_t, 2> Deal(engine::Random& random, int32_t answer, int32_t b);
  static int32_t NearMiss(engine::Random& random, int32_t answer);

 protected:
  // The labels show only while this member is played: the set's canvases all cover the window.
  void Update() override;

 private:
  engine::Routine Answer(int32_t number, uint64_t play);
  void ShowSum();
};
