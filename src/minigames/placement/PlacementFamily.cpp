// The placement family: one station builder over the member table for the slot games, and the
// turntable decks as the one variant. A station is the instrument with a slot volume and a mark
// per piece, the pieces with their own colliders, the spots where displaced pieces are put, and
// for 17 and 20 the loop under the playing.
#include <algorithm>

#include "audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/placement/PlacementFamily.h"
#include "minigames/placement/PlacementMember.h"
#include "minigames/placement/SlotGame.h"
#include "minigames/placement/SlotPiece.h"
#include "minigames/placement/SlotPlace.h"
#include "style/Theme.h"

namespace {

using engine::Vec3;

constexpr engine::Color kMark = engine::Color::Hex(0xFFE082);
constexpr engine::Color kPreview = engine::Color::Hex(0xFFF4E4);
constexpr float kLoopVolume = 0.6f;
constexpr float kVolumeHeadroom = 0.6f;  // a slot's volume reaches this far over a travelling piece

// The piece's shape with its size; the cylinder primitive is 2 high.
Vec3 ShapeScale(const PlacementMember& m, Vec3 size) {
  return m.shape == engine::PrimitiveType::Cylinder ? Vec3{size.x, size.y / 2, size.z} : size;
}

// A column from the floor to over the travel height, around the piece's rest place and, for a
// member that shifts a held piece, around where the piece is while the pointer is on the slot.
void AddVolume(engine::GameObject& slot, const PlacementMember& m, const SlotPieceSpec& spec) {
  const float top = std::max(spec.slot.y + spec.size.y / 2, spec.slot.y + m.heightOverSlot + spec.size.y / 2) + kVolumeHeadroom;
  const float bottom = -spec.slot.y;  // the station's floor, in the slot's frame
  const float topLocal = top - spec.slot.y;
  const Vec3 reach = m.dragShift;
  const float minX = std::min(0.0f, reach.x) - spec.size.x / 2 - m.slotMargin, maxX = std::max(0.0f, reach.x) + spec.size.x / 2 + m.slotMargin;
  const float minZ = std::min(0.0f, reach.z) - spec.size.z / 2 - m.slotMargin, maxZ = std::max(0.0f, reach.z) + spec.size.z / 2 + m.slotMargin;
  auto* volume = slot.AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  volume->SetSize({maxX - minX, topLocal - bottom, maxZ - minZ});
  volume->SetCenter({(minX + maxX) / 2, (topLocal + bottom) / 2, (minZ + maxZ) / 2});
}

SlotPlace* BuildSlot(engine::GameObject& station, const PlacementMember& m, const SlotPieceSpec& spec, int32_t number) {
  engine::GameObject& o = StationParts::Child(station, Cat(m.slotName, m.id, "_", number), spec.slot);
  o.transform().SetLocalEulerAngles(spec.slotRotation);
  o.SetTag(SlotPlace::kTag);
  // Out of the pointer's ray: a press over a slot reaches the piece, not the volume around it.
  o.SetLayer(engine::kIgnoreRaycastLayer);
  AddVolume(o, m, spec);
  engine::GameObject& mark = StationParts::Child(o, "Mark", {0, -m.restBelowSlot - spec.size.y / 2 + 0.03f, 0});
  mark.transform().SetLocalScale({spec.size.x + 0.12f, 0.04f, spec.size.z + 0.12f});
  mark.AddComponent<engine::MeshRenderer>(m.shape, kMark);
  auto* slot = o.AddComponent<SlotPlace>();
  slot->key = number;
  return slot;
}

SlotPiece* BuildPiece(engine::GameObject& station, const PlacementMember& m, const SlotPieceSpec& spec, int32_t number) {
  const Vec3 rest = spec.slot - Vec3{0, m.restBelowSlot, 0};
  engine::GameObject& o = StationParts::Child(station, Cat(m.pieceName, m.id, "_", number), rest);
  o.transform().SetLocalScale(ShapeScale(m, spec.size));
  auto* mesh = o.AddComponent<engine::MeshRenderer>(m.shape, spec.color);
  engine::Collider* collider = m.shape == engine::PrimitiveType::Cylinder
                                   ? static_cast<engine::Collider*>(o.AddComponent<engine::CylinderCollider>())
                                   : static_cast<engine::Collider*>(o.AddComponent<engine::BoxCollider>());
  auto* piece = o.AddComponent<SlotPiece>();
  piece->key = number;
  piece->sound = spec.sound;
  piece->mesh.emplace_back(mesh);
  piece->collider.Reset(collider);
  piece->normalKey = spec.color;
  piece->wrongKey = Theme::decline;
  piece->placedKey = Theme::primary;
  piece->dragKey = StationParts::Pressed(spec.color);
  piece->handLift = spec.size.y / 2 + 0.35f;
  piece->hand.Reset(&StationParts::AddHand(station, o.name() + "Hand", rest + Vec3{0, piece->handLift, 0}));
  if (m.preview) {
    engine::GameObject& ghost = StationParts::Child(station, o.name() + "Preview", rest);
    ghost.transform().SetLocalEulerAngles(spec.slotRotation);
    ghost.transform().SetLocalScale(ShapeScale(m, spec.size));
    ghost.AddComponent<engine::MeshRenderer>(m.shape, kPreview);
    ghost.SetActive(false);
    piece->placingMesh.Reset(&ghost);
  }
  return piece;
}

void AddLoop(engine::GameObject& station, SlotGame& game, const PlacementMember& m) {
  if (m.loops.empty()) return;
  auto* source = station.AddComponent<engine::AudioSource>();
  source->SetLoop(true);
  source->SetVolume(kLoopVolume);
  game.music.Reset(source);
  for (const std::string& path : m.loops) game.clipMusic.push_back(AudioResources::LoadNow(path));
}

MiniGame* BuildStation(engine::GameObject& station, const PlacementMember& m) {
  StationParts::AddBody(station, m.body);
  auto* game = station.AddComponent<SlotGame>();
  game->member = &m;
  for (size_t i = 0; i < m.pieces.size(); ++i) {
    const auto number = static_cast<int32_t>(i + 1);
    game->keyPlace.emplace_back(BuildSlot(station, m, m.pieces[i], number));
    game->key.emplace_back(BuildPiece(station, m, m.pieces[i], number));
  }
  for (size_t i = 0; i < m.spots.size(); ++i) {
    engine::GameObject& spot = StationParts::Child(station, Cat("WrongPlace", m.id, "_", i + 1), m.spots[i].position);
    spot.transform().SetLocalEulerAngles(m.spots[i].rotation);
    game->wrongPlace.emplace_back(&spot.transform());
  }
  AddLoop(station, *game, m);
  return game;
}

}  // namespace

void RegisterPlacementMembers(MiniGameFamilies& families, const std::vector<PlacementMember>& members) {
  for (const PlacementMember& m : members) {
    if (!m.SpotsSuffice()) {
      engine::Log::Error(Cat("Mini-games: ", m.id, " has ", static_cast<int32_t>(m.spots.size()),
                             " displacement spots for the ", m.SpotsNeeded(), " it may need; it is not offered"));
      continue;
    }
    MiniGameMemberBuilder b;
    b.id = m.id;
    b.family = "placement";
    b.camPos = m.camPos;
    b.camRot = m.camRot;
    const PlacementMember* row = &m;
    b.build = [row](engine::GameObject& station) { return BuildStation(station, *row); };
    families.Add(std::move(b));
  }
}

void RegisterMiniGameFamily_placement(MiniGameFamilies& families) {
  RegisterPlacementMembers(families, PlacementMembers());
  RegisterDeckMember(families);
}
