/*
 * Runs a meter that hits fill and time drains until it reaches a target. Init empties the meter,
 * ties the pieces to this game, prepares the sounds and begins; each Hit then shows its effect,
 * plays its sound and hands the piece's power to UpdateTarget. Update tests for the target, drains
 * and reports the filled share, and Complete stops the backing and finishes. The hand-over methods
 * switch the band's camera animator and canvas.
 */
#include "minigames/power/PowerMeterGame.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "audio/Metronom.h"
#include "economy/GameManager.h"
#include "common/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "minigames/InitialParameters.h"
#include "minigames/MiniGameManager.h"
#include "roles/IMusic.h"
#include "minigames/power/PowerPiece.h"

namespace {

// An order shorter than kPadSteps is filled up with zeros and a longer one is cut, so each step
// has a defined value.
std::array<int32_t, AudioManager::kPadSteps> Steps(const std::vector<int32_t>& order) {
  std::array<int32_t, AudioManager::kPadSteps> steps{};
  for (size_t i = 0; i < steps.size() && i < order.size(); ++i) steps[i] = order[i];
  return steps;
}

}  // namespace

void PowerMeterGame::Init(const MiniGameParam& param) {
  SetGameplay(false);
  targetPower = param.Number(targetPower);
  currentPower = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    PowerPiece* piece = pieces[i].Get();
    if (!piece) continue;
    piece->game.Reset(this);
    piece->Look(false);
  }
  PrepareSounds();
  Begin();
}

void PowerMeterGame::PrepareSounds() {
  AudioManager* audio = AudioManager::Instance();
  engine::Random& random = engine().random();
  if (audio && member) {
    switch (member->riff) {
      case PowerRiff::Drums:
        audio->temp = 0;
        // With the upper bound left out, as the draw in PlayLoop also needs, the index runs from 0
        // to 4, so the list must hold at least five orders.
        audio->launchPad = Steps(InitialParameters::DrumOrders()[static_cast<size_t>(random.Range(1, 6) - 1)]);
        break;
      case PowerRiff::Pads:
        audio->temp = 0;
        audio->launchPad = Steps(InitialParameters::PadOrders()[static_cast<size_t>(random.Range(1, 6) - 1)]);
        break;
      case PowerRiff::Redraw:
        // A fresh riff set at every start, never the one just played.
        for (size_t i = 0; i < pieces.size(); ++i) {
          audio->temp = 0;
          const int32_t previous = audio->tempType;
          // Draws until the value differs from the one before, which needs at least two banks:
          // with a single one the loop could not end.
          do audio->tempType = random.Range(0, AudioManager::kBanks);
          while (audio->tempType == previous);
        }
        break;
      case PowerRiff::Pattern:
        break;
    }
  }
  if (Metronom* click = metronom.Get()) click->gameObject().SetActive(true);
  if (engine::AudioSource* loop = music.Get()) PlayLoop(*loop, random);
}

void PowerMeterGame::PlayLoop(engine::AudioSource& loop, engine::Random& random) {
  // The loops are the layers of the song the studio plays now: one of them, as a backing.
  std::vector<std::shared_ptr<engine::AudioClip>> clipMusic;
  if (MiniGameManager* manager = MiniGameManager::Instance())
    for (const auto& clip : manager->music().CurrentClips())
      if (clip) clipMusic.push_back(clip);
  // An empty list has no index to draw, so the game goes on without a backing loop.
  if (clipMusic.empty()) return;
  loop.SetClip(clipMusic[static_cast<size_t>(random.Range(0, static_cast<int>(clipMusic.size())))]);
  const GameManager* gm = GameManager::Instance();
  if (!gm || gm->BGM()) loop.Play();
}

