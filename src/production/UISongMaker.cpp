/*
 * Presents one song at a time, the first unpublished one, and reads it afresh from the desk
 * whenever the screen is switched on. Show picks the song, fills the texts, portraits and cards
 * and resets the timeline. Timeline changes then run CanPublish, which plays the song and enables
 * publish once the cards are complete and all musicians are hired. Init supplies the desk, without
 * which OnEnable shows nothing. Leaving the screen stops the player, and DisableUI hands the sound
 * back to music.
 */
#include "production/UISongMaker.h"

#include <cmath>

#include "common/Visibility.h"
#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "production/Artwork.h"
#include "production/ProductionParts.h"
#include "production/ScreenCalls.h"
#include "production/TimelineTemplate.h"
#include "roles/IMusic.h"

void UISongMaker::Start() {
  // Both Init and the engine call this; the guard keeps the listeners single.
  if (bound_) return;
  bound_ = true;
  auto bind = [](engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
  };
  bind(close[0], [this] { Close(); });
  bind(publish, [this] { Publish(); });
  bind(cont, [this] { Continue(); });
  bind(playButton, [this] { if (desk) desk->Play(); });
  bind(pauseButton, [this] { if (desk) desk->Pause(); });
  bind(stopButton, [this] { if (desk) desk->Stop(); });
  for (int k = 0; k < talk.count(); ++k) {
    bind(talk.nextTutorial[static_cast<size_t>(k)], [this, k] { NextTutorial(k + 1); });
    bind(talk.skipType[static_cast<size_t>(k)], [this, k] { SkipType(k); });
  }
}

void UISongMaker::Init(SongDesk& songs) {
  desk = &songs;
  Start();
  if (ProductionTimeline* t = timeline.Get()) {
    t->desk = &songs;
    t->changed = [this] { CanPublish(); };
    t->wentHome = [this] { SetShown(allPlace, false); };
    t->goToHire = [this](Job) {
      // Close comes first because it may itself switch to MENU through DisableUI; the request for
      // HIRING has to follow that one.
      Close();
      ScreenCalls::SwitchState(UISTATE::HIRING, 0.5f);
    };
  }
  // A screen already active has had its OnEnable without a desk, which skipped Show, so it is
  // caught up here.
  if (gameObject().activeInHierarchy()) Show();
}

void UISongMaker::OnEnable() {
  if (anim && anim->HasState("Open")) anim->Play("Open");
  if (desk) Show();
}

void UISongMaker::OnDisable() {
  SetShown(popUp, false);
  // At the end of the run the desk may be gone before this screen.
  if (desk && !engine().shuttingDown()) desk->Stop();
}

void UISongMaker::Show() {
  // Cleared before anything is read, so that with no songs CanPublish finds no musicians and keeps
  // publish off.
  selectedSong = 0;
  unlockMusician = 0;
  SetShown(allPlace, false);
  const int32_t n = desk->Count();
  for (int32_t i = 0; i < n; ++i) {
    if (desk->Sheet(i).published) continue;
    // With positions 0 and 1 published the loop stops at 2. When all are published tempSong keeps
    // its earlier value, 0 at first, and that song is shown.
    tempSong = i;
    break;
  }
  // Without songs there is no sheet to read at tempSong.
  if (n == 0) return;
  const SongSheet song = desk->Sheet(tempSong);
  for (auto& label : title)
    if (label) label->SetText(song.Line());
  if (fansIncrement) fansIncrement->SetText("<sprite=9> +" + std::to_string(song.fansIncrement) + "/h");
  unlockMusician = song.HiredCount();
  ShowMusicians(song);
  if (albumIcon) Artwork::SetAlbum(*albumIcon, song.id);
  selectedSong = song.id;
  desk->Load(song.id);
  // The song is loaded but kept silent; playing waits for CanPublish.
  desk->Stop();
  if (timeline) {
    for (auto& card : timeline->songDrag)
      TimelineTemplate::ShowMusician(*card, song.portraits[static_cast<size_t>(Index(card->job))],
                                     song.names[static_cast<size_t>(Index(card->job))],
                                     song.hired[static_cast<size_t>(Index(card->job))]);
    timeline->ResetCards();
  }
  CanPublish();
}

