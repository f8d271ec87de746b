/*
 * Lets the faders be set one at a time: Init switches off their colliders and frees the first, and
 * Released passes the turn on through NextSlider. Update turns fader positions into filter cutoffs
 * and isCorrect flags, and the other steps go by those flags. Completion is checked from Update as
 * well as on release, so the last fader can finish the set while still held.
 */
#include "minigames/faders/MixingGame.h"

#include "audio/SFX.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGameManager.h"
#include "roles/IMusic.h"
#include "screens/UIManager.h"

namespace {

IMusic& Music() {
  MiniGameManager* manager = MiniGameManager::Instance();
  return manager ? manager->music() : NullMusic::Instance();
}

}  // namespace

bool MixingGame::InWindow(float z, float t) {
  // The window lies beyond the target as seen from the start at 0: for -0.5, a fader at -0.49 is
  // short, -0.55 is right and -0.61 is too far.
  return t < 0 ? (t - kWindow < z && z <= t) : (t <= z && z < t + kWindow);
}

void MixingGame::Init(const MiniGameParam& param) {
  playlist_.Hold();
  StartLayers();
  SetGameplay(false);
  target = param.Reals();
  for (size_t i = 0; i < sliders.size(); ++i) {
    Fader* f = sliders[i].Get();
    if (!f) continue;
    f->game.Reset(this);
    if (f->col) f->col->SetEnabled(false);
    f->isCorrect = false;
    f->target = i < target.size() ? target[i] : -0.5f;
    f->SetZ(0);
    f->ShowHand(false);
    if (i < marks.size() && marks[i]) {
      const float middle = f->target + (f->target < 0 ? -kWindow : kWindow) / 2;
      marks[i]->SetLocalPosition({0, marks[i]->localPosition().y, middle});
    }
  }
  if (!sliders.empty() && sliders[0] && sliders[0]->col) sliders[0]->col->SetEnabled(true);
  Begin();
}

void MixingGame::StartLayers() {
  const IMusic::Clips clips = Music().CurrentClips();
  for (int i = 0; i < kLayers; ++i) {
    if (engine::LowPassFilter* filter = lowPass[i].Get()) filter->SetCutoffFrequency(0);
    engine::AudioSource* source = sources[i].Get();
    if (!source || !clips[i]) continue;
    source->SetClip(clips[i]);
    source->SetLoop(true);
    if (PlaylistHold::MusicOn()) source->Play();
  }
}

void MixingGame::Update() {
  // A layer opens as far as its fader has come towards its mark.
  for (int i = 0; i < kLayers && i < static_cast<int>(sliders.size()); ++i) {
    const Fader* f = sliders[i].Get();
    engine::LowPassFilter* filter = lowPass[i].Get();
    // The zero test guards the division. Halfway to a target of -0.5, at -0.25, the cutoff is
    // 2500; past the target it would exceed 5000, which UpdateIsCorrect sets back while the game
    // plays.
    if (f && filter && f->target != 0) filter->SetCutoffFrequency(f->z() / f->target * kOpenCutoff);
  }
  if (!Playing()) return;
  for (auto& ref : sliders) {
    Fader* f = ref.Get();
    if (!f) continue;
    f->isCorrect = InWindow(f->z(), f->target);
    if (f->mesh) f->mesh->SetColor(f->isCorrect ? correctMaterial : wrongMaterial);
    if (f->isCorrect) UpdateIsCorrect();
  }
}

int MixingGame::CorrectCount() const {
  int count = 0;
  for (const auto& f : sliders)
    if (f && f->isCorrect) ++count;
  return count;
}

void MixingGame::UpdateIsCorrect() {
  if (!Playing()) return;
  for (int i = 0; i < kLayers && i < static_cast<int>(sliders.size()); ++i)
    if (sliders[i] && sliders[i]->isCorrect && lowPass[i]) lowPass[i]->SetCutoffFrequency(kOpenCutoff);
  const int count = CorrectCount();
  if (count == 0) return;
  ReportProgress(0.2f * static_cast<float>(count));
  if (count >= static_cast<int>(sliders.size())) Finish();
}

void MixingGame::Released(Fader& fader) {
  if (!IsGameplay()) return;
  UpdateIsCorrect();
  // A locked fader's collider is off, so the enabled test rewards each lock once. A miss leaves
  // the collider on for another try.
  if (fader.isCorrect && fader.col && fader.col->enabled()) {
    SpawnCorrect(transform(), {0, 4, 3}, 1);
    fader.col->SetEnabled(false);
    NextSlider();
    UIManager::PlaySfx(SFX::CORRECT_ANSWERR);
  }
  fader.ShowHand(false);
}

void MixingGame::NextSlider() {
  for (auto& f : sliders)
    if (f && !f->isCorrect) {
      if (f->col) f->col->SetEnabled(true);
      return;
    }
}

void MixingGame::OnDisable() {
  // The layers stop before the hold on the playlist ends, so the two do not sound together.
  for (auto& s : sources)
    if (s) s->Stop();
  playlist_.Release();
}
