// The headstock of 8: three pegs a side, each a shaft and a wing that turn about the shaft while
// held, with its string's sound and a tuner light over the headstock; the six strings run from
// the pegs' posts down to the nut.
#include <cmath>

#include "audio/AudioManager.h"
#include "audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"
#include "minigames/Cat.h"
#include "minigames/faders/Stations.h"
#include "minigames/faders/TuningGame.h"
#include "minigames/faders/TuningPeg.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr float kTurnSeconds = 1.5f;  // held this long, a peg is in tune
constexpr float kTurns = 2;
constexpr Color kTuner = Color::Hex(0x7CF0B0);
constexpr Color kString = Color::Hex(0xECEFF1);
constexpr Color kNut = Color::Hex(0xFFF3E0);
constexpr float kPegRise = 0.7f;  // between pegs on a side

float PegY(const FaderMember& m, int index) { return m.body.position.y - kPegRise + kPegRise * static_cast<float>(index % 3); }
constexpr SFX kStrings[TuningGame::kPegs] = {SFX::GUITAR_E, SFX::GUITAR_A, SFX::GUITAR_D,
                                            SFX::GUITAR_G, SFX::GUITAR_B, SFX::GUITAR_HIGH_E};

TuningPeg* BuildPeg(engine::GameObject& station, const FaderMember& m, int index) {
  const float side = index < 3 ? -1.0f : 1.0f;
  const Vec3 at{0.6f * side, PegY(m, index), m.body.position.z - 0.1f};
  engine::GameObject& o = StationParts::Child(station, Cat("Peg", m.id, "_", index + 1), at);
  engine::GameObject& shaft = StationShape(o, "Shaft", {0.2f * side, 0, 0}, {0.12f, 0.2f, 0.12f}, PrimitiveType::Cylinder, m.knob);
  shaft.transform().SetLocalEulerAngles({0, 0, 90});
  engine::GameObject& wing = StationShape(o, "Wing", {0.48f * side, 0, 0}, {0.14f, 0.46f, 0.24f}, PrimitiveType::Box, m.knob);
  o.AddComponent<engine::BoxCollider>()->SetSize({1.3f, 0.6f, 0.5f});
  auto* peg = o.AddComponent<TuningPeg>();
  peg->mesh.Reset(wing.GetComponent<engine::MeshRenderer>());
  peg->source.Reset(o.AddComponent<engine::AudioSource>());
  peg->clip = AudioResources::LoadNow(AudioManager::EffectPath(kStrings[index]));
  auto* animator = o.AddComponent<engine::ui::Animator>();
  engine::ui::AnimationClip turn(TuningPeg::kTurn);
  turn.Rotation("").Key(0, Vec3{0, 0, 0}).Key(kTurnSeconds, Vec3{360 * kTurns, 0, 0});
  turn.OnEnd([peg] { peg->DoneTune(); });
  animator->AddState(std::move(turn));
  peg->animator.Reset(animator);
  peg->hand.Reset(&StationParts::AddHand(station, o.name() + "Hand", at + Vec3{0.75f * side, -0.25f, -0.4f}));
  engine::GameObject& tuner = StationShape(station, o.name() + "Tuner", {0, m.body.position.y + 1.6f, m.body.position.z - 0.2f},
                                   {0.9f, 0.3f, 0.1f}, PrimitiveType::Box, kTuner);
  tuner.SetActive(false);
  peg->ui.Reset(&tuner);
  return peg;
}

// A peg's string, from its post near the edge to its place on the nut: the higher the peg, the
// nearer the middle its string lies, so no two cross.
void BuildString(engine::GameObject& station, const FaderMember& m, int index) {
  const float side = index < 3 ? -1.0f : 1.0f;
  const float front = m.body.position.z - m.body.size.z / 2 - 0.015f;
  const float nutY = m.body.position.y - m.body.size.y / 2 + 0.08f;
  const float postX = 0.42f * side, postY = PegY(m, index);
  const float nutX = side * (0.06f + 0.1f * static_cast<float>(2 - index % 3));
  const float dx = nutX - postX, dy = nutY - postY;
  const float length = std::sqrt(dx * dx + dy * dy);
  const Vec3 middle{(postX + nutX) / 2, (postY + nutY) / 2, front};
  engine::GameObject& string =
      StationShape(station, Cat("String", m.id, "_", index + 1), middle, {0.025f, length, 0.01f}, PrimitiveType::Box, kString);
  string.transform().SetLocalEulerAngles({0, 0, std::atan2(-dx, dy) * 180 / engine::kPi});
  engine::GameObject& post = StationShape(station, Cat("Post", m.id, "_", index + 1), {postX, postY, front},
                                          {0.09f, 0.02f, 0.09f}, PrimitiveType::Cylinder, kString);
  post.transform().SetLocalEulerAngles({90, 0, 0});
}

}  // namespace

MiniGame* BuildPegStation(engine::GameObject& station, const FaderMember& m) {
  auto* game = station.AddComponent<TuningGame>();
  game->normalKey = m.knob;
  game->pressedKey = StationParts::Pressed(m.knob);
  game->correctKey = kStationCorrect;
  for (int i = 0; i < TuningGame::kPegs; ++i) {
    TuningPeg* peg = BuildPeg(station, m, i);
    peg->game.Reset(game);
    game->tunes.emplace_back(peg);
    BuildString(station, m, i);
  }
  const float nutY = m.body.position.y - m.body.size.y / 2 + 0.05f;
  const Vec3 nut{0, nutY, m.body.position.z - m.body.size.z / 2 - 0.02f};
  StationShape(station, Cat("Nut", m.id), nut, {m.body.size.x * 0.7f, 0.07f, 0.03f}, PrimitiveType::Box, kNut);
  return game;
}
