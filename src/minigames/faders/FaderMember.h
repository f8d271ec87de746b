#pragma once
// One row per member of the family: which board it is, how its faders travel, the look of its
// body and where the set's camera looks at it. The four boards share the station parts; 1 and 13
// share the fader travel too.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/StationParts.h"
#include "minigames/faders/Fader.h"

enum class FaderBoardKind { Mixing, Points, Pegs, Decks };

struct FaderMember {
  int32_t id = 0;
  FaderBoardKind kind = FaderBoardKind::Mixing;
  FaderTravel travel = FaderTravel::Relative;
  float min = 0;   // upper travel limit of the faders
  float max = -1;  // lower travel limit
  StationBody body;
  engine::Color knob;
  engine::Vec3 camPos{0, 1.7f, -6.5f};
  engine::Vec3 camRot{0, 0, 0};
};

// 1 mixing faders, 13 points faders, 8 tuning pegs, 23 turntables.
const std::vector<FaderMember>& FaderMembers();
