/*
 * Saves the clock's speed and the sound's pause state, stops both, and later restores them.
 */
#include "kit/ads/GamePause.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "kit/ads/IronSourceService.h"
#include "kit/core/Bootstrap.h"

bool GamePause::PauseGameSound() {
  auto* network = Bootstrap::GetService<IronSourceService>();
  // Without the service or its settings, the answer is to pause.
  return !network || !network->configuration || network->configuration->pauseGameSound;
}

void GamePause::Pause(engine::Engine& engine) {
  // A second Pause would save the stopped clock's 0 as the speed to restore.
  if (paused_ || !PauseGameSound()) return;
  gameTimeScale_ = engine.time().timeScale;
  auto* audio = engine.Get<engine::AudioSystem>();
  soundPause_ = audio && audio->paused();
  engine.time().timeScale = 0;
  if (audio) audio->SetPaused(true);
  paused_ = true;
}

void GamePause::Resume(engine::Engine& engine) {
  if (!paused_ || !PauseGameSound()) return;
  engine.time().timeScale = gameTimeScale_;
  if (auto* audio = engine.Get<engine::AudioSystem>()) audio->SetPaused(soundPause_);
  paused_ = false;
}
