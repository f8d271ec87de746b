/*
 * Keeps one page per song, with the page at tempId resting at x 0 and the others switched off.
 * Init must come first: it stores the desk, binds the buttons, builds the missing pages through
 * buildPage and hands each banner and hire button its data and lock. A purchase or download calls
 * back into CheckLocked, which works the locks out again from what the desk reports as published.
 * Slide changes the page and holds canClick down until its tween ends. The tutorial runs beside
 * this and raises one part of the first page at a time.
 */
#include "production/UIHiring.h"

#include "common/Visibility.h"
#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "engine/ui/UiTweens.h"
#include "production/ProductionParts.h"
#include "production/ScreenCalls.h"

// Reached from Init as well as from the engine. Without bound_ each listener would be added twice,
// and one click on the tutorial button would advance two steps.
void UIHiring::Start() {
  if (bound_) return;
  bound_ = true;
  for (auto& button : close)
    if (button) button->onClick.AddListener([this] { Close(); });
  if (next) next->onClick.AddListener([this] { Next(); });
  if (prev) prev->onClick.AddListener([this] { Prev(); });
  for (int k = 0; k < static_cast<int>(talk.nextTutorial.size()); ++k)
    if (talk.nextTutorial[static_cast<size_t>(k)]) talk.nextTutorial[static_cast<size_t>(k)]->onClick.AddListener([this, k] { NextTutorial(k); });
  for (int k = 0; k < static_cast<int>(talk.skipType.size()); ++k)
    if (talk.skipType[static_cast<size_t>(k)]) talk.skipType[static_cast<size_t>(k)]->onClick.AddListener([this, k] { SkipType(k); });
}

void UIHiring::OnEnable() {
  if (anim && anim->HasState("Open")) anim->Play("Open");
}

// A page is locked while the song before it is unpublished: position 2 waits for position 1.
// Position 0 is never locked, and without a desk nothing is.
bool UIHiring::Locks(int32_t position) const { return position >= 1 && desk && !desk->Published(position - 1); }

void UIHiring::Init(SongDesk& songs) {
  desk = &songs;
  Start();
  const int32_t n = songs.Count();
  // Starts at the present page count, so a repeated Init adds only what is missing: with 3 banners
  // and 5 songs it builds positions 3 and 4. buildPage must also fill containers and buttons for
  // that position, as the loop below indexes them without a size check.
  if (buildPage)
    for (int32_t i = static_cast<int32_t>(songBanner.size()); i < n; ++i) buildPage(*this, i);
  for (int32_t i = 0; i < n && i < static_cast<int32_t>(songBanner.size()); ++i) {
    SongBanner& banner = *songBanner[static_cast<size_t>(i)];
    banner.id = i + 1;
    banner.downloaded = [this] { CheckLocked(); };
    banner.closeScreen = [this] { Close(); };
    banner.SetData(songs, songs.Sheet(i), Locks(i));
    banner.rect->anchoredPosition = {i == tempId ? 0.0f : kOffscreen, 0};
    banner.gameObject().SetActive(i == tempId);
    if (containers[static_cast<size_t>(i)]) containers[static_cast<size_t>(i)]->SetActive(i == tempId);
    for (Job job : kAllJobs) {
      SongButton& button = *buttons[static_cast<size_t>(Index(job))][static_cast<size_t>(i)];
      button.bought = [this] {
        // CheckLocked leaves out the buttons of position 0, so Refresh has to follow to bring
        // those up to date too.
        CheckLocked();
        Refresh();
      };
      button.SetData(songs, i, job, SongButton::BUTTON_TYPE::HIRE, Locks(i));
    }
  }
  // Paging arrows follow the pages from the start, so a lone page shows neither.
  ShowPaging();
}

void UIHiring::ShowPaging() {
  const int32_t n = static_cast<int32_t>(songBanner.size());
  SetShown(next.Get(), tempId + 1 < n);
  SetShown(prev.Get(), tempId >= 1);
}

void UIHiring::EnableUI() {
  GameManager* gm = GameManager::Instance();
  if (money && gm) money->SetText("<sprite index=18>" + BigIntegerFormatter::Format(gm->Money()));
  Refresh();
}

void UIHiring::CheckLocked() {
  if (!desk) return;
  for (int32_t i = 0; i < static_cast<int32_t>(songBanner.size()); ++i) {
    songBanner[static_cast<size_t>(i)]->SetData(*desk, desk->Sheet(i), Locks(i));
    // The first song can't be locked, so a publish never changes the lock of its buttons.
    if (i == 0) continue;
    for (Job job : kAllJobs)
      buttons[static_cast<size_t>(Index(job))][static_cast<size_t>(i)]->SetData(*desk, i, job, SongButton::BUTTON_TYPE::HIRE, Locks(i));
  }
}

