/*
 * Runs the band mini-game, where each musician has a button and tapping them all away finishes it.
 * Init first reaches the set's member 31, whose canvas gets the buttons and whose camera animator
 * gets the tour, and then starts the looping song layers. A tap goes through DisableButton to
 * UpdateInput, which starts the tour, reports progress and ends the game on the last button. Focus
 * brings one layer forward by moving the low-pass cutoffs of all four, with at most one such fade
 * running at a time.
 */
#include "minigames/band/BandGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "minigames/B_MiniGame.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameManager.h"
#include "roles/IMusic.h"
#include "style/Theme.h"

namespace {

constexpr engine::Vec2 kButtonSize{160, 96};
constexpr float kButtonsY = -500;  // low on the window, under the stage
constexpr float kButtonGap = 12;
constexpr float kEffectDepth = 3;  // how far before the camera a tap's effect shows
// Looked up by layer, so the order must follow the BandLayer values.
constexpr engine::Color kButtonColors[kBandLayers] = {Theme::accent, Theme::secondary, Theme::ad, Theme::primary};

size_t Index(BandLayer layer) { return static_cast<size_t>(layer); }

}  // namespace

const std::array<BandLayer, 3>& BandGame::OthersFor(BandLayer chosen) {
  using L = BandLayer;
  // The row is picked by the layer's number, so rows must stay in BandLayer order. Each row leaves
  // out its own layer and lists the others in the order FocusRoutine dims them.
  static const std::array<std::array<BandLayer, 3>, kBandLayers> orders = {{
      {L::Guitar, L::Piano, L::Vocal},  // drum
      {L::Drum, L::Piano, L::Vocal},    // guitar
      {L::Guitar, L::Drum, L::Vocal},   // piano
      {L::Guitar, L::Piano, L::Drum},   // vocal
  }};
  return orders[Index(chosen)];
}

float BandGame::Cutoff(BandLayer layer) const {
  const engine::LowPassFilter* f = lowPass[Index(layer)].Get();
  return f ? f->cutoffFrequency() : 0;
}

void BandGame::SetCutoff(BandLayer layer, float hz) {
  if (engine::LowPassFilter* f = lowPass[Index(layer)].Get()) f->SetCutoffFrequency(hz);
}

void BandGame::Init(const MiniGameParam&) {
  SetGameplay(false);
  // Has to come before the buttons are switched on and counted, because the first call is what
  // creates them. Later starts find them in place and only show them again.
  ReachGuitar();
  PlaySources();
  for (auto& b : buttons)
    if (b) b->gameObject().SetActive(true);
  currentInput = 0;
  targetInput = static_cast<int32_t>(buttons.size());
  Begin();
  // Reached from the guitar, its hand-over shows the buttons and lets the camera tour once it
  // has arrived; a set that starts with the band has no hand-over to do it.
  const B_MiniGame* root = set.Get();
  if (root && root->games == id) {
    if (PowerMeterGame* guitar = mini31.Get())
      if (engine::GameObject* canvas = guitar->mini31canvas.Get()) canvas->SetActive(true);
    if (engine::ui::Animator* a = animator.Get()) a->SetEnabled(true);
  }
}

void BandGame::ReachGuitar() {
  // Once the link is made this returns at once, which keeps a restart from adding a second row of
  // buttons.
  if (mini31) return;
  const B_MiniGame* root = set.Get();
  // The cast gives null when member 31 is absent or of another type, and then no buttons or tour
  // are made. Both games get a reference to each other, since the tour's events go through the
  // guitar.
  auto* guitar = root ? dynamic_cast<PowerMeterGame*>(root->Member(31)) : nullptr;
  if (!guitar) return;
  mini31.Reset(guitar);
  guitar->mini36.Reset(this);
  if (engine::GameObject* canvas = guitar->mini31canvas.Get()) BuildButtons(*canvas);
  if (engine::ui::Animator* camera = guitar->camAnim.Get()) {
    animator.Reset(camera);
    AddTour(*camera);
  }
}

void BandGame::BuildButtons(engine::GameObject& canvas) {
  if (!member) return;
  const size_t n = member->musicians.size();
  // Centres the row on x = 0. Four buttons take 4 * 160 + 3 * 12 = 676, so their centres fall at
  // -258, -86, 86 and 258.
  const float width = static_cast<float>(n) * kButtonSize.x + static_cast<float>(n - 1) * kButtonGap;
  for (size_t i = 0; i < n; ++i) {
    const BandMusician& m = member->musicians[i];
    const engine::Vec2 at{-width / 2 + kButtonSize.x / 2 + static_cast<float>(i) * (kButtonSize.x + kButtonGap), kButtonsY};
    engine::ui::Button* button =
        Theme::ColoredButton(canvas, Cat(m.name, id), m.label, at, kButtonSize, kButtonColors[Index(m.layer)]);
    engine::Ref<BandGame> self(this);
    // The index serves for both lists because the loop adds one button per musician in the same
    // order; skipping a musician here would shift the later ones.
    button->onClick.AddListener([self, i] {
      if (BandGame* band = self.Get()) band->DisableButton(i);
    });
    buttons.emplace_back(button);
  }
}

