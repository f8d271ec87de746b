#pragma once
// The telephone, the one sequence mini-game that does not check as it goes: digits are taken
// freely (a ninth starts a new number), each key clicks in one of two alternating sounds, and
// only the call key compares the number with the one shown.
#include <cstdint>

#include "minigames/sequence/SequenceGame.h"

class PhoneGame : public SequenceGame {
 public:
  static constexpr int32_t kDialKey = 10;
  static constexpr float kProgressPerDigit = 0.125f;

  bool isDial1 = false;  // which click sounds next

  void ResetOrder() override;
  void InputKey(int32_t key) override;
  void Release(SequencePiece& piece) override;
  // A full number equal to the one shown is through; anything else, a short number included,
  // is a wrong number and clears the entry.
  void Dial();

 private:
  void Click();
  void EnterDigit(int32_t digit);
};