void UISongMaker::ShowMusicians(const SongSheet& song) {
  for (size_t k = 0; k < kJobs; ++k) {
    // Covers, portraits and names follow hire order while the sheet is indexed by job. For k = 1
    // the job is GUITAR: its cover is locked[2], because locked[0] belongs to the timeline, and
    // its data sits at Index(Job::GUITAR).
    const size_t job = static_cast<size_t>(Index(kHireOrder[k]));
    const bool hired = song.hired[job];
    SetShown(locked[k + 1], !hired);
    if (icon[k]) {
      Artwork::SetPortrait(*icon[k], song.portraits[job]);
      icon[k]->gameObject().SetActive(hired);
    }
    // An open position shows the role in place of a musician's name.
    if (names[k]) names[k]->SetText(hired ? song.names[job] : RoleName(kHireOrder[k]));
  }
  // The timeline opens once the four are hired and their stems are in memory, so every layer
  // can be heard as its card lands.
  const bool ready = song.AllHired() && desk->InMemory(song.id);
  SetShown(locked[0], !ready);
  // Depends on hiring alone, unlike the cover above, which also stays until the song is in memory.
  SetShown(unlockDrag, song.AllHired());
  if (song.AllHired()) {
    GameManager* gm = GameManager::Instance();
    // The tutorial is about the timeline, so it opens only when all four are hired and its flag is
    // still pending.
    if (gm && gm->TutorialSongLab() && tutorial) {
      tutorial->SetActive(true);
      for (int k = 0; k < talk.count(); ++k) talk.ShowPanel(k, k == 0);
      talk.Type(*this, 0);
    }
  } else if (tutorial) {
    tutorial->SetActive(false);
  }
}

void UISongMaker::EnableUI() {
  GameManager* gm = GameManager::Instance();
  if (fansTotal && gm)
    fansTotal->SetText("<sprite index=5>" +
                       BigIntegerFormatter::Format(BigInteger(static_cast<int64_t>(std::floor(gm->FansTotal())))));
}

// Runs after each timeline change. Stopping first means an incomplete timeline falls silent, and a
// complete one is loaded and played anew.
void UISongMaker::CanPublish() {
  if (!desk) return;
  desk->Stop();
  if (publish) publish->interactable = false;
  if (!timeline || !timeline->Complete() || unlockMusician < kJobs) return;
  if (publish) publish->interactable = true;
  desk->Load(selectedSong);
  desk->Play();
}

void UISongMaker::Publish() {
  ScreenCalls::Click();
  if (!desk || unlockMusician <= 3) return;
  const SongSheet song = desk->Sheet(tempSong);
  // If the desk refuses, nothing is announced and the screen stays as it was.
  if (!desk->Publish(song.id)) return;
  SetShown(popUp, true);
  if (moneyIncrement) moneyIncrement->SetText("<sprite=7> +$" + std::to_string(song.moneyReward) + "/s");
  if (popUpFans) popUpFans->SetText("<sprite=9> +" + std::to_string(song.fansIncrement) + "/h");
  ScreenCalls::Sound(SFX::LEVEL_UP);
  if (publish) publish->interactable = false;
  // Keeps CanPublish from enabling the button again and Publish from passing a second time, until
  // Show counts the musicians of the next song.
  unlockMusician = 0;
  // Producing the first song here finishes the song-lab tutorial as producing it in the tab
  // does; left pending, the next launch would dismiss every hired musician again.
  if (GameManager* gm = GameManager::Instance()) {
    gm->SetTutorialHiring(false);
    gm->SetTutorialSongLab(false);
  }
  if (published) published();
}

void UISongMaker::Continue() {
  ScreenCalls::Click();
  SetShown(popUp, false);
  ScreenCalls::StartTransition(0, 0);
}

void UISongMaker::Close() {
  ScreenCalls::Click();
  // Stops at the click, so the song does not play on through the closing animation.
  if (desk) desk->Stop();
  if (anim && anim->HasState("Close")) anim->Play("Close");
  else DisableUI();
}

void UISongMaker::DisableUI() {
  gameObject().SetActive(false);
  ScreenCalls::SwitchState(UISTATE::MENU, 0);
  if (desk) desk->Stop();
  // Comes after the desk has stopped, so the two do not sound together.
  if (music) music->PlayNextSong(false, false, false);
}

// Receives the panel to go to, as the buttons pass k + 1. Ids 1 and 2 show their panel; from 3 on
// the publish button is lowered and the overlay closed. Id 4 also clears the song-lab flag, while
// id 3 leaves it pending.
void UISongMaker::NextTutorial(int id) {
  ScreenCalls::Click();
  talk.ShowPanel(id - 1, false);
  if (id < 3) {
    talk.ShowPanel(id, true);
    talk.Type(*this, id);
    return;
  }
  LiftPublish(false);
  // The last text leaves the timeline to the player.
  if (tutorial) tutorial->SetActive(false);
  if (id == 4)
    if (GameManager* gm = GameManager::Instance()) gm->SetTutorialSongLab(false);
}

void UISongMaker::SkipType(int id) { talk.Skip(id); }

void UISongMaker::LiftPublish(bool lifted) {
  // The result is stored for lowering as well as raising, so canvas reflects the last call.
  if (publish) canvas.Reset(ProductionParts::Lift(publish->gameObject(), lifted, 6));
}
