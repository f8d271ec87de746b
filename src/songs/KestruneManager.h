#pragma once
// The song catalogue and the song files: loads StreamingAssets/songs.json at start, says where
// a song's stems are, downloads one stem at a time into the data folder (a temporary file
// renamed into place, then decoded whole before it counts), reads stored stems into the song
// manager's slots, drives the four-stem download for the screens, reads the stems a launch
// needs, and reports the song-preview event.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "common/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Routine.h"
#include "roles/ICatalog.h"
#include "songs/SongCatalog.h"
#include "songs/StemDownload.h"

struct Song;

class KestruneManager : public SceneSingleton<KestruneManager>, public ICatalog {
 public:
  enum FILE_POSITION : int32_t { NOT_FOUND = 0, STREAMING_ASSETS = 1, PERSISTENT_DATA_PATH = 2 };
  enum class CatalogState { Loading, Loaded, Unreadable };
  using Progress = std::function<void(int32_t)>;

  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kLongestRetrySeconds = 30.0f;
  // A launch reads the published songs with names from the catalogue: it waits this long.
  static constexpr float kCatalogWaitSeconds = 5.0f;

  Songs songs;
  std::shared_ptr<engine::AudioClip> currAudioClip;
  engine::RoutineHandle Song_Preview;
  // Replaces scheme, host and port of every stem address ("http://127.0.0.1:9000"); empty: as listed.
  std::string stemBase;

  CatalogState catalogState() const { return catalogState_; }
  int32_t catalogAttempts() const { return catalogAttempts_; }
  // Until the catalogue is parsed (or given up on), at most `seconds` of game time.
  engine::Routine WaitForCatalog(float seconds = kCatalogWaitSeconds);

  const SongDownload* GetSongByID(const std::string& idText) const { return songs.GetSongByID(idText); }
  int32_t IsMusicExist(const std::string& idText) const;
  // Stem 1..4 of the song: reports 0..99 while it arrives, 100 once stored and decoded whole,
  // -1 when it failed (nothing is left of it). Any other stem number does nothing.
  void DownloadMusic(const std::string& idText, int stem, Progress progress);
  // Reads the four stored stems into the song's slots (all four or none).
  void ReadMusic(const std::string& idText, int32_t position);
  // The four-stem download with the caller's display (see StemDownload).
  StemDownloadStart DownloadSong(int32_t id, StemDownloadDisplay display);
  bool IsDownloading(int32_t id) const { return downloads_.count(std::to_string(id)) > 0; }
  // Reads the stems of every published downloadable song and of the one after the last.
  engine::Routine Preload() override;
  void SongPreview(const Song& song, const std::string& source, float delay);

  std::filesystem::path StemPath(const SongDownload& entry, int stem) const;
  std::string StemUrl(const SongDownload& entry, int stem) const;

 protected:
  void Start() override;

 private:
  engine::Routine LoadSongs();
  engine::Routine DownloadStem(std::string idText, int stem, Progress progress);
  engine::Routine ReadStems(SongDownload entry, std::shared_ptr<bool> ok);
  engine::Routine RunDownload(std::shared_ptr<StemDownload> job, bool fetch);
  engine::Routine ReportPreview(std::string songId, std::string songName, std::string source, float delay);
  // A stored stem that cannot be used is kept as NAME.bad for a look, never deleted.
  void MoveAside(const std::filesystem::path& file) const;
  std::shared_ptr<engine::AudioClip> LoadClip(const std::filesystem::path& file) const;

  CatalogState catalogState_ = CatalogState::Loading;
  int32_t catalogAttempts_ = 0;
  std::map<std::string, std::shared_ptr<StemDownload>> downloads_;
};
