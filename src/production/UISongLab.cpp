/*
 * Runs song pages that slide over one shared timeline, so the timeline and the publish button
 * count for whichever page tempId names. InitSong must come first: it stores the desk and gives
 * the timeline its callbacks. A change on the timeline leads to CanPublish, which shuts publishing
 * and opens it again only for a complete timeline with all musicians hired. Publish then records
 * the song at the desk, frees the following page and shows the pop-up. The tutorial is woven into
 * these steps: CanPublish brings up panel 3 and Continue panel 4.
 */
#include "production/UISongLab.h"

#include "common/Chronos.h"
#include "common/Visibility.h"
#include "economy/GameManager.h"
#include "engine/ui/UiTweens.h"
#include "production/ProductionParts.h"
#include "production/ScreenCalls.h"
#include "production/TimelineTemplate.h"

namespace {
// Hire on a page is called with a place in kHireOrder, not with a job. A job missing from that
// order falls back to place 0.
int HireIndex(Job job) {
  for (int k = 0; k < kJobs; ++k)
    if (SongCreator::kHireOrder[static_cast<size_t>(k)] == job) return k;
  return 0;
}
}  // namespace

void UISongLab::Start() {
  // InitSong calls this too, so the guard keeps one click from running its action twice.
  if (bound_) return;
  bound_ = true;
  auto bind = [](engine::Ref<engine::ui::Button>& button, std::function<void()> action) {
    if (button) button->onClick.AddListener(std::move(action));
  };
  bind(next, [this] { Next(); });
  bind(prev, [this] { Prev(); });
  bind(publish, [this] { Publish(); });
  bind(cont, [this] { Continue(); });
  bind(playButton, [this] { if (desk) desk->Play(); });
  bind(pauseButton, [this] { if (desk) desk->Pause(); });
  bind(stopButton, [this] { if (desk) desk->Stop(); });
  bind(closeHiring, [this] { CloseHiring(); });
  for (int k = 0; k < talk.count(); ++k) {
    // The button on panel k passes k + 1, the panel that comes next, while skip passes its own
    // panel k.
    bind(talk.nextTutorial[static_cast<size_t>(k)], [this, k] { NextTutorial(k + 1); });
    bind(talk.skipType[static_cast<size_t>(k)], [this, k] { SkipType(k); });
  }
}

void UISongLab::LateUpdate() {
  engine::GameObject* strip = currentSong.Get();
  if (!strip) return;
  GameManager* gm = GameManager::Instance();
  const bool open = gm && gm->IsSongLab() && ScreenCalls::State() == UISTATE::MENU;
  if (open && strip->activeSelf()) {
    strip->SetActive(false);
    // Remembers that the strip was hidden here, so a strip that was already off for another reason
    // is not switched on later.
    stripHidden_ = true;
  } else if (!open && stripHidden_) {
    stripHidden_ = false;
    // When the tab was left for another state than MENU, the flag is dropped and the strip stays
    // off.
    if (ScreenCalls::State() == UISTATE::MENU) strip->SetActive(true);
  }
}

bool UISongLab::Locks(int32_t position) const { return position >= 1 && desk && !desk->Published(position - 1); }
bool UISongLab::TutorialPending() const {
  GameManager* gm = GameManager::Instance();
  return gm && gm->TutorialSongLab();
}
// Null when tempId has no page, as before any page is built, so callers test the result.
SongCreator* UISongLab::page() const {
  return tempId >= 0 && tempId < static_cast<int32_t>(songCreator.size()) ? songCreator[static_cast<size_t>(tempId)].Get()
                                                                            : nullptr;
}

void UISongLab::InitSong(SongDesk& songs) {
  desk = &songs;
  Start();
  if (buildPage)
    for (int32_t i = static_cast<int32_t>(songCreator.size()); i < songs.Count(); ++i) buildPage(*this, i);
  for (int32_t i = 0; i < static_cast<int32_t>(songCreator.size()); ++i) {
    SongCreator& p = *songCreator[static_cast<size_t>(i)];
    p.panel.Reset(this);
    // Song ids count from 1 and positions from 0, so position 0 gets id 1.
    p.SetData(songs, i + 1, Locks(i));
    p.rect->anchoredPosition = {i == tempId ? 0.0f : kOffscreen, 0};
    p.gameObject().SetActive(i == tempId);
  }
  if (ProductionTimeline* t = timeline.Get()) {
    t->desk = &songs;
    t->changed = [this] { CanPublish(); };
    t->pickedUp = [this] { if (hand) hand->SetActive(false); };
    t->goToHire = [this](Job job) {
      // The page is looked up at the moment of the call, because the same cards serve whichever
      // page is current by then.
      if (SongCreator* p = page()) p->Hire(HireIndex(job));
    };
  }
  ShowPaging();
}

