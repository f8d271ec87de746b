#pragma once
// The local event log the analytics and attribution stand-ins write instead of uploading:
// one JSON object per line in events.jsonl of the data folder, each with its "source".
// Lines are appended whole and flushed, so a crash loses at most the line being written.
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace clients {

class EventLog {
 public:
  static std::filesystem::path PathFor(const engine::Engine& engine);
  // Adds "source" to `record` and appends it; a write that fails is logged, never thrown.
  static void Append(const engine::Engine& engine, const char* source, nlohmann::json record);
  // Every line that parses, in file order (lines that do not parse are skipped).
  static std::vector<nlohmann::json> Read(const std::filesystem::path& file);
};

}  // namespace clients
