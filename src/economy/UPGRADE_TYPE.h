#pragma once
// The rooms numbered from 1 (room id = value - 1), as the unlock signs and studio boxes name them.
#include <cstdint>

enum class UPGRADE_TYPE : int32_t {
  ALL = 0,
  VOCAL = 1,
  GUITAR = 2,
  PIANO = 3,
  BASS = 4,
  DRUM = 5,
  STORAGE = 6,
  PRODUCTION = 7,
  MARKETING = 8,
  HRD = 9,
  MANAGEMENT = 10,
};

inline constexpr int32_t RoomIdOf(UPGRADE_TYPE type) { return static_cast<int32_t>(type) - 1; }