void UISongLab::ShowPaging() {
  const int32_t n = static_cast<int32_t>(songCreator.size());
  SetShown(next.Get(), tempId + 1 < n);
  SetShown(prev.Get(), tempId >= 1);
}

void UISongLab::EnableUI() {
  // Songs published on the song maker free their following pages here too.
  if (desk)
    for (int32_t i = 0; i < static_cast<int32_t>(songCreator.size()); ++i)
      songCreator[static_cast<size_t>(i)]->tempLock = Locks(i);
  if (SongCreator* p = page()) p->EnableUI();
  if (publish) publish->interactable = false;
  UpdateAfterHire();
  const bool pending = TutorialPending();
  for (auto& h : hands)
    if (h) h->SetActive(pending);
}

void UISongLab::ShowMusicians() {
  SongCreator* p = page();
  if (!p || !desk || !timeline) return;
  // The sheet's arrays are indexed by job, not by hire order, and the sheet itself by position,
  // hence id - 1.
  const SongSheet song = desk->Sheet(p->id - 1);
  for (auto& card : timeline->songDrag) {
    const size_t k = static_cast<size_t>(Index(card->job));
    // A locked page or a song not in memory keeps its cards covered.
    TimelineTemplate::ShowMusician(*card, song.portraits[k], song.names[k], song.hired[k]);
  }
}

// The order matters: the cards are reset before CanPublish judges the timeline, so the check sees
// the reset cards.
void UISongLab::UpdateAfterHire() {
  ShowMusicians();
  if (timeline) timeline->ResetCards();
  CanPublish();
}

// Begins from the shut state on each call, so a card taken away silences the song and covers
// publish again. A complete timeline with only three musicians hired stays shut.
void UISongLab::CanPublish() {
  if (!desk) return;
  desk->Stop();
  if (locked) locked->SetActive(true);
  if (publish) publish->interactable = false;
  SongCreator* p = page();
  if (!p || !timeline || !timeline->Complete() || p->unlockMusician < kJobs) return;
  CheckTutorial(3);
  if (publish) publish->interactable = true;
  desk->Load(p->id);
  desk->Play();
  if (locked) locked->SetActive(false);
}

void UISongLab::Next() {
  ScreenCalls::Click();
  Slide(+1);
}

void UISongLab::Prev() {
  ScreenCalls::Click();
  Slide(-1);
}

void UISongLab::Slide(int step) {
  const int32_t n = static_cast<int32_t>(songCreator.size());
  const int32_t to = tempId + step;
  if (!canClick || to < 0 || to >= n) return;
  if (publish) publish->interactable = false;
  canClick = false;
  SetShown(next.Get(), to + 1 < n);
  SetShown(prev.Get(), to >= 1);
  SongCreator& old = *songCreator[static_cast<size_t>(tempId)];
  SongCreator& shown = *songCreator[static_cast<size_t>(to)];
  shown.gameObject().SetActive(true);
  shown.rect->anchoredPosition = {step > 0 ? kOffscreen : -kOffscreen, 0};
  engine::ui::UiTweens::AnchorPos(*shown.rect, {0, 0}, kSlide);
  // Must come before UpdateAfterHire, which reads page() for the musicians and the publish check.
  // With the old index the cards would show the song that is sliding away.
  tempId = to;  // the shown page answers for the timeline from now on
  shown.EnableUI();
  UpdateAfterHire();
  const float away = step > 0 ? -kOffscreen : kOffscreen;
  engine::Ref<SongCreator> leaving(&old);
  engine::ui::UiTweens::AnchorPos(*old.rect, {away, 0}, kSlide).OnComplete([this, leaving, away] {
    if (SongCreator* b = leaving.Get()) {
      b->rect->anchoredPosition = {away, 0};
      b->gameObject().SetActive(false);
    }
    // Paging is freed even when the leaving page no longer exists.
    canClick = true;
  });
}

void UISongLab::CloseHiring() {
  ScreenCalls::Click();
  if (hiringAnim && hiringAnim->HasState("HiringClose")) hiringAnim->Play("HiringClose");
  SongCreator* p = page();
  // Taken now and captured by value, so the delayed call hides the pop-up of the page that was
  // current at the click even if tempId has moved on. This local hides the member popUp, which is
  // the publish pop-up. The delay of kHireClose gives the closing animation time to play.
  engine::Ref<engine::GameObject> popUp = p ? p->hireGO : engine::Ref<engine::GameObject>();
  Chronos::WaitOnSecond([popUp] { if (popUp) popUp->SetActive(false); }, SongCreator::kHireClose);
}

