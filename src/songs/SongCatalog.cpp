/*
 * Turns the catalogue's JSON text into a list of checked song entries and rewrites stem addresses
 * onto another host. Parse reads each entry leniently, leaving absent or mistyped fields at their
 * defaults, and then lets Check decide whether it may join the list. Check compares an entry with
 * those accepted so far, so the order in the file matters: the first valid entry keeps its id and
 * file name. Only text that is not JSON or has no song array fails as a whole.
 */
#include "songs/SongCatalog.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/net/SafeFileName.h"
#include "engine/net/UrlScheme.h"

namespace {

// Nine digits at most keep the value within int32_t, since 999999999 is below its limit of
// 2147483647.
bool IsDecimal(const std::string& text, int32_t& value) {
  if (text.empty() || text.size() > 9) return false;
  if (text.size() > 1 && text[0] == '0') return false;  // "02" would be a second name for 2
  for (char c : text)
    if (c < '0' || c > '9') return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

std::string Text(const nlohmann::json& entry, const char* key) {
  auto it = entry.find(key);
  return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

SongDownload ReadEntry(const nlohmann::json& entry) {
  SongDownload song;
  // The blank entry has an empty id, which Check refuses, so a stray non-object costs one warning.
  if (!entry.is_object()) return song;
  song.id = Text(entry, "id");
  song.file = Text(entry, "file");
  song.artist = Text(entry, "artist");
  song.title = Text(entry, "title");
  song.tab = Text(entry, "tab");
  for (int n = 1; n <= SongCatalog::kStems; ++n) song.url[n - 1] = Text(entry, ("url" + std::to_string(n)).c_str());
  if (auto it = entry.find("preload"); it != entry.end() && it->is_number_integer()) song.preload = it->get<int32_t>();
  return song;
}

// The three extra characters are "://", so an address with nothing after them is refused.
bool IsWebAddress(const std::string& url) {
  const std::string scheme = engine::UrlScheme(url);
  return (scheme == "http" || scheme == "https") && url.size() > scheme.size() + 3;
}

}  // namespace

int32_t SongDownload::Number() const {
  int32_t value = -1;
  return IsDecimal(id, value) ? value : -1;
}

// The pointer leads into the vector and holds only while the list is unchanged. Ids compare as
// text, so "02" does not find song 2.
const SongDownload* Songs::GetSongByID(const std::string& idText) const {
  auto it = std::find_if(c.begin(), c.end(), [&](const SongDownload& s) { return s.id == idText; });
  return it == c.end() ? nullptr : &*it;
}

std::string SongCatalog::Check(const SongDownload& entry, const std::vector<SongDownload>& used, int32_t highestId) {
  int32_t id = -1;
  if (!IsDecimal(entry.id, id) || id > highestId) return "id '" + entry.id + "' is not a song of the game";
  for (const SongDownload& other : used) {
    if (other.id == entry.id) return "id " + entry.id + " is listed twice";
    if (other.file == entry.file) return "file '" + entry.file + "' is also song " + other.id + "'s";
  }
  for (int n = 1; n <= kStems; ++n)
    if (!engine::IsSafeFileName(entry.StemFileName(n))) return "file '" + entry.file + "' is not a plain file name";
  // Ids 0 and 1 must be marked as shipped and return here, so their addresses are not checked.
  // Higher ids must not be marked, and need four web addresses.
  if (id <= kLastShippedId) return entry.Shipped() ? "" : "song " + entry.id + " ships with the game (preload 1)";
  if (entry.Shipped()) return "song " + entry.id + " cannot ship with the game";
  for (int n = 1; n <= kStems; ++n)
    if (!IsWebAddress(entry.url[n - 1])) return "url" + std::to_string(n) + " is not an http(s) address";
  return "";
}

std::optional<Songs> SongCatalog::Parse(const std::string& text, int32_t highestId, std::string& error) {
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    error = "not JSON at byte " + std::to_string(e.byte) + ": " + e.what();
    return std::nullopt;
  } catch (const nlohmann::json::exception& e) {  // a number too large for any type
    error = std::string("not readable JSON: ") + e.what();
    return std::nullopt;
  }
  auto list = root.is_object() ? root.find("c") : root.end();
  if (!root.is_object() || list == root.end() || !list->is_array()) {
    error = "no song list (\"c\") in the catalogue";
    return std::nullopt;
  }
  Songs songs;
  for (std::size_t i = 0; i < list->size(); ++i) {
    SongDownload entry = ReadEntry((*list)[i]);
    // Only accepted entries are passed, so a dropped one does not reserve its id or file name for
    // later entries.
    const std::string why = Check(entry, songs.c, highestId);
    if (!why.empty()) {
      engine::Log::Warning("Song catalogue: entry " + std::to_string(i) + " skipped: " + why);
      continue;
    }
    songs.c.push_back(std::move(entry));
  }
  // An array with no usable entry still succeeds, with an empty list.
  return songs;
}

std::string SongCatalog::Rebase(const std::string& url, const std::string& base) {
  if (base.empty()) return url;
  const auto authority = url.find("://");
  if (authority == std::string::npos) return url;
  // The search starts behind "://" so that its slashes are not taken for the start of the path.
  const auto path = url.find('/', authority + 3);
  std::string trimmed = base;
  while (!trimmed.empty() && trimmed.back() == '/') trimmed.pop_back();
  // The kept path brings its own leading slash, which is why the base loses its trailing ones. An
  // address without a path gets a single slash.
  return trimmed + (path == std::string::npos ? "/" : url.substr(path));
}
