// The wiping family: one station builder over the member table. A station is the surface on
// its base, with its hit detector, the mask it shows, the hand and the two clips; 24 adds the
// record's label. A member whose fully dirty surface would not start untouched is not built,
// so the set check keeps its sets from being offered.
#include "audio/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/PaintableSurface.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/wiping/WipingGame.h"
#include "minigames/wiping/WipingHitPoint.h"

namespace {

constexpr float kLoopVolume = 0.7f;
// The record's body under its face: a twelve-sided cylinder inside the face's sixteen sides,
// and lower than the face, so from above only the face is seen.
constexpr float kBodyWidth = 0.97f;
constexpr float kBodyHeight = 0.8f;

// A round surface: its mask's corners start clean, so only the disc counts; its face is drawn
// as a disc in place of the square; a body in the clean look gives it its edge.
void RoundOff(engine::GameObject& station, engine::GameObject& surface, engine::PaintableSurface& paint,
              const WipingMember& m) {
  engine::PaintMask& mask = *paint.mask();
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x)
      if (const engine::Vec2 centre = m.TexelCentre(x, y); !m.Covers(centre)) mask.Paint(centre, 0.5f);
  // The surface draws nothing of its own, so what is under it is the painted face.
  for (engine::MeshRenderer* face : surface.GetComponentsInChildren<engine::MeshRenderer>(true))
    face->primitive = engine::PrimitiveType::Disc;
  const engine::Vec3 body{m.surfaceSize.x * kBodyWidth, m.surfaceSize.y * kBodyHeight, m.surfaceSize.z * kBodyWidth};
  StationParts::Shape(station, Cat("Record", m.id), m.surfacePosition, body, engine::PrimitiveType::Cylinder, m.clean);
}

MiniGame* BuildStation(engine::GameObject& station, const WipingMember& m) {
  StationParts::AddBody(station, m.base);
  auto* game = station.AddComponent<WipingGame>();
  game->member = &m;

  engine::GameObject& surface = StationParts::Child(station, Cat("Surface", m.id), m.surfacePosition);
  surface.transform().SetLocalScale(m.surfaceSize);
  if (!m.round) surface.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, m.dirty);
  surface.AddComponent<engine::BoxCollider>();
  auto* paint = surface.AddComponent<engine::PaintableSurface>();
  paint->Setup(m.maskWidth, m.maskHeight, m.dirty, m.clean);
  if (m.round) RoundOff(station, surface, *paint, m);
  game->counterPaint.Reset(paint);
  auto* detector = surface.AddComponent<WipingHitPoint>();
  detector->game.Reset(game);
  game->hitPoint.Reset(detector);

  if (!m.pictures.empty()) {
    // The label in the record's middle; it has no collider, so the finger wipes through it.
    engine::GameObject& label = StationParts::Child(station, Cat("Label", m.id),
                                                   m.surfacePosition + engine::Vec3{0, m.surfaceSize.y / 2 + 0.03f, 0});
    label.transform().SetLocalScale({1.2f, 0.02f, 1.2f});
    game->discRenderer.Reset(label.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, m.pictures.front()));
  }

  engine::GameObject& hand = StationParts::AddHand(station, Cat("Hand", m.id), m.surfacePosition + engine::Vec3{0, 0.4f, 0});
  // A collider of its own, out of the pointer's way; the ray that moves it must look past it.
  hand.AddComponent<engine::BoxCollider>();
  hand.SetLayer(engine::kIgnoreRaycastLayer);
  game->hand.Reset(&hand);

  auto* source = station.AddComponent<engine::AudioSource>();
  source->SetVolume(kLoopVolume);
  game->audioSource.Reset(source);
  game->clipLoop = AudioResources::LoadNow("Audio/Wiping/Rub");
  game->clipWin = AudioResources::LoadNow("Audio/Wiping/Shine");
  return game;
}

}  // namespace

void RegisterMiniGameFamily_wiping(MiniGameFamilies& families) {
  static const std::vector<WipingMember> playable = PlayableWipingMembers(WipingMembers());
  StationParts::Register(families, "wiping", playable, BuildStation);
}
