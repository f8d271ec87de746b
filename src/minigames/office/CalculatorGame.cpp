/*
 * Deals a sum with two answer keys and checks the pressed one after a short wait. Init deals and
 * opens input, Press starts the Answer routine, and Answer either finishes the game or restores
 * the sum. canInput is the gate between them: it is closed while an answer is being checked.
 */
#include "minigames/office/CalculatorGame.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "minigames/MiniGameManager.h"
#include "minigames/office/CalculatorKey.h"

// Redraws until the number differs from 0 and from the answer. The upper bound is excluded, so an
// answer of 60 gives 55 to 64 without 60.
int32_t CalculatorGame::NearMiss(engine::Random& random, int32_t answer) {
  int32_t n = 0;
  do n = random.Range(answer - 5, answer + 5);
  while (n == 0 || n == answer);
  return n;
}

// Both keys get a near miss first, then key `b` is overwritten: answer 60 with b = 1 turns {57,
// 63} into {57, 60}. `b` must be 0 or 1.
std::array<int32_t, 2> CalculatorGame::Deal(engine::Random& random, int32_t answer, int32_t b) {
  std::array<int32_t, 2> numbers{NearMiss(random, answer), NearMiss(random, answer)};
  numbers[static_cast<size_t>(b)] = answer;
  return numbers;
}

void CalculatorGame::Init(const MiniGameParam&) {
  SetGameplay(false);
  canInput = false;
  // A check still waiting from an earlier play would otherwise judge against the new sum's state.
  if (IInputKey.IsRunning()) StopRoutine(IInputKey);
  engine::Random& random = engine().random();
  num1 = random.Range(10, 50);
  num2 = random.Range(10, 50);
  answerr = num1 + num2;
  const int32_t b = random.Range(0, 2);
  const std::array<int32_t, 2> numbers = Deal(random, answerr, b);
  for (size_t i = 0; i < input.size() && i < numbers.size(); ++i)
    if (CalculatorKey* key = input[i].Get()) {
      key->game.Reset(this);
      key->Show(numbers[i]);
    }
  ShowSum();
  Begin();
  canInput = true;
  OpenLayers(2);
}

void CalculatorGame::ShowSum() {
  if (engine::ui::Text* label = labelMonitor.Get()) {
    label->text = std::to_string(num1) + " + " + std::to_string(num2);
    label->color = kSum;
  }
}

void CalculatorGame::Press(CalculatorKey& key) {
  if (!Playing() || !canInput) return;
  key.Look(true);
  MiniGameManager* manager = MiniGameManager::Instance();
  // The serial is taken at the press, so the routine can tell after its wait whether the same play
  // is still on.
  const uint64_t play = manager ? manager->playSerial() : 0;
  IInputKey = StartRoutine(Answer(key.inputNumber, play));
}

engine::Routine CalculatorGame::Answer(int32_t number, uint64_t play) {
  canInput = false;
  const bool right = number == answerr;
  if (engine::ui::Text* label = labelMonitor.Get()) {
    label->text = std::to_string(number);
    label->color = right ? kRight : kWrong;
  }
  co_await engine::WaitSeconds{kCheckSeconds};
  MiniGameManager* manager = MiniGameManager::Instance();
  if (!manager || !manager->IsPlaying(play) || !isPlayThis) co_return;
  if (right) {
    ReportProgress(1);
    Finish();
    // Input stays closed after a right answer, so a second press cannot finish the game again.
    co_return;
  }
  ShowSum();
  canInput = true;
}

void CalculatorGame::Update() {
  if (engine::GameObject* labels = canvas.Get())
    if (labels->activeSelf() != isPlayThis) labels->SetActive(isPlayThis);
}
