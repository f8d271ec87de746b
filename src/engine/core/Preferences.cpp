#include "engine/core/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/PreferencesWriter.h"

// File layout: one JSON object per line. The first line is a header that names the format and
// announces how many entries follow; each entry line holds a key and one typed value:
//   {"format":"studio-preferences","version":1,"count":2}
//   {"k":"level","i":3}
//   {"k":"volume","f":0.75}
// Strings ("s") and keys ("k") that are not valid UTF-8 are written as hex ("sx", "kx"), so any
// bytes survive. Floats are JSON numbers in their shortest round-trip form, or "nan"/"inf"/"-inf".
// A line per entry lets a damaged file still give up every entry that is intact, and the
// announced count tells a clean end from a cut one.

namespace engine {
namespace {

using Json = nlohmann::ordered_json;
namespace fs = std::filesystem;

constexpr std::string_view kFormat = "studio-preferences";
constexpr int kVersion = 1;

std::string Hex(const std::string& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char c : bytes) {
    out.push_back(kDigits[c >> 4]);
    out.push_back(kDigits[c & 15]);
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool Unhex(const std::string& hex, std::string& out) {
  if (hex.size() % 2 != 0) return false;
  out.clear();
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
  }
  return true;
}

bool IsUtf8(const std::string& s) {
  try {
    (void)Json(s).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

void PutText(Json& entry, const char* textName, const char* hexName, const std::string& s) {
  if (IsUtf8(s))
    entry[textName] = s;
  else
    entry[hexName] = Hex(s);
}

bool GetText(const Json& entry, const char* textName, const char* hexName, std::string& out) {
  if (auto it = entry.find(textName); it != entry.end() && it->is_string()) {
    out = it->get<std::string>();
    return true;
  }
  if (auto it = entry.find(hexName); it != entry.end() && it->is_string())
    return Unhex(it->get<std::string>(), out);
  return false;
}

Json FloatJson(float f) {
  if (std::isnan(f)) return "nan";
  if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
  return static_cast<double>(f);
}

bool ReadFloat(const Json& j, float& out) {
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan") out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "inf") out = std::numeric_limits<float>::infinity();
    else if (s == "-inf") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
  }
  if (!j.is_number()) return false;
  double d = j.get<double>();
  if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

bool ReadInt(const Json& j, int& out) {
  if (!j.is_number_integer()) return false;
  if (j.is_number_unsigned()) {
    auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(u);
    return true;
  }
  auto v = j.get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

bool IsHeader(const Json& j, std::size_t& count) {
  if (!j.is_object()) return false;
  auto format = j.find("format"), version = j.find("version"), n = j.find("count");
  if (format == j.end() || version == j.end() || n == j.end()) return false;
  if (*format != kFormat || *version != kVersion || !n->is_number_unsigned()) return false;
  count = n->get<std::size_t>();
  return true;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

std::string UtcStamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
  return buffer;
}

// A name beside `file` that does not exist yet: a damaged store is never overwritten.
fs::path AsideName(const fs::path& file) {
  const std::string base = file.string() + ".bad-" + UtcStamp();
  fs::path candidate = base;
  std::error_code ec;
  for (int n = 2; fs::exists(candidate, ec); ++n) candidate = base + "-" + std::to_string(n);
  return candidate;
}

bool WriteAll(int fd, const std::string& text) {
  const char* p = text.data();
  std::size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  int err = errno;
  ::close(fd);
  errno = err;
  return ok;
}

// Reads a save that is a plain file; anything else in its place (a folder, a pipe, a device
// behind a link) is reported instead of read, since reading it could fail, block or never end.
// Returns why it could not be read, or an empty string.
std::string ReadWhole(const fs::path& file, std::string& text) {
  int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::string("it could not be opened: ") + std::strerror(errno);
  struct stat st {};
  std::string problem;
  if (::fstat(fd, &st) != 0) problem = std::string("it could not be examined: ") + std::strerror(errno);
  else if (S_ISDIR(st.st_mode)) problem = "it is a folder";
  else if (!S_ISREG(st.st_mode)) problem = "it is not a regular file";
  char buffer[1 << 16];
  while (problem.empty()) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = std::string("it could not be read: ") + std::strerror(errno);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return problem;
}

bool FlushFailed(const fs::path& file, const std::string& step, int err) {
  Log::Error("Preferences: could not save " + file.string() + " (" + step + ": " + std::strerror(err) +
             "); the previous file is untouched");
  return false;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)), temp_(file_.string() + ".tmp") {
  Read();
}

void Preferences::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}

template <class T>
T Preferences::Get(const std::string& key, T defaultValue) const {
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (const T* v = std::get_if<T>(&it->second)) return *v;
  return defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const { return Get<int>(key, defaultValue); }

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
  return Get<float>(key, defaultValue);
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
  return Get<std::string>(key, defaultValue);
}

bool Preferences::HasKey(const std::string& key) const { return values_.count(key) != 0; }

std::vector<std::string> Preferences::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& entry : values_) keys.push_back(entry.first);
  return keys;
}

PrefsType Preferences::TypeOf(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return PrefsType::None;
  constexpr PrefsType kTypes[] = {PrefsType::Int, PrefsType::Float, PrefsType::String};
  return kTypes[it->second.index()];
}

void Preferences::DeleteKey(const std::string& key) {
  if (values_.erase(key) != 0) dirty_ = true;
}

void Preferences::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

std::string Preferences::Serialize(const Values& values) {
  Json header;
  header["format"] = kFormat;
  header["version"] = kVersion;
  header["count"] = values.size();
  std::string text = header.dump() + '\n';
  for (const auto& [key, value] : values) {
    Json entry;
    PutText(entry, "k", "kx", key);
    if (const int* i = std::get_if<int>(&value)) entry["i"] = *i;
    else if (const float* f = std::get_if<float>(&value)) entry["f"] = FloatJson(*f);
    else PutText(entry, "s", "sx", std::get<std::string>(value));
    text += entry.dump();
    text += '\n';
  }
  return text;
}

Preferences::~Preferences() = default;

// The copy is the only work the caller's thread does; turning it into text and putting it on
// disk happen on the writer thread, which keeps the newest copy when several wait.
void Preferences::Save() {
  if (held_) {
    dirty_ = true;
    return;
  }
  Submit();
}

void Preferences::Submit() {
  if (!writer_) writer_ = std::make_unique<PreferencesWriter>();
  auto snapshot = std::make_shared<const Values>(values_);
  dirty_ = false;
  writer_->Submit([this, snapshot] {
    const bool ok = Write(Serialize(*snapshot));
    writeFailed_ = !ok;  // the store stays dirty, so the next flush (pause, quit) tries again
    return ok;
  });
}

bool Preferences::WaitForSaves() { return !writer_ || writer_->Wait(); }

bool Preferences::Flush() {
  Submit();
  return WaitForSaves();
}

bool Preferences::Write(const std::string& text) {
  fs::path folder = file_.parent_path();
  if (folder.empty()) folder = ".";
  std::error_code ec;
  fs::create_directories(folder, ec);

  int fd = OpenTemp();
  const fs::path temp = temp_;
  if (fd < 0) return FlushFailed(file_, "create " + temp.filename().string(), errno);
  bool written = WriteAll(fd, text) && ::fsync(fd) == 0;
  int err = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    err = errno;
  }
  if (!written) {
    ::unlink(temp.c_str());
    return FlushFailed(file_, "write " + temp.filename().string(), err);
  }
  if (::rename(temp.c_str(), file_.c_str()) != 0) {
    err = errno;
    ::unlink(temp.c_str());
    return FlushFailed(file_, "rename", err);
  }
  if (!SyncFolder(folder)) {
    // The new file is in place but the rename may not survive a power cut: keep it dirty so
    // the next flush tries again.
    Log::Error("Preferences: saved " + file_.string() + " but could not sync its folder (" +
               std::strerror(errno) + ")");
    return false;
  }
  return true;
}

