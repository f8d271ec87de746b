/*
 * Connects a mini-game component to the manager, the gameplay screen and its set. The singletons
 * are looked up on each call, and a helper does nothing when the one it needs is absent. Begin()
 * raises both flags that Playing() tests, while Finish() lowers only the member's own and leaves
 * the shared one to others.
 */
#include "minigames/MiniGame.h"

#include "economy/GameManager.h"
#include "engine/core/Transform.h"
#include "minigames/B_MiniGame.h"
#include "minigames/MiniGameManager.h"
#include "minigames/UIGameplay.h"
#include "roles/IMusic.h"
#include "roles/ISoundEffects.h"

bool MiniGame::IsGameplay() {
  MiniGameManager* m = MiniGameManager::Instance();
  return m && m->isGameplay;
}

void MiniGame::SetGameplay(bool on) {
  if (MiniGameManager* m = MiniGameManager::Instance()) m->isGameplay = on;
}

void MiniGame::Begin() {
  SetGameplay(true);
  isPlayThis = true;
}

void MiniGame::ReportProgress(float value) {
  if (UIGameplay* screen = UIGameplay::Current()) screen->progressTargetValue = value;
}

void MiniGame::ReportDj(float left, float right) {
  if (UIGameplay* screen = UIGameplay::Current()) {
    screen->progressTargetValueDJLeft = left;
    screen->progressTargetValueDJRight = right;
  }
}

void MiniGame::Finish() {
  // Cleared before the set is told: done afterwards, it would undo a Begin() on this same member
  // reached from inside the call.
  isPlayThis = false;
  if (B_MiniGame* root = set.Get()) root->Finish(id);
}

void MiniGame::SpawnCorrect(engine::Transform& parent, engine::Vec3 localPosition, float scale) {
  if (GameManager* gm = GameManager::Instance()) gm->SpawnVfxCorrect(&parent, localPosition, {scale, scale, scale});
}

void MiniGame::PlaySound(SFX sound) {
  if (sound == SFX::DEFAULT) return;  // a piece without a sound of its own
  if (MiniGameManager* manager = MiniGameManager::Instance()) manager->sound().PlaySFX(sound);
}

void MiniGame::OpenLayers(int32_t count) {
  // Zero or less leaves the music as it is.
  if (count <= 0) return;
  if (MiniGameManager* manager = MiniGameManager::Instance()) manager->music().PlayInstrument(count);
}
