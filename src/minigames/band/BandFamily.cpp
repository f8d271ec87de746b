// The band family: the stage with its four musicians and the four sources the song's layers
// play on. The buttons and the camera's tour are added when the band first starts, on what
// the guitar of its set holds (see BandGame).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/band/BandGame.h"

namespace {

using engine::PrimitiveType;
using engine::Vec3;

constexpr engine::Color kSkin = engine::Color::Hex(0xFFCCBC);
constexpr const char* kSourceNames[kBandLayers] = {"DrumSource", "GuitarSource", "PianoSource", "VocalSource"};

void AddBody(engine::GameObject& parent, const std::string& name, const StationBody& b) {
  StationParts::Shape(parent, name, b.position, b.size, b.shape, b.color);
}

void BuildMusician(engine::GameObject& station, const BandMember& m, const BandMusician& b) {
  engine::GameObject& o = StationParts::Child(station, Cat(b.name, m.id), b.position);
  AddBody(o, "Body", {{0, 0.6f, 0}, {0.7f, 1.2f, 0.5f}, b.shirt, PrimitiveType::Cylinder});
  AddBody(o, "Head", {{0, 1.48f, 0}, {0.55f, 0.55f, 0.55f}, kSkin, PrimitiveType::Sphere});
  for (size_t i = 0; i < b.instrument.size(); ++i) AddBody(o, Cat("Instrument", i + 1), b.instrument[i]);
}

MiniGame* BuildStation(engine::GameObject& station, const BandMember& m) {
  for (size_t i = 0; i < m.stage.size(); ++i) AddBody(station, Cat("Stage", m.id, "_", i + 1), m.stage[i]);
  for (const BandMusician& b : m.musicians) BuildMusician(station, m, b);
  auto* game = station.AddComponent<BandGame>();
  game->member = &m;
  for (int i = 0; i < kBandLayers; ++i) {
    engine::GameObject& o = StationParts::Child(station, Cat(kSourceNames[i], m.id), {});
    game->sources[static_cast<size_t>(i)].Reset(o.AddComponent<engine::AudioSource>());
    game->lowPass[static_cast<size_t>(i)].Reset(o.AddComponent<engine::LowPassFilter>());
  }
  return game;
}

}  // namespace

void RegisterMiniGameFamily_band(MiniGameFamilies& families) {
  static const std::vector<BandMember> playable = PlayableBandMembers(BandMembers());
  StationParts::Register(families, "band", playable, BuildStation);
}
