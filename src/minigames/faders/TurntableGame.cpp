/*
 * Gives each deck a target angle, then turns the two records' progress into sound and deck bars
 * until both are correct. Init resets the records, hands them their targets and starts both clips;
 * after that Update reads currentRot, isHold and isCorrect from the records and writes nothing
 * back to them.
 */
#include "minigames/faders/TurntableGame.h"

#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "minigames/MiniGameManager.h"
#include "minigames/faders/Record.h"
#include "roles/IMusic.h"

void TurntableGame::Init(const MiniGameParam& param) {
  // A deck with no value in the parameter falls back to 180 (index 0) or 270 (index 1).
  const std::vector<int32_t>& targets = param.Ints();
  // Without a draw (a member started on its own) the decks still have marks to reach.
  for (size_t i = 0; i < 2; ++i) targetRot[i] = i < targets.size() ? targets[i] : 180 + 90 * static_cast<int32_t>(i);
  // The decks play two layers of the studio's song when no clips of their own are set.
  if (MiniGameManager* manager = MiniGameManager::Instance()) {
    const IMusic::Clips clips = manager->music().CurrentClips();
    if (!clipLeft) clipLeft = clips[0];
    if (!clipRight) clipRight = clips[3];
  }
  for (size_t i = 0; i < 2; ++i) {
    Record* record = disc[i].Get();
    if (!record) continue;
    record->game.Reset(this);
    record->isCorrect = false;
    record->isHold = false;
    record->target = targetRot[i];
    record->transform().SetLocalEulerAngles({0, 0, 0});
    record->currentRot = 0;
    // One disc look is picked at random per record; with no looks, -1 matches no index.
    const int shown = record->discs.empty() ? -1 : engine().random().Range(0, static_cast<int>(record->discs.size()));
    for (size_t d = 0; d < record->discs.size(); ++d)
      if (record->discs[d]) record->discs[d]->SetActive(static_cast<int>(d) == shown);
    if (record->hand) record->hand->SetActive(false);
    if (engine::Transform* mark = targetMark[i].Get()) mark->SetLocalEulerAngles({0, static_cast<float>(targetRot[i]), 0});
  }
  StartSide(audioSourceLeft.Get(), clipLeft);
  StartSide(audioSourceRight.Get(), clipRight);
  Begin();
}

// The clip starts here and keeps looping; holding a record changes only the volume, so a side
// resumes mid-song, not from its start. A missing clip, or music switched off, leaves the source
// stopped.
void TurntableGame::StartSide(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
  if (!source) return;
  source->SetClip(clip);
  source->SetLoop(true);
  source->SetVolume(1);
  const GameManager* gm = GameManager::Instance();
  if (clip && (!gm || gm->BGM())) source->Play();
  else source->Stop();
}

// A record at 90 of 180 gives 0.5, which UpdateSide turns into a 2500 cutoff. A target of 0
// returns early, avoiding a division by zero.
float TurntableGame::Ratio(int side) const {
  const Record* record = disc[static_cast<size_t>(side)].Get();
  if (!record || record->target == 0) return 0;
  return record->isCorrect ? 1 : record->currentRot / static_cast<float>(record->target);
}

void TurntableGame::UpdateSide(int side, engine::LowPassFilter* filter, engine::AudioSource* source) {
  const Record* record = disc[static_cast<size_t>(side)].Get();
  if (filter) filter->SetCutoffFrequency(Ratio(side) * kOpenCutoff);
  if (source) source->SetVolume(record && record->isHold && !record->isCorrect ? 1 : 0);
}

void TurntableGame::Update() {
  if (!Playing()) return;
  UpdateSide(0, lowPassLeft.Get(), audioSourceLeft.Get());
  UpdateSide(1, lowPassRight.Get(), audioSourceRight.Get());
  ReportDj(Ratio(0), Ratio(1));
  if (disc[0] && disc[1] && disc[0]->isCorrect && disc[1]->isCorrect) Finish();
}

void TurntableGame::OnDisable() {
  if (audioSourceLeft) audioSourceLeft->Stop();
  if (audioSourceRight) audioSourceRight->Stop();
}
