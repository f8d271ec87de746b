/*
 * Keeps a rolling set of save copies in one folder, with the file name as the only index: it
 * carries the time, gives the sort order and decides whether a file counts as a backup at all. Add
 * picks a free name from the local clock, has SaveFile write it, then lists the folder and deletes
 * what lies beyond kKept. List, FileOf and When all rest on IsBackupName, so a foreign file in the
 * folder is neither listed nor deleted. Nothing is cached; List reads the disk on each call.
 */
#include "economy/SaveBackups.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <system_error>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrefix = "save-";
constexpr std::string_view kSuffix = ".json";
constexpr size_t kStampLength = 19;  // YYYY-MM-DD_HH-MM-SS

struct Civil {
  int year;
  unsigned month, day, hour, minute, second;
};

Civil CivilOf(engine::WallClock::TimePoint when) {
  using namespace std::chrono;
  // floor rounds down even before 1970, where a plain cast rounds toward zero: one second before
  // the epoch gives day -1 and 23:59:59, not a negative time of day.
  const auto seconds = floor<std::chrono::seconds>(when);
  const auto day = floor<days>(seconds);
  const year_month_day date{day};
  const hh_mm_ss time{seconds - day};
  return {static_cast<int>(date.year()), static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
          static_cast<unsigned>(time.hours().count()), static_cast<unsigned>(time.minutes().count()),
          static_cast<unsigned>(time.seconds().count())};
}

// True for empty text as well, so callers pass slices of a known length.
bool Digits(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool SaveBackups::IsBackupName(std::string_view name) {
  if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix)) return false;
  // The prefix and suffix cannot overlap, since one ends in '-' and the other starts with '.', so
  // this subtraction never wraps. A 29-character name leaves the 19 of the stamp.
  std::string_view stamp = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
  if (stamp.size() == kStampLength + 3) {  // a further backup of the same second: "_02"
    if (stamp[kStampLength] != '_' || !Digits(stamp.substr(kStampLength + 1))) return false;
    stamp = stamp.substr(0, kStampLength);
  }
  if (stamp.size() != kStampLength) return false;
  // The pattern, character by character: 'd' a digit, anything else itself.
  constexpr std::string_view kShape = "dddd-dd-dd_dd-dd-dd";
  // Only the shape is tested, not the calendar: month 13 passes, which is why When checks the
  // month again.
  for (size_t i = 0; i < kStampLength; ++i)
    if (kShape[i] == 'd' ? !Digits(stamp.substr(i, 1)) : stamp[i] != kShape[i]) return false;
  return true;
}

std::string SaveBackups::NameAt(const engine::WallClock& clock) {
  const auto now = clock.NowUtc();
  // The offset is added before the split, so the date rolls over too: 23:30 UTC at +2 h is named
  // 01:30 of the next day. The result is the bare stamp, without prefix or suffix.
  const Civil c = CivilOf(now + clock.UtcOffset(now));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u_%02u-%02u-%02u", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return text;
}

std::string SaveBackups::CreatedAt(const engine::WallClock& clock) {
  const Civil c = CivilOf(clock.NowUtc());
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02u:%02u:%02uZ", c.year, c.month, c.day, c.hour, c.minute, c.second);
  return text;
}

std::string SaveBackups::When(std::string_view name) {
  if (!IsBackupName(name)) return std::string(name);
  static constexpr const char* kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::string s(name.substr(kPrefix.size()));
  // Cannot throw: IsBackupName has already proved both characters to be digits.
  const int month = std::stoi(s.substr(5, 2));
  const std::string monthName = month >= 1 && month <= 12 ? kMonths[month - 1] : s.substr(5, 2);
  return s.substr(8, 2) + " " + monthName + " " + s.substr(0, 4) + ", " + s.substr(11, 2) + ":" + s.substr(14, 2) +
         ":" + s.substr(17, 2);
}

std::vector<std::string> SaveBackups::List() const {
  std::vector<std::string> names;
  std::error_code ec;
  // The error-code forms never throw. A missing folder gives an empty list, and an error midway
  // ends the loop with the names found so far.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code kind;
    if (IsBackupName(name) && it->is_regular_file(kind)) names.push_back(name);
  }
  // The names sort in time order: a further backup of one second ("_02") after the first.
  std::sort(names.begin(), names.end(), std::greater<>());
  return names;
}

std::optional<fs::path> SaveBackups::FileOf(std::string_view name) const {
  // Says nothing about whether the file exists; only the form of the name is checked.
  if (!IsBackupName(name)) return std::nullopt;
  return folder_ / std::string(name);
}

std::optional<std::string> SaveBackups::Add(const SaveFile& save, const engine::WallClock& clock,
                                            std::string& why) const {
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    why = "cannot make the folder " + folder_.string() + " (" + ec.message() + ")";
    return std::nullopt;
  }
  // Read once, so every candidate name below belongs to the same second.
  const std::string stamp = NameAt(clock);
  std::string name = std::string(kPrefix) + stamp + std::string(kSuffix);
  // The plain name is tried first, then "_02" to "_99", so one second holds at most 99 backups.
  for (int n = 2; fs::exists(folder_ / name, ec) && n < 100; ++n) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "_%02d", n);
    name = std::string(kPrefix) + stamp + suffix + std::string(kSuffix);
  }
  // The loop also ends when "_99" is taken; this tells that case from a free name.
  if (fs::exists(folder_ / name, ec)) {
    why = "too many backups in one second";
    return std::nullopt;
  }
  // Old backups are dropped only after this succeeds, so a failed write costs none of them.
  if (!save.Write(folder_ / name, CreatedAt(clock), why)) return std::nullopt;
  const std::vector<std::string> names = List();
  // Names are newest first, so with eleven files only index 10 goes. A failed removal is ignored
  // and tried again by the next Add.
  for (size_t i = kKept; i < names.size(); ++i) fs::remove(folder_ / names[i], ec);
  return name;
}
