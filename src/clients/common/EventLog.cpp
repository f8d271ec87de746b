#include "clients/common/EventLog.h"

#include <atomic>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace clients {

namespace {

std::atomic<uintmax_t> g_capBytes{EventLog::kDefaultCapBytes};

// How often each folder's log was moved aside, so a reader can tell that its mark moved with it.
// The lock also keeps a rotation and an append from interleaving.
struct Rotations {
  std::mutex mutex;
  std::map<std::string, uint64_t> counts;
  uint64_t& Of(const std::filesystem::path& dataDir) {
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(dataDir, ec);
    return counts[(ec ? dataDir : absolute).lexically_normal().string()];
  }
};

Rotations& TheRotations() {
  static Rotations rotations;
  return rotations;
}

uintmax_t SizeOf(const std::filesystem::path& file) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  return ec ? 0 : size;
}

// Moves a full log aside so the next line starts a new one; false (logged) when it cannot.
bool RotateIfFull(const std::filesystem::path& dataDir, size_t incoming, uint64_t& rotations) {
  const auto current = EventLog::CurrentFile(dataDir);
  const uintmax_t size = SizeOf(current);
  if (size == 0 || size + incoming <= g_capBytes.load()) return true;
  std::error_code ec;
  std::filesystem::rename(current, EventLog::OlderFile(dataDir), ec);
  if (ec) {
    engine::Log::Error("Event log " + current.string() + " cannot be moved aside: " + ec.message());
    return false;
  }
  ++rotations;
  return true;
}

std::vector<nlohmann::json> ReadFrom(const std::filesystem::path& file, uintmax_t offset) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file, std::ios::binary);
  if (!in) return out;
  in.seekg(static_cast<std::streamoff>(offset));
  std::string line;
  while (std::getline(in, line)) {
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_discarded()) out.push_back(std::move(parsed));
  }
  return out;
}

void AppendAll(std::vector<nlohmann::json>& to, std::vector<nlohmann::json> from) {
  for (auto& record : from) to.push_back(std::move(record));
}

}  // namespace

std::filesystem::path EventLog::PathFor(const engine::Engine& engine) { return CurrentFile(engine.dataDir()); }
std::filesystem::path EventLog::CurrentFile(const std::filesystem::path& dataDir) { return dataDir / "events.jsonl"; }
std::filesystem::path EventLog::OlderFile(const std::filesystem::path& dataDir) { return dataDir / "events.1.jsonl"; }

std::vector<std::filesystem::path> EventLog::Files(const std::filesystem::path& dataDir) {
  return {OlderFile(dataDir), CurrentFile(dataDir)};
}

void EventLog::Append(const engine::Engine& engine, const char* source, nlohmann::json record) {
  record["source"] = source;
  // Invalid UTF-8 in a name or value is replaced rather than failing the whole line.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const auto path = PathFor(engine);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  Rotations& rotations = TheRotations();
  std::lock_guard lock(rotations.mutex);
  RotateIfFull(engine.dataDir(), line.size(), rotations.Of(engine.dataDir()));
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) {
    engine::Log::Error("Event log " + path.string() + " cannot be opened");
    return;
  }
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) engine::Log::Error("Event log " + path.string() + " could not be written");
}

std::vector<nlohmann::json> EventLog::Read(const std::filesystem::path& file) { return ReadFrom(file, 0); }

EventLog::Mark EventLog::MarkNow(const std::filesystem::path& dataDir) {
  Rotations& rotations = TheRotations();
  std::lock_guard lock(rotations.mutex);
  return {SizeOf(CurrentFile(dataDir)), rotations.Of(dataDir)};
}

std::vector<nlohmann::json> EventLog::Since(const std::filesystem::path& dataDir, const Mark& mark) {
  const Mark now = MarkNow(dataDir);
  std::vector<nlohmann::json> out;
  if (now.rotations == mark.rotations) return ReadFrom(CurrentFile(dataDir), mark.size);
  // The marked file is now the older one; after a second rotation it holds only later lines.
  AppendAll(out, ReadFrom(OlderFile(dataDir), now.rotations == mark.rotations + 1 ? mark.size : 0));
  AppendAll(out, Read(CurrentFile(dataDir)));
  return out;
}

void EventLog::SetCapBytes(uintmax_t bytes) { g_capBytes = bytes == 0 ? kDefaultCapBytes : bytes; }

}  // namespace clients
