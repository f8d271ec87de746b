/*
 * Loads the song catalogue and then finds, downloads, checks and decodes the stems of songs that
 * are not shipped. The slow work runs in routines that yield to the engine while they wait.
 * DownloadSong handles a whole song: it joins a running job or starts RunDownload, which fetches
 * the stems in turn through DownloadStem and lets ReadStems place the clips in the song manager's
 * list. A stem that cannot be decoded is renamed, so IsMusicExist reports the song as absent and
 * the next download fetches it again.
 */
#include "songs/KestruneManager.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <system_error>

#include "engine/audio/AudioLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/net/HttpSystem.h"
#include "kit/analytics/EngagementContext.h"
#include "kit/analytics/IEngagementAnalytics.h"
#include "kit/core/Bootstrap.h"
#include "songs/SongManager.h"
#include "songs/StemCheck.h"

namespace fs = std::filesystem;

void KestruneManager::Start() { StartRoutine(LoadSongs()); }

// --- catalogue ------------------------------------------------------------------------------

engine::Routine KestruneManager::LoadSongs() {
  const fs::path file = engine().assetDir() / "StreamingAssets" / "songs.json";
  const std::string where = "Song catalogue " + file.string();
  auto* http = engine().Get<engine::HttpSystem>();
  if (!http) {
    engine::Log::Error(where + ": this build has no web requests; only the shipped songs play");
    // Leaving the Loading state also releases whoever is held in WaitForCatalog.
    catalogState_ = CatalogState::Unreadable;
    co_return;
  }
  // The pause doubles after each failed read up to kLongestRetrySeconds, and the number of
  // attempts has no limit.
  float delay = kFirstRetrySeconds;
  std::string lastReason;
  for (;;) {
    // The callback shares ownership of the answer, so a reply arriving after this routine has
    // ended still has somewhere to write.
    auto answer = std::make_shared<std::optional<engine::HttpResponse>>();
    ++catalogAttempts_;
    http->Get("file://" + file.string(), [answer](const engine::HttpResponse& r) { *answer = r; });
    while (!answer->has_value()) co_await engine::NextFrame{};
    const engine::HttpResponse& r = **answer;
    // An empty body counts as a failed read and is tried again, while text that does not parse
    // ends the loop.
    const std::string reason = !r.ok() ? r.error : r.body.empty() ? "the file is empty" : "";
    if (reason.empty()) {
      std::string error;
      SongManager* sm = SongManager::Instance();
      if (auto parsed = SongCatalog::Parse(r.body, sm ? sm->highestId() : 0, error)) {
        songs = std::move(*parsed);
        catalogState_ = CatalogState::Loaded;
        engine::Log::Info(where + ": " + std::to_string(songs.c.size()) + " songs");
      } else {
        // Reading the same bytes again cannot mend them.
        engine::Log::Error(where + ": " + error + "; only the shipped songs play");
        catalogState_ = CatalogState::Unreadable;
      }
      co_return;
    }
    // Only a changed reason is logged, so a lasting failure does not add a line per attempt.
    if (reason != lastReason) engine::Log::Error(where + " cannot be read: " + reason + "; trying again");
    lastReason = reason;
    co_await engine::WaitRealSeconds{delay};
    delay = std::min(delay * 2, kLongestRetrySeconds);
  }
}

// Ends when loading does or when the time is up, whichever comes first, without telling which; the
// caller has to look at the state.
engine::Routine KestruneManager::WaitForCatalog(float seconds) {
  const float until = engine().time().time + seconds;
  while (catalogState_ == CatalogState::Loading && engine().time().time < until) co_await engine::NextFrame{};
}

// --- files ----------------------------------------------------------------------------------

fs::path KestruneManager::StemPath(const SongDownload& entry, int stem) const {
  return engine().dataDir() / entry.StemFileName(stem);
}

std::string KestruneManager::StemUrl(const SongDownload& entry, int stem) const {
  // Stems count from 1 and the array from 0, so stem 1 takes url[0].
  return SongCatalog::Rebase(entry.url[static_cast<std::size_t>(stem - 1)], stemBase) + ".mp3";
}

// Shipped songs are taken at the catalogue's word. For others a single missing stem makes the
// whole song NOT_FOUND, and so does a file that cannot be queried. The contents are not opened, so
// a broken file counts as present until a read moves it aside.
int32_t KestruneManager::IsMusicExist(const std::string& idText) const {
  const SongDownload* entry = GetSongByID(idText);
  if (!entry) return NOT_FOUND;
  if (entry->Shipped()) return STREAMING_ASSETS;
  for (int n = 1; n <= SongCatalog::kStems; ++n) {
    std::error_code ec;
    if (!fs::is_regular_file(StemPath(*entry, n), ec)) return NOT_FOUND;
  }
  return PERSISTENT_DATA_PATH;
}

