/*
 * Runs the tuning by holding: Press starts a peg's turn and sound, Release halts them, and Tuned
 * marks the peg right. The count in isCorrect climbs from the pegs Init picks up to kPegs, where
 * TuneKey finishes the game. Init counts its own picks, while pegs tuned by the player are counted
 * in TuneKey.
 */
#include "minigames/faders/TuningGame.h"

#include "audio/SFX.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGameManager.h"
#include "minigames/faders/TuningPeg.h"
#include "roles/IMusic.h"
#include "screens/UIManager.h"

void TuningGame::Init(const MiniGameParam& param) {
  (void)param;
  SetGameplay(false);
  isCorrect = 0;
  tempCorrect = engine().random().Range(3, 5);
  for (auto& ref : tunes)
    if (TuningPeg* peg = ref.Get()) ResetPeg(*peg);
  // The resets come first, for they clear the flags this draw reads. The open pegs are listed anew
  // on each pass, so none is picked twice.
  for (int32_t n = 0; n < tempCorrect; ++n) {
    std::vector<TuningPeg*> open;
    for (auto& ref : tunes)
      if (ref && !ref->isCorrect) open.push_back(ref.Get());
    if (open.empty()) break;
    Tuned(*open[static_cast<size_t>(engine().random().Range(0, static_cast<int>(open.size())))], false);
    ++isCorrect;
  }
  Begin();
}

void TuningGame::ResetPeg(TuningPeg& peg) {
  peg.game.Reset(this);
  peg.isCorrect = false;
  if (peg.mesh) peg.mesh->SetColor(normalKey);
  if (engine::AudioSource* source = peg.source.Get()) {
    source->SetClip(peg.clip);
    source->Stop();
  }
  if (peg.ui) peg.ui->SetActive(false);
  if (peg.hand) peg.hand->SetActive(false);
  if (engine::ui::Animator* turn = peg.animator.Get()) {
    // The turn is started but held at speed 0. Press sets the speed to 1 and Release sets it back
    // without a restart, so a peg let go early carries on from there at the next press.
    turn->Play(TuningPeg::kTurn);
    turn->speed = 0;
  }
}

void TuningGame::Press(TuningPeg& peg) {
  if (!IsGameplay()) return;
  if (peg.ui) peg.ui->SetActive(true);
  if (peg.hand) peg.hand->SetActive(true);
  // A peg already right shows its hand and colour but neither sounds nor turns.
  if (peg.isCorrect) {
    if (peg.mesh) peg.mesh->SetColor(correctKey);
    if (peg.ui) peg.ui->SetActive(false);
    return;
  }
  if (peg.mesh) peg.mesh->SetColor(pressedKey);
  const GameManager* gm = GameManager::Instance();
  if (peg.source && (!gm || gm->BGM())) peg.source->Play();
  if (peg.animator) peg.animator->speed = 1;
}

void TuningGame::Release(TuningPeg& peg) {
  if (peg.ui) peg.ui->SetActive(false);
  if (peg.hand) peg.hand->SetActive(false);
  if (peg.mesh) peg.mesh->SetColor(peg.isCorrect ? correctKey : normalKey);
  if (peg.source) peg.source->Pause();
  if (peg.animator) peg.animator->speed = 0;
}

void TuningGame::Tuned(TuningPeg& peg, bool celebrate) {
  // Without this a repeated call would count the peg twice.
  if (peg.isCorrect) return;
  peg.isCorrect = true;
  if (peg.mesh) peg.mesh->SetColor(correctKey);
  if (!celebrate) return;
  TuneKey();
  engine::Transform& at = peg.source ? peg.source->transform() : peg.transform();
  SpawnCorrect(at, {0, 0, -1}, 1);
  UIManager::PlaySfx(SFX::CORRECT_ANSWERR);
  SpawnCorrect(at, {0, 0, 4}, 10);
}

void TuningGame::TuneKey() {
  if (!Playing()) return;
  // The count goes up after the report, hence the + 1: with four in tune at the start, the
  // player's first peg reports 1/2 and the second 2/2.
  ReportProgress(static_cast<float>(isCorrect - tempCorrect + 1) / static_cast<float>(kPegs - tempCorrect));
  ++isCorrect;
  MiniGameManager* manager = MiniGameManager::Instance();
  IMusic& music = manager ? manager->music() : NullMusic::Instance();
  if (isCorrect < 3) music.PlayInstrument(1);
  else if (isCorrect == 3) music.PlayInstrument(2);
  else if (isCorrect < kPegs) music.PlayInstrument(3);
  else Finish();
}