void UISongLab::Publish() {
  ScreenCalls::Click();
  SongCreator* p = page();
  if (!p || !desk || p->unlockMusician < kJobs) return;
  if (timeline) timeline->ResetCards();
  // Announced only once the song manager has published it.
  if (!desk->Publish(p->id)) return;
  if (popUp) popUp->SetActive(true);
  ScreenCalls::Sound(SFX::LEVEL_UP);
  p->EnableUI();
  if (tempId + 1 < static_cast<int32_t>(songCreator.size())) {
    SongCreator& following = *songCreator[static_cast<size_t>(tempId + 1)];
    // The lock is passed as false directly, since the song before it has just been published.
    following.SetData(*desk, following.id, false);
  }
  const SongSheet song = desk->Sheet(p->id - 1);
  if (title) title->SetText(song.Line());
  if (fansIncrement) fansIncrement->SetText("<sprite=9> +" + std::to_string(song.fansIncrement) + "/h");
  if (moneyIncrement) moneyIncrement->SetText("<sprite=7> +$" + std::to_string(song.moneyReward) + "/s");
  // Panel 3 is the step that asks for this click, so its raised button, text and pointers are put
  // away together.
  if (talk.PanelShown(3)) {
    LiftPublish(false);
    talk.ShowPanel(3, false);
    HidePointers();
  }
  if (publish) publish->interactable = false;
  if (GameManager* gm = GameManager::Instance()) {
    gm->SetTutorialHiring(false);
    gm->SetTutorialSongLab(false);
  }
  // Called last, once the desk has the song as published, so that listeners reading the desk see
  // the new state.
  if (songsChanged) songsChanged();
}

void UISongLab::Continue() {
  ScreenCalls::Click();
  if (popUp) popUp->SetActive(false);
  // The tutorial flag is already cleared by Publish, which leaves the overlay active. The overlay
  // therefore tells whether the closing panels 4 and 5 are still due.
  if (tutorialOverlay && tutorialOverlay->activeSelf()) {
    talk.ShowPanel(4, true);
    talk.Type(*this, 4);
  }
}

// Id 0 opens the tutorial at panel 0 if it is pending. Other ids bring up the publish step, once:
// while panel 3 is shown, completing the timeline again does not retype it.
void UISongLab::CheckTutorial(int32_t id) {
  if (id == 0) {
    const bool pending = TutorialPending();
    if (tutorialOverlay) tutorialOverlay->SetActive(pending);
    if (!pending) return;
    for (int k = 0; k < talk.count(); ++k) talk.ShowPanel(k, k == 0);
    talk.Type(*this, 0);
    return;
  }
  if (!tutorialOverlay || !tutorialOverlay->activeSelf() || talk.PanelShown(3)) return;
  LiftPublish(true);
  talk.ShowPanel(2, false);
  talk.ShowPanel(3, true);
  talk.Type(*this, 3);
}

// The id is the panel to go to, so id - 1 is put away. Ids 1 and 2 show their panel. Id 3 shows
// none and leaves the overlay active, waiting for CanPublish to bring up panel 3. Id 4 only lowers
// the publish button, 5 shows the last panel and 6 closes the overlay.
void UISongLab::NextTutorial(int id) {
  talk.ShowPanel(id - 1, false);
  if (id < 4) talk.ShowPanel(0, false);
  if (id <= 2) {
    talk.ShowPanel(id, true);
    talk.Type(*this, id);
    return;
  }
  if (id == 5) {
    talk.ShowPanel(5, true);
    talk.Type(*this, 5);
    return;
  }
  LiftPublish(false);
  if (id >= 6 && tutorialOverlay) tutorialOverlay->SetActive(false);
}

void UISongLab::SkipType(int id) { talk.Skip(id); }

bool UISongLab::PointerShown() const {
  for (const auto& h : hands)
    if (h && h->activeSelf()) return true;
  return false;
}

void UISongLab::HidePointers() {
  for (auto& h : hands)
    if (h) h->SetActive(false);
}

void UISongLab::LiftPublish(bool lifted) {
  // canvas takes the result of both raising and lowering, so it follows the latest call.
  if (publish) canvas.Reset(ProductionParts::Lift(publish->gameObject(), lifted, 6));
}
