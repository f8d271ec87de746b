/*
 * Gathers a snapshot of the running engine into one JSON object and writes it to disk. Build calls
 * one helper for each larger section and steps no frame in between, so the sections describe the
 * same moment of game time. The player, screenState and songs keys are present even when their
 * source is missing, with null as the value. Write is separate, so a caller can also use the JSON
 * without a file.
 */
#include "driver/StateDump.h"

#include <chrono>
#include <fstream>
#include <system_error>

#include "clients/common/EventLog.h"
#include "driver/ScreenStateName.h"
#include "driver/SongsDump.h"
#include "driver/UiInspector.h"
#include "driver/WorldInspector.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace driver {

namespace {

using nlohmann::json;

const char* LevelName(engine::LogLevel level) {
  switch (level) {
    case engine::LogLevel::Debug: return "debug";
    case engine::LogLevel::Info: return "info";
    case engine::LogLevel::Warning: return "warning";
    case engine::LogLevel::Error: return "error";
  }
  // Reached only by a value outside the four cases, which is then shown as info.
  return "info";
}

json Ui(engine::Engine& engine) {
  json out = json::array();
  for (const UiElementInfo& e : UiInspector::Elements(engine, true)) {
    json element{{"path", e.path}, {"kind", e.kind}, {"visible", e.visible}, {"interactable", e.interactable}};
    // null means the element has no label of its own, while "" means it has one that is empty.
    element["text"] = e.hasText ? json(e.text) : json(nullptr);
    out.push_back(std::move(element));
  }
  return out;
}

json World(engine::Engine& engine) {
  json out = json::array();
  for (const WorldObjectInfo& o : WorldInspector::Objects(engine)) {
    json object{{"path", o.path}, {"active", o.active}, {"activeSelf", o.activeSelf}, {"collider", o.hasCollider}};
    // Same rule as for labels: the key stays and turns null when the object has no screen
    // position.
    object["screen"] = o.screen ? json::array({o.screen->x, o.screen->y}) : json(nullptr);
    out.push_back(std::move(object));
  }
  return out;
}

json RecentLog() {
  json out = json::array();
  for (const engine::LogLine& line : engine::Log::Recent())
    out.push_back({{"level", LevelName(line.level)}, {"text", line.text}});
  return out;
}

std::string Iso8601(engine::WallClock::TimePoint when) {
  // Floor drops the fraction downwards, also before 1970: 12:00:00.9 becomes 12:00:00Z.
  const auto seconds = std::chrono::floor<std::chrono::seconds>(when);
  const std::time_t t = std::chrono::system_clock::to_time_t(seconds);
  std::tm utc{};
  // gmtime_r converts to UTC whatever the machine's zone, which the literal Z in the format relies
  // on.
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

json StateDump::Player(engine::Engine& engine) {
  // Looked up rather than asked for: Instance() would make a manager where there is none.
  auto* manager = engine.scene().FindObjectOfType<GameManager>(true);
  if (!manager || !manager->userData) return nullptr;
  // The false turns exceptions off: malformed text gives a discarded value, which the next line
  // replaces with an empty object so that money can still be added.
  json record = json::parse(manager->userData->ToJson(), nullptr, false);
  if (record.is_discarded() || !record.is_object()) record = json::object();
  // Overwrites any money field of the record with the manager's amount, as a string so that no
  // JSON reader rounds it as a floating-point number.
  record["money"] = manager->Money().ToString();
  return record;
}

// Reads one JSON value per line and joins the files in the order EventLog::Files gives them. A
// file that cannot be opened adds nothing.
json StateDump::Events(const std::filesystem::path& dataDir) {
  json out = json::array();
  for (const std::filesystem::path& file : clients::EventLog::Files(dataDir)) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty()) continue;
      json event = json::parse(line, nullptr, false);
      // A torn last line (the game still writing) is shown as text rather than lost.
      out.push_back(event.is_discarded() ? json{{"unreadable", line}} : std::move(event));
    }
  }
  return out;
}

json StateDump::Build(engine::Engine& engine, std::optional<UISTATE> screenState) {
  json dump;
  dump["player"] = Player(engine);
  dump["screenState"] = screenState ? json(ScreenStateName(*screenState)) : json(nullptr);
  dump["frame"] = engine.time().frameCount;
  dump["time"] = engine.time().time;
  dump["wallClock"] = Iso8601(engine.clock().NowUtc());
  dump["ui"] = Ui(engine);
  dump["world"] = World(engine);
  dump["songs"] = SongsDump(engine);
  dump["events"] = Events(engine.dataDir());
  dump["log"] = RecentLog();
  return dump;
}

bool StateDump::Write(const json& dump, const std::filesystem::path& file, std::string& why) {
  std::error_code ec;
  // An error here is not reported by itself; if the folder is missing, opening the file fails next
  // and supplies the reason. A bare file name has no parent, so nothing is created.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) {
    why = "cannot write '" + file.string() + "'";
    return false;
  }
  // Replace, not throw, on text that is not UTF-8 (a label or a log line from outside).
  out << dump.dump(2, ' ', false, json::error_handler_t::replace) << '\n';
  // Buffered text may reach the disk only now, so a full disk shows up in the check below. Without
  // the flush it would surface in the destructor, after true was returned.
  out.flush();
  if (!out) {
    why = "writing '" + file.string() + "' failed";
    return false;
  }
  return true;
}

}  // namespace driver
