#pragma once
// The whole player record as one portable JSON file: what a backup holds and what an import
// reads. Version 1 looks like
//   {"format": "studio-save", "version": 1, "created": "2026-12-25T01:02:03Z",
//    "record": {every member of the record as it is stored under "_data"},
//    "money": "12345", "songs": {"SAVED_KEY_UNLOCKED_SONG1": true, ...}, "notation": "short"}
// Money is decimal text, because it outgrows every JSON number. A file is taken whole or not at
// all: Parse checks every value before anything could be written.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "economy/MoneyNotation.h"
#include "economy/UserData.h"

class SaveFile {
 public:
  static constexpr const char* kFormat = "studio-save";
  static constexpr int32_t kVersion = 1;
  // A save is a few kilobytes; anything far larger is not one, and is not read into memory.
  static constexpr std::uintmax_t kMaxBytes = 1 << 20;
  static constexpr int32_t kMaxSongId = 9999;

  UserData record;                          // money included
  std::map<std::string, bool> songFlags;    // song unlock key -> unlocked
  MoneyNotation notation = MoneyNotation::SHORT;

  // The save as the bound preferences store holds it now.
  static SaveFile Capture();
  // Puts this save in the bound store in place of the one there (song flags the file lacks
  // are removed); not flushed.
  void Apply() const;

  // `created` is the moment written into the file (ISO 8601 UTC).
  std::string ToText(const std::string& created) const;
  // The save in `text`, or nothing with one sentence in `why` naming the first fault.
  static std::optional<SaveFile> Parse(std::string_view text, std::string& why);
  static std::optional<SaveFile> Read(const std::filesystem::path& file, std::string& why);
  // Written whole or not at all: a temporary file beside `file`, renamed over it.
  bool Write(const std::filesystem::path& file, const std::string& created, std::string& why) const;

  // A song unlock key: one of the five prefixes and a song id 1..kMaxSongId without leading zeros.
  static bool IsSongKey(std::string_view key);
};
