// The power-meter family: one station builder over the member table.
#include "minigames/Cat.h"
#include "audio/Metronom.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "minigames/B_MiniGame.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/power/PowerMeterGame.h"
#include "minigames/power/PowerPiece.h"

namespace {

constexpr engine::Color kSkin = engine::Color::Hex(0xFFF3E0);
constexpr engine::Color kStand = engine::Color::Hex(0x9E9E9E);
constexpr const char* kCameraIdle = "Idle";  // holds nothing: the camera stays where it is

PowerPiece* BuildPiece(engine::GameObject& station, const PowerMember& m, const PowerPieceSpec& spec, int32_t index) {
  engine::GameObject& o = StationParts::Child(station, Cat(m.pieceName, m.id, "_", index + 1), spec.position);
  // The table gives full sizes.
  o.transform().SetLocalScale(StationParts::ScaleFor(m.shape, spec.size));
  auto* mesh = o.AddComponent<engine::MeshRenderer>(m.shape, spec.color);
  auto* collider = o.AddComponent<engine::BoxCollider>();
  if (m.shape == engine::PrimitiveType::Cylinder) {
    collider->SetSize({1, 2, 1});
    // A drum's skin across its top.
    engine::GameObject& head = StationParts::Child(o, "Head", {0, 1, 0});
    head.transform().SetLocalScale({0.9f, 0.03f, 0.9f});
    head.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, kSkin);
  }
  auto* piece = o.AddComponent<PowerPiece>();
  piece->power = m.power;
  piece->clip = spec.clip;
  piece->mesh.emplace_back(mesh);
  piece->normalKey = spec.color;
  piece->pressedKey = StationParts::Pressed(spec.color);
  piece->gesture = m.gesture;
  // Pieces are numbered from 0 by place; the djembes' left one is 1.
  piece->key = m.sound == PowerSound::DjembeSide ? index + 1 : index;
  // A stand from the floor to a piece that is held up.
  const float gap = spec.position.y - spec.size.y / 2;
  if (gap > 0.2f) {
    engine::GameObject& stand = StationParts::Child(station, o.name() + "Stand", {spec.position.x, gap / 2, spec.position.z});
    stand.transform().SetLocalScale({0.14f, gap / 2, 0.14f});
    stand.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Cylinder, kStand);
  }
  // The hand that shows where the touch landed, above the piece (in the station's scale).
  piece->hand.Reset(&StationParts::AddHand(station, o.name() + "Hand", spec.position + engine::Vec3{0, spec.size.y / 2 + 0.25f, 0}));
  return piece;
}

void AddBeat(engine::GameObject& station, PowerMeterGame& game, PowerBeat beat) {
  if (beat == PowerBeat::Metronome) {
    game.metronom.Reset(StationParts::AddMetronome(station, "Metronome", {3.5f, 0, 1.5f}));
  } else if (beat == PowerBeat::Loop) {
    auto* source = station.AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    game.music.Reset(source);
  }
}

// The band's canvas (under the screens, hidden) and the animator on the set's camera, idle and
// off until the band is reached.
void AddBandWay(engine::GameObject& station, PowerMeterGame& game) {
  engine::GameObject& canvas = StationParts::Child(station, Cat("Canvas", game.member->id), {});
  canvas.AddComponent<engine::ui::Canvas>()->sortingOrder = -1;
  canvas.SetActive(false);
  game.mini31canvas.Reset(&canvas);
  engine::Transform* root = station.transform().parent();
  B_MiniGame* set = root ? root->gameObject().GetComponent<B_MiniGame>() : nullptr;
  engine::Camera* camera = set ? set->cam.Get() : nullptr;
  if (!camera) return;
  auto* animator = camera->gameObject().AddComponent<engine::ui::Animator>();
  animator->AddState(engine::ui::AnimationClip(kCameraIdle));
  animator->SetEnabled(false);
  game.camAnim.Reset(animator);
}

MiniGame* BuildStation(engine::GameObject& station, const PowerMember& m) {
  StationParts::AddBody(station, {m.bodyPosition, m.bodySize, m.bodyColor, m.bodyShape});
  auto* game = station.AddComponent<PowerMeterGame>();
  game->member = &m;
  for (size_t i = 0; i < m.pieces.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    game->pieces.emplace_back(BuildPiece(station, m, m.pieces[i], index));
    engine::GameObject& anchor = StationParts::Child(station, Cat("Vfx", m.id, "_", index + 1), m.pieces[i].position + engine::Vec3{0, 0.5f, 0});
    game->vfxPosition.emplace_back(&anchor.transform());
  }
  AddBeat(station, *game, m.beat);
  if (m.bandCanvas) AddBandWay(station, *game);
  return game;
}

}  // namespace

void RegisterMiniGameFamily_power(MiniGameFamilies& families) {
  StationParts::Register(families, "power", PowerMembers(), BuildStation);
}
