/*
 * Recounts the sum from the fader positions each frame and compares it with the target drawn in
 * Init. The check does not wait for a release, so a drag completes the game once a frame finds the
 * exact sum. Init has to size currentPoin first, since Update walks it alongside the faders.
 */
#include "minigames/faders/PointsGame.h"

#include <cmath>

#include "audio/SFX.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "minigames/Cat.h"
#include "screens/UIManager.h"

int32_t PointsGame::Points(float z, int32_t previous) {
  if (z > 0) return previous;
  if (z <= -1) return 20;
  // A whole step counts from its own edge: -0.1 is already 2, in spite of float rounding.
  const int32_t steps = static_cast<int32_t>(std::floor(-z * 10 + 1e-4f));
  // At -0.37 three whole steps give 6.
  return 2 * steps;
}

void PointsGame::Init(const MiniGameParam& param) {
  (void)param;
  SetGameplay(false);
  // One of 60, 70, 80, 90 or 100: even, as the points are, and 100 is five faders at the bottom.
  targetPoin = 60 + 10 * engine().random().Range(0, 5);
  currentPoint = 0;
  currentPoin.assign(sliders.size(), 0);
  for (auto& ref : sliders) {
    Fader* f = ref.Get();
    if (!f) continue;
    f->game.Reset(this);
    f->target = static_cast<float>(targetPoin);
    f->SetZ(0);
    f->ShowHand(false);
  }
  if (labelPoin) labelPoin->SetText(Cat("0/", targetPoin));
  if (board) board->SetActive(true);
  Begin();
}

void PointsGame::Pressed(Fader& fader) {
  (void)fader;
  UIManager::PlaySfx(SFX::ACCEPT);
}

void PointsGame::Update() {
  if (!Playing()) return;
  currentPoint = 0;
  for (size_t i = 0; i < sliders.size() && i < currentPoin.size(); ++i) {
    if (sliders[i]) currentPoin[i] = Points(sliders[i]->z(), currentPoin[i]);
    currentPoint += currentPoin[i];
  }
  if (labelPoin) labelPoin->SetText(Cat(currentPoint, "/", targetPoin));
  ReportProgress(targetPoin > 0 ? static_cast<float>(currentPoint) / static_cast<float>(targetPoin) : 0);
  if (currentPoint == targetPoin) {
    if (board) board->SetActive(false);
    Finish();
  }
}
