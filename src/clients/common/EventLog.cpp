#include "clients/common/EventLog.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace clients {

std::filesystem::path EventLog::PathFor(const engine::Engine& engine) { return engine.dataDir() / "events.jsonl"; }

void EventLog::Append(const engine::Engine& engine, const char* source, nlohmann::json record) {
  record["source"] = source;
  // Invalid UTF-8 in a name or value is replaced rather than failing the whole line.
  const std::string line = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const auto path = PathFor(engine);
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  std::FILE* file = std::fopen(path.c_str(), "ab");
  if (!file) {
    engine::Log::Error("Event log " + path.string() + " cannot be opened");
    return;
  }
  const bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) engine::Log::Error("Event log " + path.string() + " could not be written");
}

std::vector<nlohmann::json> EventLog::Read(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    auto parsed = nlohmann::json::parse(line, nullptr, false);
    if (!parsed.is_discarded()) out.push_back(std::move(parsed));
  }
  return out;
}

}  // namespace clients