int Preferences::OpenTemp() {
  // No link is followed and no pipe waited on: the temporary file is renamed over the save.
  constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
  int fd = ::open(temp_.c_str(), kFlags, 0644);
  struct stat st {};
  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
  const int err = errno;
  if (fd >= 0) ::close(fd);
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(temp_, ec);
  if (ec || !fs::exists(status) || fs::is_regular_file(status)) {
    errno = err;
    return -1;  // not in the way: a real failure, such as a read-only folder
  }
  // Something that is not ours sits on the temporary name; it is left alone and saving moves to
  // a free name, once and for the rest of the run.
  fs::path other = temp_;
  for (int n = 2; fs::exists(fs::symlink_status(other, ec)); ++n) other = temp_.string() + "-" + std::to_string(n);
  Log::Error("Preferences: " + temp_.string() + " is in the way and is not a file; saving through " +
             other.string() + " instead");
  temp_ = other;
  return ::open(temp_.c_str(), kFlags, 0644);
}

void Preferences::Read() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) return;  // first launch
  std::string text;
  const std::string problem = ReadWhole(file_, text);
  if (!problem.empty()) {
    KeepAside(problem);
    return;
  }
  const std::string damage = Parse(text);
  if (!damage.empty()) KeepAside(damage);
}

std::string Preferences::Parse(const std::string& text) {
  if (text.empty()) return "the file is empty";
  const std::vector<std::string_view> lines = Lines(text);
  std::string problem;
  std::size_t announced = 0;
  bool headed = IsHeader(Json::parse(lines.front(), nullptr, false), announced);
  if (!headed) problem = "it does not start with a preferences header";

  std::size_t entries = 0;
  for (std::size_t n = headed ? 1 : 0; n < lines.size(); ++n) {
    Json entry = Json::parse(lines[n], nullptr, false);
    std::string key, s;
    int i = 0;
    float f = 0;
    bool ok = entry.is_object() && GetText(entry, "k", "kx", key);
    if (ok && entry.contains("i") && ReadInt(entry["i"], i)) values_[key] = i;
    else if (ok && entry.contains("f") && ReadFloat(entry["f"], f)) values_[key] = f;
    else if (ok && GetText(entry, "s", "sx", s)) values_[key] = s;
    else ok = false;
    if (ok) ++entries;
    else if (problem.empty()) problem = "line " + std::to_string(n + 1) + " is not a readable entry";
  }
  if (problem.empty() && text.back() != '\n') problem = "it ends in the middle of a line";
  if (problem.empty() && entries != announced)
    problem = "it holds " + std::to_string(entries) + " of the " + std::to_string(announced) + " entries it announces";
  return problem;
}

void Preferences::KeepAside(const std::string& reason) {
  const fs::path aside = AsideName(file_);
  std::error_code ec;
  fs::rename(file_, aside, ec);
  const std::string kept = ec ? "it could not be moved aside (" + ec.message() + ")" : "it was kept as " + aside.string();
  Log::Error("Preferences: " + file_.string() + " could not be read fully (" + reason + "); " +
             std::to_string(values_.size()) + " values were read, the rest take their defaults; " + kept);
  // Put what was saved back on disk at once, so a crash before the game's next save does not
  // lose it too.
  dirty_ = true;
  if (!ec) Flush();
}

}  // namespace engine
