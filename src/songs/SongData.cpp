/*
 * Reads the authored songs and playlist colours from JSON and loads the stems of a shipped song
 * into its clip fields. Load treats the song records strictly: any exception while reading them
 * discards everything and returns empty data. Colours are lenient, and a bad one becomes white.
 * LoadShippedClips is a separate step that needs the song's file name, so it has to follow Load.
 */
#include "songs/SongData.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "songs/SongList.h"

namespace {

using nlohmann::json;

// Accepts "#" and six characters read as hexadecimal, so "#FF8000" becomes 0xFF8000. Other types,
// other lengths and text that std::stoul rejects give the fallback.
engine::Color ParseColor(const json& value, engine::Color fallback) {
  if (!value.is_string()) return fallback;
  const std::string text = value.get<std::string>();
  if (text.size() != 7 || text[0] != '#') return fallback;
  try {
    return engine::Color::Hex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
  } catch (const std::exception&) {
    return fallback;
  }
}

// A bad entry still takes its place as white, so later colours keep their positions. A missing key
// gives an empty list, which the playlist's recolouring skips.
std::vector<engine::Color> ParseColors(const json& root, const char* key) {
  std::vector<engine::Color> colors;
  if (auto it = root.find(key); it != root.end() && it->is_array())
    for (const json& value : *it) colors.push_back(ParseColor(value, engine::Color::White()));
  return colors;
}

// An absent field takes its default, but one of the wrong type makes value() throw, which Load
// catches and answers by dropping the whole file.
Song ParseSong(const json& r) {
  Song song;
  SongProperty& p = song.songProperty;
  p.id = r.value("id", 0);
  p.preload = r.value("preload", 0);
  p.file = r.value("file", "");
  p.artist = r.value("artist", "");
  p.songTitle = r.value("title", "");
  p.vocalistName = r.value("vocalistName", "");
  p.guitarName = r.value("guitarName", "");
  p.pianoName = r.value("pianoName", "");
  p.drumName = r.value("drumName", "");
  p.priceSong = r.value("priceSong", 0);
  p.priceVocal = r.value("priceVocal", 0);
  p.priceGuitar = r.value("priceGuitar", 0);
  p.pricePiano = r.value("pricePiano", 0);
  p.priceDrum = r.value("priceDrum", 0);
  p.fansIncrement = r.value("fansIncrement", 0);
  p.moneyReward = r.value("moneyReward", 0);
  const json avatars = r.value("avatars", json::array());
  engine::Color* slots[] = {&p.vocalAvatar, &p.guitarAvatar, &p.pianoAvatar, &p.drumAvatar};
  // Avatars are listed vocal first, unlike the stem slots, which start with the drum. A short list
  // is filled up with null values, which turn white.
  for (std::size_t k = 0; k < 4; ++k) *slots[k] = ParseColor(k < avatars.size() ? avatars[k] : json(), engine::Color::White());
  return song;
}

}  // namespace

SongData SongData::Load(const std::filesystem::path& assetDir) {
  SongData data;
  const auto path = assetDir / "data" / "songs.json";
  std::ifstream in(path, std::ios::binary);
  json root;
  try {
    // Thrown so that an unreadable file takes the same path as broken JSON: one error line and
    // empty data.
    if (!in) throw std::runtime_error("cannot be read");
    root = json::parse(in);
    data.defaultSong = ParseSong(root.at("defaultSong"));
    for (const json& r : root.at("songs")) data.songs.push_back(ParseSong(r));
  } catch (const std::exception& e) {
    engine::Log::Error("Song data " + path.string() + ": " + e.what());
    return {};
  }
  data.horizonColor = ParseColors(root, "horizonColor");
  data.bottomColor = ParseColors(root, "bottomColor");
  // Ids follow positions (the song at position k has id k + 1); a file out of order is a
  // mistake that would publish the wrong songs.
  for (std::size_t k = 0; k < data.songs.size(); ++k) {
    if (data.songs[k].songProperty.id != static_cast<int32_t>(k + 1)) {
      engine::Log::Error("Song data " + path.string() + ": song at position " + std::to_string(k) + " is not id " +
                         std::to_string(k + 1));
      // Keeps the songs before the first mismatch. Ids 1, 2, 4 fail at position 2, where 3 is
      // expected, and leave songs 1 and 2.
      data.songs.resize(k);
      break;
    }
  }
  return data;
}

void SongData::LoadShippedClips(SongProperty& song, const std::filesystem::path& assetDir) {
  const auto folder = assetDir / "StreamingAssets" / "Songs";
  // Listed in slot order, so file 1 fills the drum clip and file 4 the vocal. Reordering this
  // array would put stems on the wrong layers.
  SongProperty::Clip* clips[] = {&song.clipDrum, &song.clipGuitar, &song.clipPiano, &song.clipVocal};
  static_assert(SongList::kDrum == 0 && SongList::kVocal == 3, "shipped stems follow the slot order");
  for (int n = 1; n <= 4; ++n)
    *clips[n - 1] = engine::AudioClip::Load(folder / (song.file + std::to_string(n) + ".mp3"));
}
