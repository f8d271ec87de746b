// The power-meter family: one station builder over the member table.
#include "minigames/Cat.h"
#include "audio/Metronom.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/power/PowerMeterGame.h"
#include "minigames/power/PowerPiece.h"

namespace {

constexpr engine::Color kHand = engine::Color::Hex(0xFFCCBC);
constexpr engine::Color kSkin = engine::Color::Hex(0xFFF3E0);
constexpr engine::Color kStand = engine::Color::Hex(0x9E9E9E);

engine::Color Darker(engine::Color c) { return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a}; }

// The table gives full sizes; the cylinder primitive is two units tall, so its scale is half.
engine::Vec3 ScaleFor(engine::PrimitiveType shape, engine::Vec3 size) {
  return shape == engine::PrimitiveType::Cylinder ? engine::Vec3{size.x, size.y / 2, size.z} : size;
}

engine::GameObject& Child(engine::GameObject& parent, const std::string& name, engine::Vec3 position) {
  engine::GameObject* o = parent.scene().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(position);
  return *o;
}

PowerPiece* BuildPiece(engine::GameObject& station, const PowerMember& m, const PowerPieceSpec& spec, int32_t index) {
  engine::GameObject& o = Child(station, Cat(m.pieceName, m.id, "_", index + 1), spec.position);
  o.transform().SetLocalScale(ScaleFor(m.shape, spec.size));
  auto* mesh = o.AddComponent<engine::MeshRenderer>(m.shape, spec.color);
  auto* collider = o.AddComponent<engine::BoxCollider>();
  if (m.shape == engine::PrimitiveType::Cylinder) {
    collider->SetSize({1, 2, 1});
    // A drum's skin across its top.
    engine::GameObject& head = Child(o, "Head", {0, 1, 0});
    head.transform().SetLocalScale({0.9f, 0.03f, 0.9f});
    head.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, kSkin);
  }
  auto* piece = o.AddComponent<PowerPiece>();
  piece->power = m.power;
  piece->clip = spec.clip;
  piece->mesh.emplace_back(mesh);
  piece->normalKey = spec.color;
  piece->pressedKey = Darker(spec.color);
  piece->gesture = m.gesture;
  // Pieces are numbered from 0 by place; the djembes' left one is 1.
  piece->key = m.sound == PowerSound::DjembeSide ? index + 1 : index;
  // A stand from the floor to a piece that is held up.
  const float gap = spec.position.y - spec.size.y / 2;
  if (gap > 0.2f) {
    engine::GameObject& stand = Child(station, o.name() + "Stand", {spec.position.x, gap / 2, spec.position.z});
    stand.transform().SetLocalScale({0.14f, gap / 2, 0.14f});
    stand.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, kStand);
  }
  // The hand that shows where the touch landed, above the piece (in the station's scale).
  engine::GameObject& hand = Child(station, o.name() + "Hand", spec.position + engine::Vec3{0, spec.size.y / 2 + 0.25f, 0});
  hand.transform().SetLocalScale({0.4f, 0.4f, 0.4f});
  hand.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere, kHand);
  hand.SetActive(false);
  piece->hand.Reset(&hand);
  return piece;
}

void AddBeat(engine::GameObject& station, PowerMeterGame& game, PowerBeat beat) {
  if (beat == PowerBeat::Metronome) {
    engine::GameObject& click = Child(station, "Metronome", {3.5f, 0.8f, 1.5f});
    click.SetActive(false);
    click.transform().SetLocalScale({0.6f, 1.6f, 0.6f});
    click.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, engine::Color::Hex(0x6D4C41));
    auto* source = click.AddComponent<engine::AudioSource>();
    auto* metronom = click.AddComponent<Metronom>();
    metronom->source.Reset(source);
    metronom->clip = Metronom::ShippedClips();
    game.metronom.Reset(metronom);
  } else if (beat == PowerBeat::Loop) {
    auto* source = station.AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    game.music.Reset(source);
  }
}

MiniGame* BuildStation(engine::GameObject& station, const PowerMember& m) {
  if (m.bodySize.x > 0) {
    engine::GameObject& body = Child(station, "Body", m.bodyPosition);
    body.transform().SetLocalScale(ScaleFor(m.bodyShape, m.bodySize));
    body.AddComponent<engine::MeshRenderer>(m.bodyShape, m.bodyColor);
  }
  auto* game = station.AddComponent<PowerMeterGame>();
  game->member = &m;
  for (size_t i = 0; i < m.pieces.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    game->pieces.emplace_back(BuildPiece(station, m, m.pieces[i], index));
    engine::GameObject& anchor = Child(station, Cat("Vfx", m.id, "_", index + 1), m.pieces[i].position + engine::Vec3{0, 0.5f, 0});
    game->vfxPosition.emplace_back(&anchor.transform());
  }
  AddBeat(station, *game, m.beat);
  return game;
}

}  // namespace

void RegisterMiniGameFamily_power(MiniGameFamilies& families) {
  for (const PowerMember& m : PowerMembers()) {
    MiniGameMemberBuilder b;
    b.id = m.id;
    b.family = "power";
    b.camPos = m.camPos;
    b.camRot = m.camRot;
    const PowerMember* row = &m;
    b.build = [row](engine::GameObject& station) { return BuildStation(station, *row); };
    families.Add(std::move(b));
  }
}
