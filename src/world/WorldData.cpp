/*
 * Builds the studio's layout from a built-in table and lays the values of a JSON file over it.
 * Load starts from Defaults, parses the file and hands the result to Overlay, which replaces only
 * what it finds in a usable form. Current keeps one shared layout and rebuilds it when the running
 * engine's generation changes. Room types count from 1 while the rooms array counts from 0, so
 * lookups subtract one.
 */
#include "world/WorldData.h"

#include <cstdio>
#include <fstream>
#include <mutex>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {

using nlohmann::json;

// Holds only literals and plain numbers so that the table can be constexpr; Defaults turns a row
// into a RoomLayout, with x and y as its focus and the packed colours passed through Color::Hex.
struct RoomDefault {
  const char* name;
  float x, y, width, height;
  int32_t price;
  uint32_t wall, floor, accent;
};

// The building is a stepped tower: four studios on the ground floor, three departments above,
// two offices, and management on top.
constexpr RoomDefault kRoomDefaults[WorldData::kRooms] = {
    {"Vocal Studio", -10, -5.7f, 6, 4.6f, 0, 0xF7C9C2, 0xD8A07F, 0xE5786D},
    {"Guitar Studio", -3.5f, -5.7f, 6, 4.6f, 2000, 0xF9DDB1, 0xC98F65, 0xE79B4B},
    {"Piano Studio", 3.5f, -5.7f, 6, 4.6f, 12000, 0xE4D7F2, 0xB99AB8, 0x9E7BC4},
    {"Bass Studio", 10, -5.7f, 6, 4.6f, 50000, 0xC9E4EF, 0x9DB5C2, 0x4F8FBF},
    {"Drum Studio", 7, -0.5f, 6.4f, 4.6f, 150000, 0xFBE3C4, 0xD4A373, 0xD9534F},
    {"Storage", 0, -0.5f, 6.4f, 4.6f, 400000, 0xE8E2D0, 0xB8A98C, 0x8D7B5C},
    {"Production", -7, -0.5f, 6.4f, 4.6f, 1000000, 0xD4EBD9, 0x9FC2A8, 0x4E9F6E},
    {"Marketing", -3.7f, 6, 6.8f, 4.8f, 3000000, 0xFFE0EC, 0xD9A5B8, 0xE26D9B},
    {"HRD", 3.7f, 6, 6.8f, 4.8f, 8000000, 0xDDF0EE, 0xA8CFCB, 0x3FA7A0},
    {"Management", 0, 10, 7, 3, 20000000, 0xFFF1C9, 0xCFAE73, 0xD4A72C},
};

// Wants a '#' and six more characters: "#F7C9C2" is read from its second character and gives
// 0xF7C9C2. A null value, a non-string or another length returns the fallback, which lets callers
// pass a missing key straight in.
engine::Color ParseColor(const json& value, engine::Color fallback) {
  if (!value.is_string()) return fallback;
  const std::string text = value.get<std::string>();
  unsigned rgb = 0;
  if (text.size() != 7 || text[0] != '#' || std::sscanf(text.c_str() + 1, "%06x", &rgb) != 1) return fallback;
  return engine::Color::Hex(rgb);
}

// Takes both numbers or neither: [1, "2"] gives the whole fallback, not a half-changed pair.
engine::Vec2 ParseVec2(const json& value, engine::Vec2 fallback) {
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) return fallback;
  return {value[0].get<float>(), value[1].get<float>()};
}

// A missing key becomes a null json, which the parsers answer with the fallback. That fallback is
// the room's present value, so an entry may hold just the fields it changes.
void ReadRoom(const json& in, RoomLayout& room) {
  if (in.contains("name") && in["name"].is_string()) room.name = in["name"].get<std::string>();
  room.focus = ParseVec2(in.value("focus", json()), room.focus);
  room.size = ParseVec2(in.value("size", json()), room.size);
  // Only JSON integers count; 2000.0 is parsed as a float and leaves the price as it was.
  if (in.contains("price") && in["price"].is_number_integer()) room.price = in["price"].get<int32_t>();
  room.wall = ParseColor(in.value("wall", json()), room.wall);
  room.floor = ParseColor(in.value("floor", json()), room.floor);
  room.accent = ParseColor(in.value("accent", json()), room.accent);
}

// Gaps are filled from CharacterLayout's own defaults, not from the built-in people. A name,
// isPlayer or offset of the wrong kind throws a json exception, which Load catches.
CharacterLayout ReadCharacter(const json& in) {
  CharacterLayout c;
  c.name = in.value("name", std::string("Character"));
  c.isPlayer = in.value("isPlayer", false);
  c.skin = ParseColor(in.value("skin", json()), c.skin);
  c.shirt = ParseColor(in.value("shirt", json()), c.shirt);
  c.trousers = ParseColor(in.value("trousers", json()), c.trousers);
  c.hair = ParseColor(in.value("hair", json()), c.hair);
  c.offset = in.value("offset", 0.0f);
  return c;
}

// A scene order must name every room once; anything else keeps the built-in order.
bool ValidOrder(const std::array<int32_t, WorldData::kRooms>& order) {
  // Indexed by the type itself, so slot 0 stays unused.
  bool seen[WorldData::kRooms + 1] = {};
  for (int32_t type : order) {
    // The range is tested before the lookup, which keeps the index inside the array. Ten entries
    // in range with no repeat must name all ten rooms; a list beginning 2, 1, 2 fails at its third
    // entry.
    if (type < 1 || type > WorldData::kRooms || seen[type]) return false;
    seen[type] = true;
  }
  return true;
}