// The name gains ".bad" at its end and the folder stays the same; an older file of that name is
// replaced. A failed rename is only logged and leaves the file where it was.
void KestruneManager::MoveAside(const fs::path& file) const {
  std::error_code ec;
  if (!fs::exists(file, ec)) return;
  fs::path aside = file;
  aside += ".bad";
  fs::rename(file, aside, ec);
  if (ec) engine::Log::Error("Cannot move " + file.string() + " aside: " + ec.message());
  else engine::Log::Warning("Moved " + file.string() + " aside as " + aside.filename().string());
}

std::shared_ptr<engine::AudioClip> KestruneManager::LoadClip(const fs::path& file) const {
  if (auto* audio = engine().Get<engine::AudioSystem>()) return audio->loader().Load("file://" + file.string())->clip();
  return engine::AudioClip::Load(file);
}

// --- one stem -------------------------------------------------------------------------------

void KestruneManager::DownloadMusic(const std::string& idText, int stem, Progress progress) {
  // A stem number out of range ends here without any call to progress.
  if (stem < 1 || stem > SongCatalog::kStems) return;
  StartRoutine(DownloadStem(idText, stem, std::move(progress)));
}

// The result travels through progress alone: the last value is 100 for a stem that was fetched and
// decoded, or -1 for a failure.
engine::Routine KestruneManager::DownloadStem(std::string idText, int stem, Progress progress) {
  auto report = [&progress](int32_t value) {
    if (progress) progress(value);
  };
  const SongDownload* found = GetSongByID(idText);
  auto* http = engine().Get<engine::HttpSystem>();
  if (!found || found->Shipped() || !http) {
    engine::Log::Warning("No download for song '" + idText + "'");
    report(-1);
    co_return;
  }
  // Copied so that the waits below do not depend on the catalogue entry staying in place.
  const SongDownload entry = *found;
  const std::string url = StemUrl(entry, stem);
  auto transfer = http->Download(url, engine().dataDir(), entry.StemFileName(stem));
  while (!transfer->done()) {
    // A finished transfer still shows 99, because 100 is kept for a stem that has passed the
    // decode check.
    report(std::min(99, static_cast<int32_t>(transfer->progress() * 100.0f)));
    co_await engine::NextFixedStep{};
  }
  const engine::HttpResponse& response = transfer->response();
  if (!response.ok()) {
    engine::Log::Error("Error while downloading stage data: " + url + " (status " + std::to_string(response.status) +
                       "): " + response.error);
    report(-1);
    co_return;
  }
  const fs::path file = StemPath(entry, stem);
  // Used when no clip loads at all, as DecodesWhole is then not called.
  std::string why = "not audio";
  auto clip = LoadClip(file);
  // A transfer can succeed and still deliver an error page or a file cut short, so the audio
  // itself is checked.
  if (!clip || !StemCheck::DecodesWhole(*clip, why)) {
    engine::Log::Error("Stem " + url + " is not a whole MP3 (" + why + ")");
    MoveAside(file);
    report(-1);
    co_return;
  }
  report(100);
}

// --- reading --------------------------------------------------------------------------------

void KestruneManager::ReadMusic(const std::string& idText, int32_t /*position*/) {
  std::string id = idText;
  // The unsigned char matters: tolower is undefined for negative char values.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const SongDownload* entry = GetSongByID(id);
  if (!entry) {
    engine::Log::Error("Song not Found!");
    return;
  }
  if (entry->Shipped()) return;
  // Nothing reads this flag afterwards; on this path a failure shows only in the log.
  StartRoutine(ReadStems(*entry, std::make_shared<bool>(false)));
}

// Gathers the clips locally and hands them over in one step, so a failure halfway leaves the song
// list untouched. The flag turns true only after that, and every early exit leaves it as the
// caller set it.
engine::Routine KestruneManager::ReadStems(SongDownload entry, std::shared_ptr<bool> ok) {
  LayerPlayers::Clips clips;
  for (int n = 1; n <= SongCatalog::kStems; ++n) {
    const fs::path file = StemPath(entry, n);
    auto clip = LoadClip(file);
    co_await engine::NextFixedStep{};
    if (!clip) {
      // Moved aside, the song reads as not on the device and its next download starts afresh.
      MoveAside(file);
      engine::Log::Warning("Song " + entry.id + " needs downloading again: " + file.filename().string() + " cannot be read");
      co_return;
    }
    currAudioClip = clip;
    clips[static_cast<std::size_t>(n - 1)] = std::move(clip);
  }
  SongManager* sm = SongManager::Instance();
  const auto index = static_cast<std::size_t>(entry.Number());
  // The song number is itself the index, so song 12 needs a list of at least 13 entries.
  if (!sm || index >= sm->songList.size()) co_return;
  sm->songList[index].clips = std::move(clips);
  *ok = true;
  co_await engine::NextFixedStep{};
}

