/*
 * Turns the stored game state into one JSON document and back. On the way out, Capture gathers the
 * record, money, song flags and notation from PlayerPrefs, ToText serialises them and Write puts
 * the text on disk. On the way in, Read limits the size, Parse checks everything into a fresh
 * SaveFile, and Apply alone changes the store. The readers share one convention: a failure fills
 * `why` and returns false or nothing, and the first fault ends the work.
 */
#include "economy/SaveFile.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "common/Const.h"
#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;
using Json = nlohmann::ordered_json;

namespace {

constexpr std::array<const char*, 5> kSongPrefixes{Const::SAVED_KEY_UNLOCKED_SONG, Const::SAVED_KEY_UNLOCKED_VOCAL,
                                                   Const::SAVED_KEY_UNLOCKED_GUITAR, Const::SAVED_KEY_UNLOCKED_PIANO,
                                                   Const::SAVED_KEY_UNLOCKED_DRUM};

// Accepts one spelling per value: "0" and "120" pass, while "", "007", "+5" and "-5" do not. The
// first test covers both empty text and a leading zero.
bool IsDecimal(std::string_view digits) {
  if (digits.empty() || digits.front() == '0') return digits == "0";
  for (char c : digits)
    if (c < '0' || c > '9') return false;
  return true;
}

// The members a version-1 file has, each checked by ParseMember below.
constexpr std::array<const char*, 7> kTopLevel{"format", "version", "created", "record", "money", "songs", "notation"};

// Returns false so that a check can report and leave in one statement; functions returning an
// optional follow it with a comma and nullopt.
bool Fail(std::string& why, std::string text) {
  why = std::move(text);
  return false;
}

bool ReadMoney(const Json& j, BigInteger& out, std::string& why) {
  if (!j.is_string()) return Fail(why, "\"money\" is not text holding a whole number");
  const std::string text = j.get<std::string>();
  // Tested before parsing, so the cost of converting the number stays bounded.
  if (text.size() > UserData::kMaxMoneyDigits)
    return Fail(why, "\"money\" has more than " + std::to_string(UserData::kMaxMoneyDigits) + " digits");
  if (!IsDecimal(text) || !BigInteger::TryParse(text, out))
    return Fail(why, "\"money\" is not a whole number of zero or more written in decimal digits");
  return true;
}

bool ReadSongs(const Json& j, std::map<std::string, bool>& out, std::string& why) {
  if (!j.is_object()) return Fail(why, "\"songs\" is not a JSON object");
  for (auto it = j.begin(); it != j.end(); ++it) {
    // Apply writes these keys straight into the store, so any other key, such as "_data", has to
    // be stopped here or it would overwrite a different preference.
    if (!SaveFile::IsSongKey(it.key())) return Fail(why, "\"songs\" holds a key that is no song flag");
    if (!it->is_boolean()) return Fail(why, "song flag \"" + it.key() + "\" is not true or false");
    out[it.key()] = it->get<bool>();
  }
  return true;
}

// The version is judged before the member list, so a file from a later version is reported as
// newer and not as having an unknown member.
bool ReadHeader(const Json& j, std::string& why) {
  const auto format = j.find("format");
  if (format == j.end() || *format != SaveFile::kFormat) return Fail(why, "it is not a save file of this game");
  const auto version = j.find("version");
  if (version == j.end() || !version->is_number_integer() || *version < 1)
    return Fail(why, "its version is missing or not a whole number from 1");
  if (*version > SaveFile::kVersion)
    return Fail(why, "it was written by a newer version of the game (save version " + version->dump() +
                         "; this game reads up to version " + std::to_string(SaveFile::kVersion) + ")");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::find(kTopLevel.begin(), kTopLevel.end(), it.key()) == kTopLevel.end())
      return Fail(why, "it has a member this version does not know");
  // With the loop above, this makes the member set exact. Parse relies on it: operator[] on a
  // const JSON object needs the key to be present.
  for (const char* name : kTopLevel)
    if (!j.contains(name)) return Fail(why, std::string("it has no \"") + name + "\"");
  // Only the type is checked; the moment itself is never parsed.
  if (!j["created"].is_string()) return Fail(why, "\"created\" is not text");
  return true;
}

}  // namespace

bool SaveFile::IsSongKey(std::string_view key) {
  for (std::string_view prefix : kSongPrefixes) {
    if (!key.starts_with(prefix)) continue;
    const std::string_view id = key.substr(prefix.size());
    // A failed id moves on to the next prefix instead of returning, in case one prefix begins
    // another. The four-digit limit also keeps stoi from overflowing: "12" passes, "012" and
    // "10000" do not.
    if (id.size() > 4 || !IsDecimal(id) || id == "0") continue;
    return std::stoi(std::string(id)) <= kMaxSongId;
  }
  return false;
}