// Expects data to hold usable values already, since absent keys leave them alone.
void Overlay(const json& in, WorldData& data) {
  if (in.contains("rooms") && in["rooms"].is_array())
    for (const json& room : in["rooms"]) {
      // Rooms are matched by type, not by place in the list, so a file can change one room alone.
      // A missing type reads as 0 and is skipped; if a type comes twice, the later entry is laid
      // over the earlier.
      const int32_t type = room.value("type", 0);
      if (type >= 1 && type <= WorldData::kRooms) ReadRoom(room, data.rooms[static_cast<size_t>(type - 1)]);
    }
  if (in.contains("sceneOrder") && in["sceneOrder"].is_array() && in["sceneOrder"].size() == WorldData::kRooms) {
    // Collected in a separate array so that a refused order leaves the built-in one untouched. An
    // entry that is no integer becomes 0, which ValidOrder refuses.
    std::array<int32_t, WorldData::kRooms> order{};
    for (size_t i = 0; i < order.size(); ++i)
      order[i] = in["sceneOrder"][i].is_number_integer() ? in["sceneOrder"][i].get<int32_t>() : 0;
    if (ValidOrder(order))
      data.sceneOrder = order;
    else
      engine::Log::Warning("World data: sceneOrder must name each room once; the built-in order is used");
  }
  if (in.contains("characters") && in["characters"].is_array()) {
    // The list is replaced, not merged: an empty array leaves nobody in the studio.
    data.characters.clear();
    for (const json& c : in["characters"])
      if (c.is_object()) data.characters.push_back(ReadCharacter(c));
  }
  data.viewDistance = in.value("viewDistance", data.viewDistance);
  data.viewCentre = ParseVec2(in.value("viewCentre", json()), data.viewCentre);
  data.roomDepth = in.value("roomDepth", data.roomDepth);
  data.developerPage = in.value("developerPage", data.developerPage);
}

}  // namespace

// A type outside 1..10 answers with the first room, so the index stays within the array.
const RoomLayout& WorldData::Room(int32_t type) const {
  const int32_t id = type >= 1 && type <= kRooms ? type - 1 : 0;
  return rooms[static_cast<size_t>(id)];
}

engine::Vec3 WorldData::RoomCentre(int32_t type) const {
  const RoomLayout& room = Room(type);
  // With the default distance the depth is 3 + 47 = 50, which puts the Vocal Studio at (-10, -5.7,
  // 50).
  return {room.focus.x, room.focus.y, kCameraZ + viewDistance};
}

WorldData WorldData::Defaults() {
  WorldData data;
  for (int i = 0; i < kRooms; ++i) {
    const RoomDefault& d = kRoomDefaults[i];
    RoomLayout& room = data.rooms[static_cast<size_t>(i)];
    // Keeps the rule that rooms[i] has type i + 1, on which Room and Overlay rely.
    room.type = i + 1;
    room.name = d.name;
    room.focus = {d.x, d.y};
    room.size = {d.width, d.height};
    room.price = d.price;
    room.wall = engine::Color::Hex(d.wall);
    room.floor = engine::Color::Hex(d.floor);
    room.accent = engine::Color::Hex(d.accent);
  }
  data.characters = {
      {"Player", true, engine::Color::Hex(0xF1C7A5), engine::Color::Hex(0xE5786D), engine::Color::Hex(0x3D4E6B),
       engine::Color::Hex(0x3B2A20), -1.4f},
      {"Singer", false, engine::Color::Hex(0xC68B62), engine::Color::Hex(0x9E7BC4), engine::Color::Hex(0x4A4A5A),
       engine::Color::Hex(0x1E1A18), 1.3f},
      {"Engineer", false, engine::Color::Hex(0xF3D3B8), engine::Color::Hex(0x4E9F6E), engine::Color::Hex(0x6B5B4B),
       engine::Color::Hex(0xD9A441), 0.2f},
  };
  return data;
}

WorldData WorldData::Load(const std::filesystem::path& file) {
  WorldData data = Defaults();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("World data: " + file.string() + " cannot be read; the built-in studio is used");
    return data;
  }
  const json parsed = json::parse(in, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, a syntax error yields a discarded value, which is not an object either,
  // so this one test covers both cases.
  if (!parsed.is_object()) {
    engine::Log::Warning("World data: " + file.string() + " is not a JSON object; the built-in studio is used");
    return data;
  }
  try {
    Overlay(parsed, data);
  } catch (const json::exception& e) {
    engine::Log::Warning("World data: " + file.string() + " has a value of the wrong kind (" + e.what() +
                         "); the rest is used");
  }
  return data;
}

// The lock covers the generation check and the reload together. Without a running engine the last
// cached layout is returned. The reference is to that shared object, so a later reload changes
// what it shows.
const WorldData& WorldData::Current() {
  static std::mutex lock;
  static uint64_t generation = 0;
  static WorldData cached = Defaults();
  std::lock_guard<std::mutex> guard(lock);
  engine::Engine* engine = engine::Engine::Current();
  if (engine && engine->generation() != generation) {
    generation = engine->generation();
    cached = engine->assetDir().empty() ? Defaults() : Load(engine->assetDir() / "data" / "world.json");
  }
  return cached;
}
