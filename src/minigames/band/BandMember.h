#pragma once
// The band (36), as data: the four musicians on the stage with their instruments, the buttons
// the player taps (one per musician, on the guitar's extra canvas), and the camera's tour over
// the stage, whose stops bring each layer forward. Where it leads is the catalogue's business
// (through the guitar to the drum pads).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/StationParts.h"

// The song's layers, in the order of the playlist's clips.
enum class BandLayer { Drum, Guitar, Piano, Vocal };
constexpr int kBandLayers = 4;

struct BandMusician {
  BandLayer layer = BandLayer::Drum;
  std::string name;            // object and button names: name + member id
  std::string label;           // the button's caption
  engine::Vec3 position;       // on the station
  engine::Color shirt;
  std::vector<StationBody> instrument;  // relative to the musician
};

// One stop of the camera's tour: it arrives at `time` (seconds into the tour) looking from
// `camPos` with `camRot` (relative to the station), and focuses the layer it stops at.
struct BandStop {
  float time = 0;
  engine::Vec3 camPos, camRot;
  bool focuses = true;
  BandLayer layer = BandLayer::Drum;
};

struct BandMember {
  int32_t id = 0;
  std::vector<StationBody> stage;
  std::vector<BandMusician> musicians;
  std::vector<BandStop> tour;  // the first stop is the overview it starts from, the last ends it
  engine::Vec3 camPos{0, 3.6f, -7.5f};
  engine::Vec3 camRot{12, 0, 0};

  // A band with no button could never finish.
  bool Playable() const { return !musicians.empty(); }
};

const std::vector<BandMember>& BandMembers();
std::vector<BandMember> PlayableBandMembers(const std::vector<BandMember>& rows);
