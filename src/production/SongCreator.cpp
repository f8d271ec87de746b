/*
 * Drives one song page and its hire pop-up. SetData stores the desk, id and lock and fills the
 * texts; EnableUI rebuilds the changing parts and lets CheckAvailableSong choose the badge. Hire
 * opens the pop-up and leaves hireID and price for HireJob, which pays and tells the tab. A
 * finished download goes back through EnableUI, so the page is rebuilt from the desk's data.
 */
#include "production/SongCreator.h"

#include "common/Visibility.h"
#include "economy/BigIntegerFormatter.h"
#include "common/Chronos.h"
#include "economy/GameManager.h"
#include "engine/core/Log.h"
#include "production/Artwork.h"
#include "production/ScreenCalls.h"
#include "production/UISongLab.h"

namespace {
void SetText(const engine::Ref<engine::ui::Text>& label, const std::string& text) {
  if (label) label->SetText(text);
}
}  // namespace

void SongCreator::Start() {
  // SetData also calls this, and a second binding would make one tap run its handler twice.
  if (bound_) return;
  bound_ = true;
  if (download) download->onClick.AddListener([this] { DownloadSong(); });
  if (hire) hire->onClick.AddListener([this] { HireJob(); });
}

void SongCreator::SetData(SongDesk& songs, int32_t songId, bool locks) {
  desk = &songs;
  id = songId;
  Start();
  // Kept because EnableUI applies the lock again each time it rebuilds the page.
  tempLock = locks;
  // Song() dereferences desk and reads id, so both must be set by now; id 5 reads Sheet(4).
  const SongSheet song = Song();
  SetText(title, song.Line());
  SetText(rewardFans, std::to_string(song.fansIncrement) + "/h");
  SetText(rewardMoney, "+$" + std::to_string(song.moneyReward) + "/s");
  ShowBadge(-1);
  SetShown(locked, locks);
  if (!locks) CheckAvailableSong();
}

// Shows the badge whose index matches and hides the others; -1 matches none and clears them all.
void SongCreator::ShowBadge(int shown) {
  for (int k = 0; k < static_cast<int>(songStatus.size()); ++k) SetShown(songStatus[static_cast<size_t>(k)], k == shown);
}

// Reads the badge back from the active objects, giving the first active index or -1 when none is
// shown.
int SongCreator::badge() const {
  for (int k = 0; k < static_cast<int>(songStatus.size()); ++k)
    if (songStatus[static_cast<size_t>(k)] && songStatus[static_cast<size_t>(k)]->activeSelf()) return k;
  return -1;
}

// Covers follow kHireOrder while hired is indexed by Job: cover 0 is PIANO, so hired[2] decides
// it.
void SongCreator::ShowCovers(const SongSheet& song) {
  for (size_t k = 0; k < kJobs; ++k) SetShown(hiredPeoplesLocked[k], !song.hired[static_cast<size_t>(Index(kHireOrder[k]))]);
}

void SongCreator::MarkPublished(bool isPublished) {
  SetShown(published[0], !isPublished);
  SetShown(published[1], isPublished);
}

// Song 1 and songs in memory skip to the last two lines. Other songs on the device get the same
// badges but lose the download button; those not on the device also get the covers and the
// download instruction.
void SongCreator::CheckAvailableSong() {
  if (!desk) return;
  const SongSheet song = Song();
  MarkPublished(false);
  if (id >= 2 && !desk->InMemory(id)) {
    if (desk->OnDevice(id)) {
      isSongDownloaded = true;
      MarkPublished(song.published);
      ShowBadge(song.published ? kPublished : kReady);
      if (download) download->interactable = false;
    } else {
      isSongDownloaded = false;
      // A download under way keeps its progress badge.
      ShowBadge(isDownloading ? kDownloading : kNeedsDownload);
      SetText(descriptionTimeline, kDownloadFirst);
      for (auto& cover : unlockPrevious) SetShown(cover, true);
      if (download) download->interactable = !isDownloading;
      MarkPublished(song.published);
    }
    return;
  }
  MarkPublished(song.published);
  ShowBadge(song.published ? kPublished : kReady);
}

void SongCreator::EnableUI() {
  if (!desk) return;
  const SongSheet song = Song();
  ShowBadge(-1);
  ShowCovers(song);
  for (auto& cover : unlockPrevious) SetShown(cover, tempLock);
  unlockMusician = 0;
  if (!song.published) {
    // Counts the hires already stored: with 3 the text still asks for a hire, with 4 it asks for a
    // drag.
    unlockMusician = song.HiredCount();
    SetText(descriptionTimeline, unlockMusician < kJobs ? kHireFirst : kDrag);
  } else {
    SetText(descriptionTimeline, "Published! Its income is yours");
  }
  if (albumIcon) Artwork::SetAlbum(*albumIcon, id);
  desk->Load(id);
  desk->Stop();
  // Runs after the texts and covers above because it may replace them with the download
  // instruction and covers. The locked text below is written last, so it wins over both.
  CheckAvailableSong();
  SetShown(locked, tempLock);
  if (tempLock) SetText(descriptionTimeline, kLockedPage);
}

