/*
 * Turns the count of dirty texels into progress, music layers and the member's finish. Init has to
 * come first, as it raises the flag that Update and Step check. Each frame Update passes the
 * surface's count to Step, which settles the rubbing loop, looks up the count's band, moves the
 * hand and then acts on the band.
 */
#include "minigames/wiping/WipingGame.h"

#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"
#include "minigames/MiniGameManager.h"
#include "minigames/wiping/WipingHitPoint.h"
#include "roles/IMusic.h"
#include "screens/UIManager.h"

namespace {

// With no GameManager the music counts as on.
bool MusicOn() {
  const GameManager* gm = GameManager::Instance();
  return !gm || gm->BGM();
}

// Climbs the parents from the object itself, so the root counts as under itself; a null object is
// under nothing.
bool IsUnder(const engine::GameObject* o, const engine::GameObject* root) {
  for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == root) return true;
  return false;
}

}  // namespace

void WipingGame::Init(const MiniGameParam& param) {
  (void)param;
  // Wiping never takes input away first: a hand-over into it leaves the blocker to do that.
  SetGameplay(true);
  if (WipingHitPoint* detector = hitPoint.Get()) detector->game.Reset(this);
  isPlay = false;
  isSwipe = false;
  counter = 0;
  finishes = 0;
  if (engine::AudioSource* source = audioSource.Get()) {
    source->SetClip(clipLoop);
    source->SetLoop(true);
    if (member && member->loopAtStart && MusicOn()) source->Play();
  }
  if (engine::GameObject* h = hand.Get()) h->SetActive(member && member->showHand);
  if (member && !member->pictures.empty())
    if (engine::MeshRenderer* disc = discRenderer.Get()) {
      picture = engine().random().Range(0, static_cast<int>(member->pictures.size()));
      disc->SetColor(member->pictures[static_cast<size_t>(picture)]);
    }
  // Raised last, once the clip, hand and picture are set; until then Update and Step return at
  // once.
  isPlayThis = true;
}

bool WipingGame::Paused() const {
  if (!member || !member->pausesInTransition) return false;
  const UIManager* ui = UIManager::Instance();
  return ui && ui->isTransition;
}

// While paused no step is taken at all: the count, the hand and the rubbing loop stay as they
// were.
void WipingGame::Update() {
  if (!isPlayThis || Paused()) return;
  const engine::PaintableSurface* surface = counterPaint.Get();
  Step(surface ? surface->DirtyCount() : 0);
}

void WipingGame::Step(int64_t count) {
  if (!isPlayThis || !member) return;
  counter = count;
  // A zero before the first positive count, such as Update passes for a missing surface, must not
  // reach the bands. Counts of 0, 500 and 0 are ignored, start the play, and are then looked up
  // like any other.
  if (!isPlay) {
    if (counter <= 0) return;
    isPlay = true;
  }
  // Comes before the band is acted on, so in the finishing frame Complete has the last word on the
  // loop.
  if (IsGameplay()) UpdateLoop();
  const WipingBand& band = member->BandFor(counter);
  FollowFinger();
  switch (band.kind) {
    case WipingBandKind::Progress:
      ReportProgress(band.progress);
      if (MiniGameManager* manager = MiniGameManager::Instance()) manager->music().PlayInstrument(band.layers);
      break;
    case WipingBandKind::Finished:
      Complete();
      break;
    case WipingBandKind::Untouched:
    case WipingBandKind::Hold:
      break;
  }
}

void WipingGame::UpdateLoop() {
  engine::AudioSource* source = audioSource.Get();
  if (!source) return;
  const bool rub = isSwipe && MusicOn();
  // Acts only on a change, so a loop already running is not started again each frame; switching
  // the music off in mid-rub stops it at the next step.
  if (rub && !source->isPlaying()) source->Play();
  else if (!rub && source->isPlaying()) source->Stop();
}

// The hand goes to the nearest point under the finger that is not the hand itself.
void WipingGame::FollowFinger() {
  engine::GameObject* h = hand.Get();
  engine::Camera* camera = engine::Camera::main();
  auto* physics = engine().Get<engine::PhysicsWorld>();
  auto* ui = engine().Get<engine::ui::UiSystem>();
  if (!h || !camera || !physics || !ui) return;
  engine::RaycastOptions everything;
  // This mask takes in the hand's own layer too, which is why hits on the hand or its children are
  // skipped below.
  everything.layerMask = engine::kAllLayers;
  for (const engine::RaycastHit& hit : physics->RaycastAll(camera->ScreenPointToRay(ui->input().mousePosition()), engine::PhysicsWorld::kInfinity, everything)) {
    if (IsUnder(hit.gameObject(), h)) continue;
    h->transform().SetPosition(hit.point);
    return;
  }
}

void WipingGame::Complete() {
  // The loop and the finishing sound share this source, so the loop is ended before the other is
  // played.
  if (engine::AudioSource* source = audioSource.Get()) {
    source->Stop();
    source->SetLoop(false);
    if (clipWin) source->PlayOneShot(clipWin);
  }
  ++finishes;
  ReportProgress(1);
  // The count is done with; the surface shows it shining.
  if (engine::PaintableSurface* surface = counterPaint.Get()) surface->ShowClean();
  // Step has already checked that there is a member.
  if (member->effectAtEnd) SpawnCorrect(transform(), member->effectPosition, member->effectScale);
  isSwipe = false;
  Finish();
}
