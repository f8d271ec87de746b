#pragma once
// The studio's authored layout, read once from assets/data/world.json: where each room sits
// (as the camera point that frames it), its palette and its unlock price, the order the rooms
// appear in the building, the people who work there and the developer page. Built-in values
// stand in when the file is missing or unreadable, so the studio always has a shape.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct RoomLayout {
  int32_t type = 1;           // UPGRADE_TYPE value, 1..10
  std::string name;           // as the unlock sign and the info panel name it
  engine::Vec2 focus;         // camera local x, y that frames the room
  engine::Vec2 size{6, 4.6f};  // width and height of the room's opening
  int32_t price = 0;          // unlock price; 0 or less is free
  engine::Color wall = engine::Color::Hex(0xF6D8C8);
  engine::Color floor = engine::Color::Hex(0xD9A98A);
  engine::Color accent = engine::Color::Hex(0xE8837A);
};

struct CharacterLayout {
  std::string name;
  bool isPlayer = false;
  engine::Color skin = engine::Color::Hex(0xF1C7A5);
  engine::Color shirt = engine::Color::Hex(0x7FB3D5);
  engine::Color trousers = engine::Color::Hex(0x5D6D7E);
  engine::Color hair = engine::Color::Hex(0x6E4B3A);
  float offset = 0;  // sideways place inside a room, so two people never share a spot
};

struct WorldData {
  static constexpr int kRooms = 10;
  static constexpr float kCameraZ = 3;  // the studio camera's local z, whatever the pan

  std::array<RoomLayout, kRooms> rooms;  // by room id (type - 1)
  // UPGRADE_TYPE values in the order the rooms are laid out in the building: the menu's zoom
  // target index of a room is its place in this list.
  std::array<int32_t, kRooms> sceneOrder{2, 1, 5, 4, 3, 7, 9, 8, 6, 10};
  std::vector<CharacterLayout> characters;
  float viewDistance = 47;  // from the camera plane to the rooms' centre plane
  // Where on the window the studio camera looks straight through (viewport fractions, y up):
  // the middle of the strip between the menu's top bar and its collapsed upgrade panel, so
  // the building and the room in focus are not hidden under the panel.
  engine::Vec2 viewCentre{0.5f, 0.57f};
  float roomDepth = 4;
  std::string developerPage = "https://studio.example.org";

  const RoomLayout& Room(int32_t type) const;
  // Where a room's centre sits in the studio's space (the camera rig sits at the origin).
  engine::Vec3 RoomCentre(int32_t type) const;

  static WorldData Defaults();
  // Defaults overlaid with what the file says; one log line when it cannot be used.
  static WorldData Load(const std::filesystem::path& file);
  // The shipped file of the running engine (or the defaults without one).
  static const WorldData& Current();
};