// The index is a place in kHireOrder, not a Job: 0 gives PIANO, whose sheet entries are at 2. An
// index outside 0 to 3 is ignored.
void SongCreator::Hire(int index) {
  if (!gameObject().activeInHierarchy() || !desk || index < 0 || index >= kJobs) return;
  ScreenCalls::Click();
  const SongSheet song = Song();
  const Job job = kHireOrder[static_cast<size_t>(index)];
  const size_t k = static_cast<size_t>(Index(job));
  SetText(hireTitle, song.Line());
  hireID = index;
  SetText(hireName, song.names[k] + "-" + RoleName(job));
  if (hireImg) Artwork::SetPortrait(*hireImg, song.portraits[k]);
  price = song.prices[k];
  SetText(hirePrice, price == 0 ? "FREE" : "<sprite=7> " + BigIntegerFormatter::Format(BigInteger(price)));
  GameManager* gm = GameManager::Instance();
  // Set on every opening, since HireJob switches the button off and refuses to run while it is
  // off.
  if (hire) hire->interactable = gm && gm->Money() >= BigInteger(price) && !song.hired[k];
  if (hireGO) {
    hireGO->SetActive(true);
    if (hireAnim && hireAnim->HasState("HiringOpen")) hireAnim->Play("HiringOpen");
  }
}

void SongCreator::HireJob() {
  if (!gameObject().activeInHierarchy() || !desk || !hire || !hire->interactable) return;
  ScreenCalls::Click();
  // Pressable once: the pop-up stays up while it closes, and a second tap must not pay again.
  hire->interactable = false;
  const SongSheet song = Song();
  const Job job = kHireOrder[static_cast<size_t>(hireID)];
  GameManager* gm = GameManager::Instance();
  // Hire and balance are checked again here because either may have changed since the pop-up
  // opened.
  if (!gm || song.hired[static_cast<size_t>(Index(job))] || gm->Money() < BigInteger(price)) return;
  gm->SetMoney(gm->Money() - BigInteger(price));
  // Steps the count set by EnableUI instead of counting again; the fourth hire takes it from 3 to
  // 4 and changes the instruction to dragging.
  unlockMusician += 1;
  desk->Hire(id, job);
  UISongLab* lab = panel.Get();
  if (unlockMusician > 3) {
    SetText(descriptionTimeline, kDrag);
    // The tab's own tutorial decides: a player past the hiring tutorial still waits on its panel.
    if (lab && gm->TutorialSongLab()) lab->NextTutorial(2);
  } else {
    SetText(descriptionTimeline, kHireFirst);
  }
  if (hireAnim && hireAnim->HasState("HiringClose")) hireAnim->Play("HiringClose");
  SetShown(hiredPeoplesLocked[static_cast<size_t>(hireID)], false);
  if (lab) lab->UpdateAfterHire();
  // The delayed call holds only the pop-up's Ref, so it does not need this page; the delay leaves
  // HiringClose time to be seen.
  engine::Ref<engine::GameObject> popUp = hireGO;
  Chronos::WaitOnSecond([popUp] { SetShown(popUp, false); }, kHireClose);
}

void SongCreator::DownloadSong() {
  ScreenCalls::Click();
  if (!desk || isDownloading) return;
  // Each callback checks this Ref first, so events for a page that is gone do nothing.
  engine::Ref<SongCreator> self(this);
  DownloadDisplay display;
  display.started = [self] {
    SongCreator* p = self.Get();
    if (!p) return;
    p->isSongDownloaded = false;
    p->isDownloading = true;
    if (p->download) p->download->interactable = false;
    p->ShowBadge(kDownloading);
  };
  display.progress = [self](int stem, int32_t value, int32_t overall) {
    SongCreator* p = self.Get();
    if (!p || value < 0) return;
    SetText(p->downloadText, std::to_string(overall) + "%");
    if (stem == 1) engine::Log::Info("download Progress: " + std::to_string(overall));
    if (stem >= 2) p->isDownloading = true;
  };
  display.ready = [self] {
    SongCreator* p = self.Get();
    if (!p) return;
    // Cleared before EnableUI, because CheckAvailableSong shows the progress badge for a song not
    // on the device while this flag is set.
    p->isDownloading = false;
    p->isSongDownloaded = true;
    p->EnableUI();
    if (UISongLab* lab = p->panel.Get()) lab->UpdateAfterHire();
  };
  display.failed = [self] {
    SongCreator* p = self.Get();
    if (!p) return;
    p->isSongDownloaded = false;
    p->isDownloading = false;
    // Back to the start: the download badge, pressable again.
    p->ShowBadge(kNeedsDownload);
    if (p->download) p->download->interactable = true;
  };
  const DownloadStart start = desk->Download(id, display);
  if (start == DownloadStart::OnDevice || start == DownloadStart::InMemory) isSongDownloaded = true;
}
