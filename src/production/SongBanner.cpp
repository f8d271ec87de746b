/*
 * Fills the banner from a SongSheet and follows a stem download through callbacks given to the
 * desk. SetData stores the desk, binds the buttons, then picks the status and the buttons' states.
 * DownloadSong hands over four callbacks that keep isDownloading, isSongDownloaded and the widgets
 * in step. The id field is not taken from the sheet, so it has to be set before SetData, which
 * checks availability with it.
 */
#include "production/SongBanner.h"

#include "engine/core/Log.h"
#include "production/ScreenCalls.h"

void SongBanner::Start() {
  // SetData calls this too, so the guard keeps a second call from adding the listeners twice and
  // running each tap's handler twice.
  if (bound_) return;
  bound_ = true;
  if (moveToSongLab) moveToSongLab->onClick.AddListener([this] { MoveToSongLab(); });
  if (downloadGO) downloadGO->onClick.AddListener([this] { DownloadSong(); });
}

void SongBanner::SetData(SongDesk& songs, const SongSheet& song, bool locks) {
  desk = &songs;
  Start();
  if (title) title->SetText(song.Line());
  SetStatus(kPreparing);
  if (locked) locked->SetActive(locks);
  if (!locks) CheckAvailableSong();
  // Off by default, and turned on again only for four hires without a publish. Three hires leave
  // kPreparing with the button off; a published song shows kPublished, also with it off.
  if (moveToSongLab) moveToSongLab->interactable = false;
  if (song.AllHired()) {
    if (song.published) {
      SetStatus(kPublished);
    } else {
      SetStatus(kHired);
      if (moveToSongLab) moveToSongLab->interactable = true;
    }
  }
}

void SongBanner::CheckAvailableSong() {
  // For song 1, or one already in memory, the download button is left as it stands.
  if (!desk || id < 2 || desk->InMemory(id)) return;
  engine::Log::Warning("Song banner " + std::to_string(id));
  if (desk->OnDevice(id)) {
    isSongDownloaded = true;
    if (downloadGO) downloadGO->gameObject().SetActive(false);
  } else {
    isSongDownloaded = false;
    if (downloadGO) downloadGO->gameObject().SetActive(true);
  }
}

void SongBanner::MoveToSongLab() {
  ScreenCalls::Click();
  if (closeScreen) closeScreen();
  ScreenCalls::SwitchState(targetState, 0.5f);
}

void SongBanner::DownloadSong() {
  ScreenCalls::Click();
  if (!desk || isDownloading) return;
  // The callbacks capture a Ref instead of this and check it on every event, so an event that
  // finds the banner gone is dropped.
  engine::Ref<SongBanner> self(this);
  DownloadDisplay display;
  display.started = [self] {
    SongBanner* b = self.Get();
    if (!b) return;
    b->isSongDownloaded = false;
    b->isDownloading = true;
    // One sequence at a time: the button waits until this one ends.
    if (b->downloadGO) b->downloadGO->interactable = false;
    if (b->downloading[0]) b->downloading[0]->SetActive(false);
    if (b->downloading[1]) b->downloading[1]->SetActive(true);
    if (b->progress) b->progress->SetMaxValue(100);
  };
  display.progress = [self](int stem, int32_t value, int32_t overall) {
    SongBanner* b = self.Get();
    // A negative value leaves the label and bar at their last figures.
    if (!b || value < 0) return;
    engine::Log::Info("download Progress: " + std::to_string(overall));
    if (b->percent) b->percent->SetText(std::to_string(overall) + "%");
    if (b->progress) b->progress->SetValue(static_cast<float>(overall));
    if (stem >= 2) b->isDownloading = true;
    if (value == 100 && stem < 4) engine::Log::Info("Song downloaded!");
  };
  display.ready = [self] {
    SongBanner* b = self.Get();
    if (!b) return;
    b->isDownloading = false;
    b->isSongDownloaded = true;
    if (b->downloadGO) b->downloadGO->gameObject().SetActive(false);
    engine::Log::Info("Song downloaded!");
    if (b->downloaded) b->downloaded();
  };
  display.failed = [self] {
    SongBanner* b = self.Get();
    if (!b) return;
    b->isDownloading = false;
    b->isSongDownloaded = false;
    engine::Log::Error("Failed to download");
    b->ShowIdle(kRetry);
  };
  const DownloadStart start = desk->Download(id, display);
  // With the stems already here the button is hidden straight away, without waiting for an event.
  if (start == DownloadStart::OnDevice || start == DownloadStart::InMemory) {
    isSongDownloaded = true;
    if (downloadGO) downloadGO->gameObject().SetActive(false);
  }
}

void SongBanner::ShowIdle(const char* caption) {
  if (downloadGO) downloadGO->interactable = true;
  if (downloading[0]) downloading[0]->SetActive(true);
  if (downloading[1]) downloading[1]->SetActive(false);
  if (downloadLabel) downloadLabel->SetText(caption);
}

void SongBanner::SetStatus(int status) {
  status_ = status;
  if (songStatus) statusSpr[static_cast<size_t>(status)].ApplyTo(*songStatus);
  if (statusText) statusText->SetText(statusCaption[static_cast<size_t>(status)]);
}
