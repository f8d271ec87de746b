#pragma once
// A snapshot of the running game as JSON, for testers and for diffing two runs:
//   player      the record, money as decimal text (null before it is loaded)
//   screenState "MENU", ... (null without a screen manager)
//   frame, time, wallClock
//   ui          every visible UI element: path, kind, text, visible, interactable
//   world       named world objects: path, active, activeSelf, collider, screen [x, y] or null
//   events      the analytics events so far (the event log of the data folder, older file first)
//   log         the last lines of the engine log, oldest first
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "common/UISTATE.h"

namespace engine {
class Engine;
}

namespace driver {

class StateDump {
 public:
  static nlohmann::json Build(engine::Engine& engine, std::optional<UISTATE> screenState);
  // Writes the dump (parent folders made); false with the reason in `why`.
  static bool Write(const nlohmann::json& dump, const std::filesystem::path& file, std::string& why);

  static nlohmann::json Player(engine::Engine& engine);
  static nlohmann::json Events(const std::filesystem::path& dataDir);
};

}  // namespace driver
