/*
 * Loads the click loops by number and, on start, plays one of them endlessly with the mute state
 * taken from the game's music setting.
 */
#include "audio/Metronom.h"

#include <string>

#include "audio/AudioResources.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

std::vector<Metronom::Clip> Metronom::ShippedClips() {
  std::vector<Clip> loops;
  // A loop that cannot be loaded stays in the list as null, so the others keep their index and
  // slot 0 keeps its special meaning in Start.
  for (int i = 0; i < kShippedLoops; ++i) loops.push_back(AudioResources::LoadNow("Audio/Metronom/Metronom" + std::to_string(i)));
  return loops;
}

void Metronom::Start() {
  engine::AudioSource* player = source.Get();
  if (!player || clip.empty()) {
    engine::Log::Warning("Metronom: no player or no click loops; the metronome stays silent");
    return;
  }
  // The result indexes clip directly, so the upper bound has to be exclusive: three loops allow 0,
  // 1 or 2.
  const int index = engine().random().Range(0, static_cast<int>(clip.size()));
  player->SetClip(clip[static_cast<std::size_t>(index)]);
  player->SetLoop(true);
  if (index == 0 && animator) animator->Play(kDoubleState);
  player->Play();
  const GameManager* gm = GameManager::Instance();
  // The setting is read once per start; without a GameManager the click is audible.
  player->SetMute(gm && !gm->BGM());
}

void Metronom::Stop() {
  if (engine::AudioSource* player = source.Get()) player->Stop();
  if (engine::ui::Animator* pendulum = animator.Get()) pendulum->Stop();
}
