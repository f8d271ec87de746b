#pragma once
// The authored song records, read once from assets/data/songs.json: the playlist's default
// song, every song the studio can produce (ids 1 and up, in id order) and the background
// colours of the playlist. The songs that ship with the game get their stems from
// StreamingAssets/Songs. A missing or broken file leaves the lists empty with one error line.
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"
#include "songs/Song.h"

struct SongData {
  Song defaultSong;
  std::vector<Song> songs;
  std::vector<engine::Color> horizonColor;
  std::vector<engine::Color> bottomColor;

  static SongData Load(const std::filesystem::path& assetDir);
  // The four shipped stems of `song` (file + n + ".mp3" under StreamingAssets/Songs).
  static void LoadShippedClips(SongProperty& song, const std::filesystem::path& assetDir);
};