// --- four stems -----------------------------------------------------------------------------

StemDownloadStart KestruneManager::DownloadSong(int32_t id, StemDownloadDisplay display) {
  const std::string idText = std::to_string(id);
  SongManager* sm = SongManager::Instance();
  const SongDownload* entry = GetSongByID(idText);
  if (!entry) return StemDownloadStart::Unknown;
  const auto index = static_cast<std::size_t>(id);
  if (entry->Shipped() || (sm && index < sm->songList.size() && sm->songList[index].InMemory()))
    return StemDownloadStart::InMemory;
  if (auto running = downloads_.find(idText); running != downloads_.end()) {
    // Passed on as a copy, since its started callback is still needed on the next line. Displays
    // that joined earlier are not called again.
    running->second->Add(display);
    if (display.started) display.started();
    return StemDownloadStart::Joined;
  }
  auto job = std::make_shared<StemDownload>(idText);
  job->Add(std::move(display));
  // Registered before the routine starts, so that a second request joins this job and finish has
  // an entry to erase however soon it runs.
  downloads_[idText] = job;
  // With all stems on the device the job still runs, but only to read them into memory.
  const bool onDevice = IsMusicExist(idText) != NOT_FOUND;
  if (!onDevice) job->Notify(&StemDownloadDisplay::started);
  StartRoutine(RunDownload(job, !onDevice));
  return onDevice ? StemDownloadStart::OnDevice : StemDownloadStart::Started;
}

// Every path ends in finish, which frees the id and tells the displays. The fetch starts at stem 1
// even when some stems are already there, and stops at the first that fails.
engine::Routine KestruneManager::RunDownload(std::shared_ptr<StemDownload> job, bool fetch) {
  const std::string id = job->id();
  auto finish = [this, job, id](bool ready) {
    downloads_.erase(id);  // first: a display may start again from its callback
    job->Notify(ready ? &StemDownloadDisplay::ready : &StemDownloadDisplay::failed);
  };
  // Named locals outside the loop: temporaries held across a co_await are not safe here.
  auto last = std::make_shared<int32_t>(0);
  int stem = 1;
  // The stem is captured by reference, so each report names the current one. It lives in this
  // routine's frame, which outlasts the downloads awaited below.
  Progress progress = [job, last, &stem](int32_t value) {
    *last = value;
    job->Report(stem, value);
  };
  for (; fetch && stem <= SongCatalog::kStems; ++stem) {
    *last = 0;
    co_await DownloadStem(id, stem, progress);
    if (*last != 100) {
      finish(false);
      co_return;
    }
  }
  // Looked up afresh, as no pointer into the catalogue is kept across the downloads.
  const SongDownload* entry = GetSongByID(id);
  auto ok = std::make_shared<bool>(false);
  if (entry) co_await ReadStems(*entry, ok);
  finish(*ok);
}

engine::Routine KestruneManager::Preload() {
  if (SongManager* sm = SongManager::Instance()) {
    // Reads ahead the song after each unlocked one: with five songs and the first three unlocked,
    // the second, third and fourth are considered. Writing i + 1 on the left also keeps an empty
    // list from wrapping below zero.
    for (std::size_t i = 0; i + 1 < sm->songs.size(); ++i) {
      if (!sm->songs[i].songProperty.isSongUnlocked) continue;
      const std::string next = std::to_string(sm->songs[i + 1].songProperty.id);
      if (const int32_t position = IsMusicExist(next); position != NOT_FOUND) ReadMusic(next, position);
    }
  }
  co_await engine::NextFixedStep{};
}

// --- analytics ------------------------------------------------------------------------------

void KestruneManager::SongPreview(const Song& song, const std::string& source, float delay) {
  // Drops a report still waiting, so with a delay of 3 s, previews at 0 s and 1 s report only the
  // second.
  Song_Preview.Stop();
  const SongProperty& p = song.songProperty;
  Song_Preview = StartRoutine(ReportPreview("s" + std::to_string(p.id), p.DisplayName(), source, delay));
}

engine::Routine KestruneManager::ReportPreview(std::string songId, std::string songName, std::string source, float delay) {
  co_await engine::WaitSeconds{delay};
  engine::Log::Info("song_preview " + songId + " (" + source + ")");
  auto* analytics = Bootstrap::GetService<IEngagementAnalytics>();
  EngagementContext* context = analytics ? analytics->Context() : nullptr;
  if (!context) co_return;
  // The event call takes no arguments and the song travels in the shared context, so these fields
  // must be set before it.
  context->SongId = songId;
  context->SongName = songName;
  context->ItemSource = source;
  context->Unlock = "Default";
  analytics->LogEventSongPreview();
}