SaveFile SaveFile::Capture() {
  SaveFile save;
  // Money has its own key, so Load alone would leave it at its default; LoadBigInteger must
  // follow.
  save.record = UserData::Load();
  save.record.LoadBigInteger();
  // Flags stored as another type are skipped, and an integer other than 1 counts as locked.
  for (const std::string& key : PlayerPrefs::Keys())
    if (IsSongKey(key) && PlayerPrefs::TypeOf(key) == engine::PrefsType::Int)
      save.songFlags[key] = PlayerPrefs::GetInt(key) == 1;
  save.notation = MoneyNotationKey::Load();
  return save;
}

void SaveFile::Apply() const {
  PlayerPrefs::SetString(UserData::kDataKey, record.ToJson());
  PlayerPrefs::SetString(UserData::kMoneyKey, record.money.ToString());
  // Old flags go before the new ones are set; in the other order this loop would delete the flags
  // just restored.
  for (const std::string& key : PlayerPrefs::Keys())
    if (IsSongKey(key)) PlayerPrefs::DeleteKey(key);
  for (const auto& [key, unlocked] : songFlags) PlayerPrefs::SetInt(key, unlocked ? 1 : 0);
  PlayerPrefs::SetString(MoneyNotationKey::kKey, MoneyNotationKey::Name(notation));
}

std::string SaveFile::ToText(const std::string& created) const {
  // The members set here must match kTopLevel, or ReadHeader would refuse the game's own files.
  Json j = Json::object();
  j["format"] = kFormat;
  j["version"] = kVersion;
  j["created"] = created;
  j["record"] = record.ToJsonObject();
  j["money"] = record.money.ToString();
  Json songs = Json::object();
  for (const auto& [key, unlocked] : songFlags) songs[key] = unlocked;
  j["songs"] = std::move(songs);
  j["notation"] = MoneyNotationKey::Name(notation);
  // Text that is not UTF-8 is replaced instead of throwing in the middle of a save.
  return j.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<SaveFile> SaveFile::Parse(std::string_view text, std::string& why) {
  // The last argument turns exceptions off; bad text yields a discarded value, tested next.
  const Json j = Json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return Fail(why, "it is not valid JSON (the file is damaged or cut short)"), std::nullopt;
  if (!j.is_object()) return Fail(why, "it is not a JSON object"), std::nullopt;
  if (!ReadHeader(j, why)) return std::nullopt;
  SaveFile save;
  if (!UserData::ReadStrict(j["record"], save.record, why)) return std::nullopt;
  if (!ReadMoney(j["money"], save.record.money, why)) return std::nullopt;
  if (!ReadSongs(j["songs"], save.songFlags, why)) return std::nullopt;
  const Json& notation = j["notation"];
  // A value that is not text becomes nothing, so it shares the error of an unknown name.
  const auto chosen = notation.is_string() ? MoneyNotationKey::FromName(notation.get<std::string>()) : std::nullopt;
  if (!chosen) return Fail(why, "\"notation\" is neither \"short\" nor \"scientific\""), std::nullopt;
  save.notation = *chosen;
  return save;
}

std::optional<SaveFile> SaveFile::Read(const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return Fail(why, "there is no such file"), std::nullopt;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) return Fail(why, "it cannot be read (" + ec.message() + ")"), std::nullopt;
  // Checked before the buffer is allocated; the limit is 1,048,576 bytes.
  if (size > kMaxBytes) return Fail(why, "it is far too large to be a save"), std::nullopt;
  std::ifstream in(file, std::ios::binary);
  std::string text(static_cast<size_t>(size), '\0');
  // Fails when fewer bytes arrive than the size promised, so a file that shrank meanwhile is not
  // parsed with trailing zero bytes. An empty file gets through here and is refused by Parse as
  // invalid JSON.
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
    return Fail(why, "it cannot be read"), std::nullopt;
  return Parse(text, why);
}

bool SaveFile::Write(const std::filesystem::path& file, const std::string& created, std::string& why) const {
  // In the same folder, so the rename stays within one file system. The ".part" ending also keeps
  // SaveBackups from listing a leftover as a backup.
  const std::filesystem::path temp = file.string() + ".part";
  {
    // The inner block closes the stream before the rename, which Windows can refuse for an open
    // file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    const std::string text = ToText(created);
    // The flush brings out errors that buffering would hide, such as a full disk, while the old
    // file is still intact.
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return Fail(why, "cannot write " + file.string());
    }
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return Fail(why, "cannot write " + file.string());
  }
  return true;
}
