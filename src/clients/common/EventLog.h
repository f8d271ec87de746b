#pragma once
// The local event log the analytics and attribution stand-ins write instead of uploading:
// one JSON object per line in events.jsonl of the data folder, each with its "source".
// Lines are appended whole and flushed, so a crash loses at most the line being written.
//
// The log is capped: a line that would take events.jsonl past the cap first moves the file to
// events.1.jsonl (replacing the older one), so the folder holds the last file and one older.
#include <cstdint>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace clients {

class EventLog {
 public:
  static constexpr uintmax_t kDefaultCapBytes = 1u << 20;

  // Where the log stood at a moment of this process, to read what came after it.
  struct Mark {
    uintmax_t size = 0;      // of events.jsonl
    uint64_t rotations = 0;  // of this folder's log, by this process
  };

  static std::filesystem::path PathFor(const engine::Engine& engine);
  static std::filesystem::path CurrentFile(const std::filesystem::path& dataDir);
  static std::filesystem::path OlderFile(const std::filesystem::path& dataDir);
  // The older file, then the current one.
  static std::vector<std::filesystem::path> Files(const std::filesystem::path& dataDir);

  // Adds "source" to `record` and appends it; a write that fails is logged, never thrown.
  static void Append(const engine::Engine& engine, const char* source, nlohmann::json record);
  // Every line that parses, in file order (lines that do not parse are skipped).
  static std::vector<nlohmann::json> Read(const std::filesystem::path& file);

  static Mark MarkNow(const std::filesystem::path& dataDir);
  // The records appended after `mark`, oldest first (those rotated out twice since are gone).
  static std::vector<nlohmann::json> Since(const std::filesystem::path& dataDir, const Mark& mark);

  // The size at which events.jsonl is moved aside (tests use a small one); 0 restores the default.
  static void SetCapBytes(uintmax_t bytes);
};

}  // namespace clients