void UIHiring::Refresh() {
  for (auto& role : buttons)
    for (auto& button : role)
      if (button) button->Refresh();
}

void UIHiring::Close() {
  ScreenCalls::Click();
  // Without a "Close" state there is nothing to play, so the screen is switched off at once.
  if (anim && anim->HasState("Close")) anim->Play("Close");
  else DisableUI();
}

void UIHiring::DisableUI() {
  gameObject().SetActive(false);
  ScreenCalls::SwitchState(UISTATE::MENU, 0);
}

void UIHiring::Next() {
  ScreenCalls::Click();
  Slide(+1);
}

void UIHiring::Prev() {
  ScreenCalls::Click();
  Slide(-1);
}

// Example with 3 pages, tempId 1 and step +1: page 2 starts at 700 and moves to 0 while page 1
// moves to -700. The next arrow goes, since 3 < 3 is false, and prev stays. A step past either
// end, or one during a running slide, is ignored.
void UIHiring::Slide(int step) {
  const int32_t n = static_cast<int32_t>(songBanner.size());
  const int32_t to = tempId + step;
  if (!canClick || to < 0 || to >= n) return;
  canClick = false;
  SongBanner& old = *songBanner[static_cast<size_t>(tempId)];
  SongBanner& shown = *songBanner[static_cast<size_t>(to)];
  if (old.anim && old.anim->HasState("SongBannerClose")) old.anim->Play("SongBannerClose");
  // Worked out from the target page, because tempId still names the old page until the tween
  // completes and ShowPaging would show the old arrows.
  SetShown(next.Get(), to + 1 < n);
  SetShown(prev.Get(), to >= 1);
  shown.gameObject().SetActive(true);
  if (containers[static_cast<size_t>(tempId)]) containers[static_cast<size_t>(tempId)]->SetActive(false);
  if (containers[static_cast<size_t>(to)]) containers[static_cast<size_t>(to)]->SetActive(true);
  shown.rect->anchoredPosition = {step > 0 ? kOffscreen : -kOffscreen, 0};
  engine::ui::UiTweens::AnchorPos(*shown.rect, {0, 0}, kSlide);
  const float away = step > 0 ? -kOffscreen : kOffscreen;
  // Held as a Ref and tested again in the callback, since the banner may be gone by the time the
  // tween ends.
  engine::Ref<SongBanner> leaving(&old);
  engine::ui::UiTweens::AnchorPos(*old.rect, {away, 0}, kSlide).OnComplete([this, leaving, away, to] {
    if (SongBanner* b = leaving.Get()) {
      b->rect->anchoredPosition = {away, 0};
      b->gameObject().SetActive(false);
    }
    canClick = true;
    tempId = to;
  });
}

void UIHiring::CheckTutorial() {
  GameManager* gm = GameManager::Instance();
  const bool pending = gm && gm->TutorialHiring();
  if (tutorial) tutorial->SetActive(pending);
  if (!pending) return;
  // False means the first click on panel 0 is still to come; NextTutorial uses it to tell the two
  // clicks on that panel apart.
  firstTutor = false;
  talk.ShowPanel(0, true);
  talk.ShowPanel(1, false);
  talk.Type(*this, 0);
}

// Takes three clicks. The first, with id 0, raises the first banner and types monologStr on the
// same panel; the second, again id 0, moves to panel 1 and raises the first container; the click
// on panel 1 ends the tutorial and clears its pending flag.
void UIHiring::NextTutorial(int id) {
  ScreenCalls::Click();
  if (id == 0 && !firstTutor) {
    Lift(songBanner.empty() ? nullptr : &songBanner[0]->gameObject());
    talk.Type(*this, 0, monologStr);
    firstTutor = true;
  } else if (id == 0) {
    talk.ShowPanel(0, false);
    talk.ShowPanel(1, true);
    talk.Type(*this, 1);
    firstTutor = false;
    Lift(containers.empty() ? nullptr : containers[0].Get());
  } else {
    talk.StopTyping();
    if (tutorial) tutorial->SetActive(false);
    if (GameManager* gm = GameManager::Instance()) gm->SetTutorialHiring(false);
    Lift(nullptr);
  }
}

void UIHiring::SkipType(int id) { talk.Skip(id); }

void UIHiring::Lift(engine::GameObject* target) {
  // The part raised before is lowered first, so at most one is up at a time. A null target only
  // lowers.
  if (canvas) ProductionParts::Lift(canvas->gameObject(), false, 1);
  canvas.Reset(target ? ProductionParts::Lift(*target, true, 1) : nullptr);
}
