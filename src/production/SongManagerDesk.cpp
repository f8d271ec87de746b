/*
 * Answers the production screens by reading and changing two managers that it points to but does
 * not own, so both must outlive it. `Sheet` takes a position in the song list, while the other
 * song calls take an id. Hiring and publishing both go through `UnlockSong`, and downloads go to
 * the catalogue with the caller's callbacks. A sheet is a copy, so it has to be fetched again to
 * see a later change.
 */
#include "production/SongManagerDesk.h"

#include <string>

#include "songs/KestruneManager.h"
#include "songs/SongManager.h"

namespace {
SongManager::INSTRUMENT InstrumentOf(Job job) {
  switch (job) {
    case Job::VOCAL: return SongManager::INSTRUMENT::VOCAL;
    case Job::GUITAR: return SongManager::INSTRUMENT::GUITAR;
    case Job::PIANO: return SongManager::INSTRUMENT::PIANO;
    case Job::DRUM: return SongManager::INSTRUMENT::DRUM;
  }
  return SongManager::INSTRUMENT::NONE;
}
}  // namespace

int32_t SongManagerDesk::Count() const { return static_cast<int32_t>(songs_->songs.size()); }

// `position` must be below `Count`, or `at` throws. The four-part lists all run vocal, guitar,
// piano, drum, and they have to keep one order to be read with one index.
SongSheet SongManagerDesk::Sheet(int32_t position) const {
  const SongProperty& p = songs_->songs.at(static_cast<size_t>(position)).songProperty;
  SongSheet s;
  s.id = p.id;
  s.artist = p.artist;
  s.songTitle = p.songTitle;
  s.names = {p.vocalistName, p.guitarName, p.pianoName, p.drumName};
  s.prices = {p.priceVocal, p.priceGuitar, p.pricePiano, p.priceDrum};
  s.portraits = {p.vocalAvatar, p.guitarAvatar, p.pianoAvatar, p.drumAvatar};
  s.fansIncrement = p.fansIncrement;
  s.moneyReward = p.moneyReward;
  s.hired = {p.isVocalUnlocked, p.isGuitarUnlocked, p.isPianoUnlocked, p.isDrumUnlocked};
  s.published = p.isSongUnlocked;
  return s;
}

// An id that is not in the list counts as not in memory.
bool SongManagerDesk::InMemory(int32_t id) const {
  const Song* song = songs_->FindSong(id);
  return song && songs_->StemsReady(*song);
}

// Ids up to 1 count as present without a lookup. For the rest, memory is asked before the
// catalogue's stored files.
bool SongManagerDesk::OnDevice(int32_t id) const {
  return id <= 1 || InMemory(id) || catalogue_->IsMusicExist(std::to_string(id)) != 0;
}

// The callbacks are moved on, so `display` is spent after this even when no download starts.
DownloadStart SongManagerDesk::Download(int32_t id, DownloadDisplay display) {
  StemDownloadDisplay shown{std::move(display.started), std::move(display.progress), std::move(display.ready),
                            std::move(display.failed)};
  switch (catalogue_->DownloadSong(id, std::move(shown))) {
    case StemDownloadStart::InMemory: return DownloadStart::InMemory;
    case StemDownloadStart::OnDevice: return DownloadStart::OnDevice;
    case StemDownloadStart::Started: return DownloadStart::Started;
    case StemDownloadStart::Joined: return DownloadStart::Joined;
    case StemDownloadStart::Unknown: break;
  }
  return DownloadStart::Unknown;
}

bool SongManagerDesk::Downloading(int32_t id) const { return catalogue_->IsDownloading(id); }

void SongManagerDesk::Hire(int32_t id, Job job) { songs_->UnlockSong(id, InstrumentOf(job)); }

// True only when this very call published the song. A repeat or an unknown id gives false, and the
// flag is read again afterwards so that an unlock which did not take is not reported as one.
bool SongManagerDesk::Publish(int32_t id) {
  Song* song = songs_->FindSong(id);
  if (!song || song->songProperty.isSongUnlocked) return false;
  songs_->UnlockSong(id, SongManager::INSTRUMENT::SONG);
  return song->songProperty.isSongUnlocked;
}

void SongManagerDesk::Load(int32_t id) {
  if (const Song* song = songs_->FindSong(id)) songs_->SetSong(*song);
}

void SongManagerDesk::Play() { songs_->Play(); }
void SongManagerDesk::Pause() { songs_->Pause(); }
void SongManagerDesk::Stop() { songs_->Stop(); }
bool SongManagerDesk::Playing() const { return songs_->isPlay; }

// The flags stand in job-index order; a change of order here would mark the wrong musician.
void SongManagerDesk::SetReady(Job job, bool ready) {
  bool* flags[kJobs] = {&songs_->isVocalReady, &songs_->isGuitarReady, &songs_->isPianoReady, &songs_->isDrumReady};
  *flags[Index(job)] = ready;
}
