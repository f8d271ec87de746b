/*
 * Builds the menu's texts, icons and room colours in layers: Defaults fills in the built-in
 * values, and Load overlays menu.json and then statistics.json on them. The Apply functions write
 * a field when its key is present, so a partial file is enough. Current holds one shared copy and
 * reloads it when the running engine's generation changes; callers get a reference to that copy,
 * so its contents change under them on a reload.
 */
#include "screens/menu/MenuData.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/IconSheet.h"

namespace {

using nlohmann::json;

engine::Color ParseColor(const std::string& text, engine::Color fallback) {
  // Needs '#' and exactly six more characters, so "#FF8A65" gives 0xFF8A65 and "#FFF" gives the
  // fallback.
  if (text.size() != 7 || text[0] != '#') return fallback;
  try {
    return engine::Color::Hex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
  } catch (const std::exception&) {
    return fallback;
  }
}

template <class T>
void Read(const json& j, const char* key, T& out) {
  // An absent or null key leaves the default in place; a value of the wrong type throws, which
  // Load catches.
  if (auto it = j.find(key); it != j.end() && !it->is_null()) out = it->get<T>();
}

template <size_t N>
void ReadTexts(const json& j, const char* key, std::array<std::string, N>& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return;
  // A shorter list keeps the defaults at its tail and extra entries are ignored: one text for an
  // array of two replaces just the first.
  for (size_t i = 0; i < N && i < it->size(); ++i) out[i] = (*it)[i].get<std::string>();
}

// The parsed file, or null (with one log line) when it is missing or cannot be read.
json ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("Menu data: " + file.string() + " not found; using the built-in texts");
    return nullptr;
  }
  // The last argument turns parse exceptions off, so malformed JSON comes back discarded and is
  // logged below.
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log::Warning("Menu data: " + file.string() + " is not a JSON object; using the built-in texts");
    return nullptr;
  }
  return j;
}

void ApplyMenu(const json& j, MenuData& data) {
  if (auto rooms = j.find("rooms"); rooms != j.end() && rooms->is_array()) {
    for (size_t i = 0; i < data.rooms.size() && i < rooms->size(); ++i) {
      const json& r = (*rooms)[i];
      MenuRoom& room = data.rooms[i];
      Read(r, "name", room.name);
      Read(r, "icon", room.icon);
      if (auto c = r.find("color"); c != r.end() && c->is_string()) room.color = ParseColor(*c, room.color);
    }
  }
  ReadTexts(j, "tabs", data.tabs);
  ReadTexts(j, "introductions", data.introductions);
  Read(j, "upgradesTitle", data.upgradesTitle);
  Read(j, "lockedRow", data.lockedRow);
  Read(j, "buyLabel", data.buyLabel);
  Read(j, "skip", data.skip);
}

void ApplyStatistics(const json& j, MenuData& data) {
  ReadTexts(j, "introduction", data.statisticIntroduction);
  Read(j, "milestoneTitle", data.milestoneTitle);
  Read(j, "claimLabel", data.claimLabel);
  Read(j, "claimBannerTitle", data.claimBannerTitle);
  Read(j, "allClaimed", data.allClaimed);
  Read(j, "nextLabel", data.nextLabel);
  Read(j, "doneLabel", data.doneLabel);
}

}  // namespace

MenuData MenuData::Defaults() {
  MenuData data;
  const char* names[kRooms] = {"Vocal Studio", "Guitar Studio", "Piano Studio", "Bass Studio", "Drum Studio",
                               "Storage", "Production", "Marketing", "HRD", "Management"};
  for (int i = 0; i < kRooms; ++i) data.rooms[i].name = names[i];
  data.rooms[0].icon = engine::icon::kMicrophone;
  for (int i = 1; i < kRooms; ++i) data.rooms[i].icon = engine::icon::kNote;
  data.introductions = {"The song lab is open! Make your own songs there.",
                        "Statistics are open! See how every room is doing."};
  data.statisticIntroduction = {"Here you see every room of your studio at a glance.",
                                "Bring all rooms to the milestone level and claim a big reward!"};
  return data;
}

MenuData MenuData::Load(const std::filesystem::path& dataDir) {
  MenuData data = Defaults();
  // One try spans both files: what was applied before a throw stays, and a throw in menu.json also
  // skips statistics.json, whose fields then keep their defaults.
  try {
    if (json j = ReadFile(dataDir / "menu.json"); j.is_object()) ApplyMenu(j, data);
    if (json j = ReadFile(dataDir / "statistics.json"); j.is_object()) ApplyStatistics(j, data);
  } catch (const json::exception& e) {
    engine::Log::Warning(std::string("Menu data: a value has the wrong type (") + e.what() + "); the rest is kept");
  }
  return data;
}

const MenuData& MenuData::Current() {
  static MenuData data = Defaults();
  static uint64_t generation = 0;
  engine::Engine* engine = engine::Engine::Current();
  // With no engine running, the last loaded data, or the defaults, are returned unchanged.
  if (engine && generation != engine->generation()) {
    generation = engine->generation();
    data = Load(engine->assetDir() / "data");
  }
  return data;
}