// The tour, relative to the camera's parent (the set), with a focus at every musician's stop.
void BandGame::AddTour(engine::ui::Animator& camera) {
  if (!member || camera.HasState(kCameraTour) || member->tour.empty()) return;
  // Stops are stored relative to the station, but the camera moves in the set's space, so the
  // station's place is added to each: a station at x = 10 with a stop at x = 2 gives a key at 12.
  const engine::Vec3 station = transform().localPosition();
  engine::ui::AnimationClip tour(kCameraTour);
  engine::ui::AnimTrack& move = tour.Position("");
  engine::ui::AnimTrack& turn = tour.Rotation("");
  engine::Ref<BandGame> self(this);
  for (const BandStop& stop : member->tour) {
    move.Key(stop.time, station + stop.camPos, engine::Ease::InOutQuad);
    turn.Key(stop.time, stop.camRot, engine::Ease::InOutQuad);
    // A stop without a focus still steers the camera; it just fires no event.
    if (!stop.focuses) continue;
    void (PowerMeterGame::*relay)() = nullptr;
    switch (stop.layer) {
      case BandLayer::Drum: relay = &PowerMeterGame::FocusOnDrum; break;
      case BandLayer::Guitar: relay = &PowerMeterGame::FocusOnGuitar; break;
      case BandLayer::Piano: relay = &PowerMeterGame::FocusOnPiano; break;
      case BandLayer::Vocal: relay = &PowerMeterGame::FocusOnVocal; break;
    }
    // The band and the guitar are looked up when the event fires, as the clip belongs to the
    // camera's animator and may outlast either of them.
    tour.Event(stop.time, [self, relay] {
      BandGame* band = self.Get();
      if (PowerMeterGame* guitar = band ? band->mini31.Get() : nullptr) (guitar->*relay)();
    });
  }
  camera.AddState(std::move(tour));
}

void BandGame::PlaySources() {
  MiniGameManager* manager = MiniGameManager::Instance();
  if (!manager) return;
  const IMusic::Clips clips = manager->music().CurrentClips();
  // Given back by Release in StopSources, which both the last tap and OnDisable reach, so leaving
  // halfway returns it too.
  playlist_.Hold();
  for (size_t i = 0; i < sources.size(); ++i) {
    engine::AudioSource* source = sources[i].Get();
    if (!source || !clips[i]) continue;
    source->SetClip(clips[i]);
    source->SetLoop(true);
    // With music off the clip and loop are still set, but the source stays silent.
    if (PlaylistHold::MusicOn()) source->Play();
  }
}

void BandGame::StopSources() {
  for (auto& s : sources)
    if (engine::AudioSource* source = s.Get()) source->Stop();
  playlist_.Release();
}

void BandGame::OnDisable() { StopSources(); }

void BandGame::DisableButton(size_t index) {
  if (!Playing() || index >= buttons.size()) return;
  engine::ui::Button* button = buttons[index].Get();
  // A button that is already hidden is refused, so a second tap on the same musician cannot count
  // twice.
  if (!button || !button->gameObject().activeSelf()) return;
  // On the last tap this finishes the game and stops the song before the button hides and the
  // answer sound plays.
  UpdateInput();
  button->gameObject().SetActive(false);
  PlaySound(SFX::CORRECT_ANSWERR);
  engine::Transform* parent = transform().parent();
  const engine::Camera* camera = engine::Camera::main();
  auto* rect = button->gameObject().GetComponent<engine::ui::RectTransform>();
  if (parent && camera && rect) {
    const engine::Vec2 screen = rect->ScreenCenter();
    // The button's screen centre becomes a world point kEffectDepth before the camera, then a
    // point local to the parent under which the effect is spawned.
    SpawnCorrect(*parent, parent->InverseTransformPoint(camera->ScreenToWorldPoint({screen.x, screen.y, kEffectDepth})), 1);
  }
}

// The first tap sends the camera round the stage; later taps leave the tour where it is, so
// it visits every musician once in order instead of starting over at the drummer each time.
void BandGame::StartTour() {
  engine::ui::Animator* a = animator.Get();
  if (a && a->currentState() != kCameraTour) a->Play(kCameraTour);
}

void BandGame::UpdateInput() {
  StartTour();
  ++currentInput;
  // With four buttons the taps report 0.25, 0.5, 0.75 and 1. A target of zero reports a full bar
  // instead of dividing by it.
  ReportProgress(targetInput > 0 ? static_cast<float>(currentInput) / static_cast<float>(targetInput) : 1);
  if (currentInput < targetInput) return;
  Finish();
  StopSources();
}

void BandGame::Focus(BandLayer chosen) {
  // Every running fade is stopped, not just the one for this layer: two at once would push the
  // same cutoff up and down against each other.
  for (auto& routine : focus)
    if (routine.IsRunning()) StopRoutine(routine);
  focus[Index(chosen)] = StartRoutine(FocusRoutine(chosen));
}

engine::Routine BandGame::FocusRoutine(BandLayer chosen) {
  // The others are dimmed one after another, and the chosen layer opens only when all three are
  // down. Waiting on fixed steps ties the speed of the fade to game time and not to the frame
  // rate.
  for (BandLayer other : OthersFor(chosen))
    while (Cutoff(other) > kLowered) {
      SetCutoff(other, Cutoff(other) - kStepHz);
      co_await engine::NextFixedStep{};
    }
  // Starts from wherever the cutoff stands, so a fade that was interrupted carries on without a
  // jump, and a layer already open takes no steps.
  while (Cutoff(chosen) < kOpen) {
    SetCutoff(chosen, Cutoff(chosen) + kStepHz);
    co_await engine::NextFixedStep{};
  }
}
