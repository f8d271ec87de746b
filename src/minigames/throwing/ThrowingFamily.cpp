// The throwing family: one station over the member table. The station is a room with a floor
// that takes misses, a back wall the curve aims at, the bins (solid walls, a bottom the ball
// lands on and a mouth that counts it), the throwing area in front of the camera with its
// controller, the hand and the curve's sparks. The ball is the controller's template.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/throwing/Ball.h"
#include "minigames/throwing/ThrowBall.h"
#include "minigames/throwing/ThrowSettings.h"
#include "minigames/throwing/ThrowingGame.h"
#include "minigames/throwing/TrashCan.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kPaper = Color::Hex(0xFFF8EC);
constexpr Color kCrease = Color::Hex(0xE6DCCB);
constexpr Color kBinInside = Color::Hex(0x4E5A66);
constexpr Color kSpark = Color::Hex(0x29B6F6);
constexpr float kWall = 0.08f;  // a bin's wall thickness
constexpr float kHandSize = 0.16f;  // the area is close to the camera: a small hand reads as large

engine::GameObject& Solid(engine::GameObject& parent, const std::string& name, Vec3 at, Vec3 size, Color color, bool shown = true) {
  engine::GameObject& o = StationParts::Child(parent, name, at);
  o.transform().SetLocalScale(size);
  if (shown) o.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, color);
  o.AddComponent<engine::BoxCollider>();
  return o;
}

TrashCan* BuildBin(engine::GameObject& station, const TrashCanSpec& spec, int number) {
  engine::GameObject& bin = StationParts::Child(station, Cat("TrashCan", number), spec.position);
  const Vec3 s = spec.size;
  Solid(bin, "Left", {-s.x / 2, s.y / 2, 0}, {kWall, s.y, s.z}, spec.color);
  Solid(bin, "Right", {s.x / 2, s.y / 2, 0}, {kWall, s.y, s.z}, spec.color);
  Solid(bin, "Front", {0, s.y / 2, -s.z / 2}, {s.x, s.y, kWall}, spec.color);
  Solid(bin, "Back", {0, s.y / 2, s.z / 2}, {s.x, s.y, kWall}, spec.color);
  // What a ball lands on; it flashes off under the ball, and the mouth goes with it.
  engine::GameObject& bottom = Solid(bin, "Bottom", {0, 0.06f, 0}, {s.x - kWall, 0.12f, s.z - kWall}, kBinInside);
  bottom.SetTag("TriggerKey");
  // In the bottom's frame (scaled by it): from just over the bottom to the rim, inside the walls.
  engine::GameObject& mouth = StationParts::Child(bottom, Cat("TrashCanMouth", number), {0, (s.y / 2) / 0.12f, 0});
  mouth.transform().SetLocalScale({0.9f, (s.y - 0.2f) / 0.12f, 0.9f});
  auto* volume = mouth.AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  mouth.SetLayer(engine::kIgnoreRaycastLayer);
  auto* can = mouth.AddComponent<TrashCan>();
  can->sfx = spec.sfx;
  return can;
}

Ball* BuildBall(engine::Transform& station, const ThrowingMember& m) {
  engine::GameObject& o = StationParts::Child(station.gameObject(), "Ball", m.ballAt);
  o.SetTag(Ball::kTag);
  auto* collider = o.AddComponent<engine::SphereCollider>();
  collider->SetRadius(m.ballRadius);
  auto* body = o.AddComponent<engine::Rigidbody>();
  body->SetMass(m.ballMass);
  body->SetUseGravity(false);
  // The crumpled paper: a ball with a few creases standing out of it.
  engine::GameObject& paper = StationParts::Child(o, "Rubish", {});
  engine::GameObject& core = StationParts::Child(paper, "Paper", {});
  core.transform().SetLocalScale({m.ballRadius * 2, m.ballRadius * 1.9f, m.ballRadius * 2});
  core.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere, kPaper);
  const Vec3 creases[] = {{0.6f, 0.5f, -0.4f}, {-0.55f, 0.2f, -0.6f}, {0.1f, -0.6f, -0.55f}, {-0.2f, 0.65f, 0.4f}};
  for (size_t i = 0; i < std::size(creases); ++i) {
    engine::GameObject& crease = StationParts::Child(paper, Cat("Crease", i + 1), creases[i] * m.ballRadius);
    crease.transform().SetLocalScale(Vec3{0.9f, 0.5f, 0.7f} * m.ballRadius);
    crease.transform().SetLocalEulerAngles({35.0f * static_cast<float>(i), 20, 45});
    crease.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, kCrease);
  }
  auto* ball = o.AddComponent<Ball>();
  ball->rigid.Reset(body);
  ball->collider.Reset(collider);
  ball->childBall.Reset(&paper.transform());
  return ball;
}

MiniGame* BuildStation(engine::GameObject& station, const ThrowingMember& m) {
  const ThrowControllerSettings* settings = FindThrowController(m.controller);
  if (!settings) {
    engine::Log::Error(Cat("Mini-games: ", m.id, " names the throw controller '", m.controller, "', which does not exist"));
    return nullptr;
  }
  auto* game = station.AddComponent<ThrowingGame>();
  Solid(station, "FloorCollider", {0, -0.5f, 0.5f}, {14, 1, 14}, {}, false).SetTag("floor");
  Solid(station, "WallCollider", {0, 6, 5.8f}, {14, 12, 0.4f}, {}, false).SetTag("target");
  engine::GameObject& target = StationParts::Child(station, "Target", m.target);
  for (size_t i = 0; i < m.bins.size(); ++i) game->trashCans.emplace_back(BuildBin(station, m.bins[i], static_cast<int>(i + 1)));

  engine::GameObject& area = StationParts::Child(station, ThrowingGame::kThrowArea, m.throwArea);
  area.transform().SetLocalScale(m.throwAreaSize);
  area.AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
  auto* thrower = area.AddComponent<ThrowBall>();
  thrower->settings = settings;
  thrower->ballAt = m.ballAt;
  thrower->target.Reset(&target.transform());
  const ThrowingMember* row = &m;
  thrower->ball = [row](engine::Transform& parent) { return BuildBall(parent, *row); };
  game->thrower.Reset(thrower);

  engine::GameObject& sparks = StationParts::Child(station, "CurveEffect", m.ballAt);
  auto* burst = sparks.AddComponent<engine::ParticleBurst>();
  // Quick enough to leave the ball: they start inside it.
  burst->speed = 2.2f;
  burst->lifetime = 0.5f;
  burst->size = 0.1f;
  burst->color = kSpark;
  burst->gravity = {};
  sparks.SetActive(false);
  thrower->curveParticle.Reset(&sparks);

  engine::GameObject& hand = StationParts::AddHand(station, "Hand6", m.throwArea);
  hand.transform().SetLocalScale({kHandSize, kHandSize, kHandSize});
  hand.SetLayer(engine::kIgnoreRaycastLayer);
  game->hand.Reset(&hand);
  return game;
}

}  // namespace

void RegisterMiniGameFamily_throwing(MiniGameFamilies& families) {
  StationParts::Register(families, "throwing", ThrowingMembers(), BuildStation);
}
