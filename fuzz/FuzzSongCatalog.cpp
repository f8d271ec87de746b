// Any text as the shipped song catalogue: parsing never fails, and every entry it accepts is
// one the game can use safely: its own decimal id within the game's songs, and stem files that
// stay inside the data folder and belong to no other song.
#include <cstdint>
#include <set>
#include <string>

#include "FuzzCheck.h"
#include "songs/SongCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr int32_t kHighestId = 40;
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  const auto songs = SongCatalog::Parse(text, kHighestId, error);
  if (!songs) {
    FUZZ_CHECK(!error.empty());
    return 0;
  }
  std::set<std::string> ids, files;
  std::vector<SongDownload> before;
  for (const SongDownload& entry : songs->c) {
    FUZZ_CHECK(SongCatalog::Check(entry, before, kHighestId).empty());
    FUZZ_CHECK(entry.Number() >= 0 && entry.Number() <= kHighestId);
    FUZZ_CHECK(ids.insert(entry.id).second);
    for (int stem = 1; stem <= SongCatalog::kStems; ++stem) {
      const std::string name = entry.StemFileName(stem);
      FUZZ_CHECK(name.find('/') == std::string::npos && name.find('\\') == std::string::npos);
      FUZZ_CHECK(name != "." && name != ".." && !name.empty());
      FUZZ_CHECK(files.insert(name).second);
    }
    FUZZ_CHECK(songs->GetSongByID(entry.id) != nullptr);
    before.push_back(entry);
  }
  return 0;
}