void PowerMeterGame::Hit(PowerPiece& piece) {
  if (!Playing() || !member) return;
  switch (member->effect) {
    case PowerEffect::AtAnchor:
      // The key is used as an index, so one outside the anchor list just shows no effect.
      if (piece.key >= 0 && piece.key < static_cast<int32_t>(vfxPosition.size()))
        if (engine::Transform* anchor = vfxPosition[static_cast<size_t>(piece.key)].Get())
          SpawnCorrect(*anchor, {0, 0, 0}, member->effectScale);
      break;
    case PowerEffect::OverPiece:
      SpawnCorrect(piece.transform(), {0, 3, 0}, member->effectScale);
      break;
    case PowerEffect::None:
      break;
  }
  if (member->gesture == PowerGesture::Strum) Vibration::Vibrate(Vibration::kClickMs);
  PlayHitSound(piece);
  UpdateTarget(piece.power);
  // Only pressed pieces take the pressed look, which Release clears again; a strum is answered by
  // the vibration instead.
  if (member->gesture == PowerGesture::Press) piece.Look(true);
}

void PowerMeterGame::PlayHitSound(const PowerPiece& piece) {
  AudioManager* audio = AudioManager::Instance();
  if (!audio) return;
  switch (member->sound) {
    case PowerSound::Drum: audio->PlayDrum(); break;
    case PowerSound::Piano: audio->PlayPiano(); break;
    case PowerSound::DjembeSide: audio->PlaySFX(piece.key == 1 ? SFX::DJEMBE_LEFT : SFX::DJEMBE_RIGHT); break;
    case PowerSound::PieceClip: audio->PlaySFX(piece.clip); break;
    case PowerSound::LaunchPad: audio->PlayLaunchPad(); break;
    case PowerSound::Guitar: audio->PlayGuitar(); break;
    case PowerSound::Bass: audio->PlayBass(); break;
  }
}

// Unlike Hit this does not ask whether the game is playing, so a piece still down when the round
// ends gets its normal look back.
void PowerMeterGame::Release(PowerPiece& piece) { piece.Look(false); }

void PowerMeterGame::Update() {
  if (!Playing()) return;
  // Tested before the drain, so power that has just reached the target is not lost to this frame's
  // drain. A target of 0 completes on the first playing update.
  if (currentPower >= targetPower) {
    Complete();
    return;
  }
  // Scaled by the frame time, so the drain per second does not depend on the frame rate. The floor
  // at 0 means a long pause leaves no debt to be made up by later hits.
  currentPower = std::max(0.0f, currentPower - kDrainPerSecond * engine().time().deltaTime);
  ReportProgress(targetPower > 0 ? currentPower / targetPower : 0);
}

void PowerMeterGame::Complete() {
  // Update returns without reporting on the frame that reaches the target, so the full bar has to
  // be reported here.
  ReportProgress(1);
  if (member && member->effectAtEnd) SpawnCorrect(transform(), member->endEffectPosition, 2);
  if (engine::AudioSource* loop = music.Get()) loop->Stop();
  if (Metronom* click = metronom.Get()) click->Stop();
  Finish();
}

// Switches the animator off whatever comes next, so that it does not drive the camera during the
// hand-over; only the way to the band switches it on again.
void PowerMeterGame::BeforeHandOver(int32_t) {
  if (engine::ui::Animator* a = camAnim.Get()) a->SetEnabled(false);
}

void PowerMeterGame::AfterHandOverShown(int32_t index) {
  if (index != kToBand) return;
  if (engine::ui::Animator* a = camAnim.Get()) a->SetEnabled(true);
  if (engine::GameObject* canvas = mini31canvas.Get()) canvas->SetActive(true);
}

void PowerMeterGame::Relay(void (BandFocus::*focus)()) {
  // One method serves each BandFocus call, as the caller passes the member function to run. The
  // cast gives null both for an empty mini36 and for an object that is no BandFocus, and the call
  // is then dropped.
  if (auto* band = dynamic_cast<BandFocus*>(mini36.Get())) (band->*focus)();
}
