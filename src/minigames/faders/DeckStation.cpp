// The two decks of 23 on one plinth: each record with a stripe that shows how far it has turned,
// one of three label looks, and an arrow on the plinth at its target angle.
#include "engine/audio/AudioSource.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/Cat.h"
#include "minigames/faders/Record.h"
#include "minigames/faders/Stations.h"
#include "minigames/faders/TurntableGame.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr float kDeckX = 1.05f;
constexpr float kRecord = 1.8f;  // diameter
constexpr Color kVinyl = Color::Hex(0x1B1B1F);
constexpr Color kStripe = Color::Hex(0xF5F5F5);
constexpr Color kArrow = Color::Hex(0xFFC94D);
constexpr Color kLabels[] = {Color::Hex(0xE57373), Color::Hex(0x64B5F6), Color::Hex(0xFFD54F)};

Record* BuildRecord(engine::GameObject& station, TurntableGame& game, const FaderMember& m, int side) {
  const float x = side == 0 ? -kDeckX : kDeckX;
  const float top = m.body.position.y + m.body.size.y / 2;
  engine::GameObject& o = StationParts::Child(station, Cat("Record", m.id, "_", side + 1), {x, top + 0.05f, 0});
  engine::GameObject& platter = StationShape(o, "Vinyl", {}, {kRecord, 0.03f, kRecord}, PrimitiveType::Cylinder, kVinyl);
  auto* record = o.AddComponent<Record>();
  record->mesh.Reset(platter.GetComponent<engine::MeshRenderer>());
  for (size_t i = 0; i < std::size(kLabels); ++i) {
    engine::GameObject& label = StationShape(o, Cat("Label", i + 1), {0, 0.04f, 0}, {0.62f, 0.02f, 0.62f}, PrimitiveType::Cylinder, kLabels[i]);
    record->discs.emplace_back(&label);
  }
  StationShape(o, "Stripe", {0, 0.05f, 0.58f}, {0.08f, 0.02f, 0.56f}, PrimitiveType::Box, kStripe);
  o.AddComponent<engine::BoxCollider>()->SetSize({kRecord, 0.3f, kRecord});
  record->hand.Reset(&StationParts::AddHand(station, o.name() + "Hand", {x + 0.4f, top + 0.6f, -0.4f}));
  // The arrow turns about the record's centre to the target, pointing in at the rim.
  engine::GameObject& mark = StationParts::Child(station, Cat("Target", side + 1), {x, top + 0.01f, 0});
  StationShape(mark, "Arrow", {0, 0, kRecord / 2 + 0.16f}, {0.16f, 0.03f, 0.3f}, PrimitiveType::Box, kArrow);
  game.targetMark[static_cast<size_t>(side)].Reset(&mark.transform());
  // Each side's own sound, behind its own filter.
  engine::GameObject& sound = StationParts::Child(station, Cat("Deck", side + 1, "Sound"), {x, top, 0});
  auto* source = sound.AddComponent<engine::AudioSource>();
  auto* filter = sound.AddComponent<engine::LowPassFilter>();
  (side == 0 ? game.audioSourceLeft : game.audioSourceRight).Reset(source);
  (side == 0 ? game.lowPassLeft : game.lowPassRight).Reset(filter);
  record->game.Reset(&game);
  return record;
}

}  // namespace

MiniGame* BuildDeckStation(engine::GameObject& station, const FaderMember& m) {
  auto* game = station.AddComponent<TurntableGame>();
  for (int side = 0; side < 2; ++side) game->disc[static_cast<size_t>(side)].Reset(BuildRecord(station, *game, m, side));
  return game;
}
