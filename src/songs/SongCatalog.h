#pragma once
// The song catalogue shipped as StreamingAssets/songs.json: one entry per song id, saying where
// a downloadable song's four stems are fetched from and stored. The file comes from outside the
// program, so every entry is checked before anything is built from it: an entry that could name
// a file outside the data folder, clash with another song's files or point at an id the game
// does not have is dropped with a warning and the rest load.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SongDownload {
  std::string id;  // decimal song id, matched exactly
  std::string file;  // stem n is stored as file + n + ".mp3"
  std::string artist;
  std::string title;
  std::string tab;
  std::array<std::string, 4> url;  // stem n is fetched from url[n - 1] + ".mp3"
  int32_t preload = 0;             // 1: ships inside the game, never downloaded

  bool Shipped() const { return preload == 1; }
  int32_t Number() const;  // the id as an integer (entries are checked: always decimal)
  std::string StemFileName(int stem) const { return file + std::to_string(stem) + ".mp3"; }
};

struct Songs {
  std::vector<SongDownload> c;
  const SongDownload* GetSongByID(const std::string& idText) const;
};

class SongCatalog {
 public:
  static constexpr int kStems = 4;
  // Ids up to this one ship inside the game.
  static constexpr int32_t kLastShippedId = 1;

  // Parses and checks `text`. Nothing (and `error` set, with the position) when it is not the
  // catalogue's JSON; a bad entry is only a warning. `highestId` is the last song the game has.
  static std::optional<Songs> Parse(const std::string& text, int32_t highestId, std::string& error);
  // Why `entry` cannot be used ("" when it can); `used` holds the entries accepted before it.
  static std::string Check(const SongDownload& entry, const std::vector<SongDownload>& used, int32_t highestId);
  // Stem addresses with their scheme, host and port replaced by `base` ("http://127.0.0.1:9000");
  // an empty base leaves them as they are.
  static std::string Rebase(const std::string& url, const std::string& base);
};
