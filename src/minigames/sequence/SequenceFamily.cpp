// The sequence family: one station builder over the member table. A station is the instrument
// with its numbered pieces in the set, and a canvas of its own with the row of numbers across
// the top and a number tag over each piece.
#include "audio/AudioResources.h"
#include "audio/Metronom.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFactory.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/sequence/PhoneGame.h"
#include "minigames/sequence/SequenceGame.h"
#include "minigames/sequence/SequencePiece.h"
#include "style/Theme.h"
#include "world/FollowWorldPoint.h"

namespace {

namespace ui = engine::ui;
using engine::Vec2;
using engine::Vec3;

// Darker than the theme's mint, so an entered number still reads on the light well.
constexpr engine::Color kCorrect = engine::Color::Hex(0x2E9B5F);
constexpr float kRowY = 330;  // below the in-game header
constexpr Vec2 kRowSize{680, 150};
constexpr float kTagSize = 58;
constexpr float kLoopVolume = 0.6f;  // under the player's own hits

SequencePiece* BuildPiece(engine::GameObject& station, const SequenceMember& m, const SequencePieceSpec& spec) {
  engine::GameObject& o = StationParts::Child(station, Cat(m.pieceName, m.id, "_", spec.badge), spec.position);
  auto* mesh = o.AddComponent<engine::MeshRenderer>(m.shape, spec.color);
  o.transform().SetLocalScale(StationParts::ScaleFor(m.shape, spec.size));
  if (m.shape == engine::PrimitiveType::Cylinder) o.AddComponent<engine::CylinderCollider>();
  else o.AddComponent<engine::BoxCollider>();
  auto* piece = o.AddComponent<SequencePiece>();
  piece->mesh.emplace_back(mesh);
  piece->normalKey = spec.color;
  piece->pressedKey = StationParts::Pressed(spec.color);
  piece->key = spec.key;
  piece->clip = spec.sound;
  piece->hand.Reset(&StationParts::AddHand(station, o.name() + "Hand", spec.position + Vec3{0, spec.size.y / 2 + 0.3f, 0}));
  return piece;
}

void AddBeat(engine::GameObject& station, SequenceGame& game, const SequenceMember& m) {
  if (m.beat == SequenceBeat::Metronome) {
    // Behind the instrument, to one side, where it does not hide a piece.
    const Vec3 at{m.body.size.x / 2 - 0.4f, 0, m.body.size.z / 2 + 0.5f};
    game.metronom.Reset(StationParts::AddMetronome(station, Cat("Metronome", m.id), at));
  } else if (m.beat == SequenceBeat::Loop) {
    auto* source = station.AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetVolume(kLoopVolume);
    game.music.Reset(source);
    for (const std::string& path : m.loops) game.clipMusic.push_back(AudioResources::LoadNow(path));
  }
}

// The row of numbers: one well per place, each with its label.
void BuildRow(engine::GameObject& canvas, SequenceGame& game, const SequenceMember& m) {
  ui::Image* panel = Theme::Panel(canvas, "Panel", {0, kRowY}, kRowSize);
  const float slot = (kRowSize.x - 2 * Theme::padding) / static_cast<float>(m.rowLength);
  for (int32_t i = 0; i < m.rowLength; ++i) {
    const Vec2 at{-kRowSize.x / 2 + Theme::padding + slot * (static_cast<float>(i) + 0.5f), 0};
    ui::Image* well = ui::CreateImage(panel->gameObject(), Cat("Place", i + 1), Theme::panelInset, at,
                                      {slot - 12, kRowSize.y - 40}, Theme::radiusSmall);
    ui::Text* label = Theme::Label(well->gameObject(), Cat("Label", i + 1), "", Theme::fontHuge * 0.75f, {0, 0},
                                   {slot - 12, kRowSize.y - 40}, game.normalColor, true);
    game.labelOrder.emplace_back(label);
  }
}

// A round tag with the piece's number, kept over the piece's top as the camera moves.
void BuildTag(engine::GameObject& canvas, SequencePiece& piece, const SequencePieceSpec& spec) {
  const float top = piece.transform().localScale().y > 0 ? spec.size.y / 2 / piece.transform().localScale().y : 0.5f;
  engine::GameObject& anchor = StationParts::Child(piece.gameObject(), "Tag", {0, top, -0.3f});
  const float width = kTagSize + 22 * static_cast<float>(spec.badge.size() - 1);
  ui::Image* tag = ui::CreateImage(canvas, Cat("Tag", spec.badge), spec.tag, {}, {width, kTagSize}, kTagSize / 2);
  Theme::Label(tag->gameObject(), "Text", spec.badge, Theme::fontSmall + 4, {0, 0}, {width, kTagSize}, Theme::textLight, true);
  auto* follow = tag->gameObject().AddComponent<FollowWorldPoint>();
  follow->target.Reset(&anchor.transform());
}

engine::GameObject& BuildCanvas(engine::GameObject& station, SequenceGame& game, const SequenceMember& m) {
  engine::GameObject& canvas = StationParts::Child(station, "Row", {});
  // Under the screens: the result opens over a finished set.
  canvas.AddComponent<ui::Canvas>()->sortingOrder = -1;
  BuildRow(canvas, game, m);
  for (size_t i = 0; i < m.pieces.size(); ++i)
    if (SequencePiece* piece = game.key[i].Get()) BuildTag(canvas, *piece, m.pieces[i]);
  // The row only shows; every touch goes through to the pieces.
  for (ui::Graphic* g : canvas.GetComponentsInChildren<ui::Graphic>(true)) g->raycastTarget = false;
  canvas.SetActive(false);
  return canvas;
}

SequenceGame* AddGame(engine::GameObject& station, const SequenceMember& m) {
  if (m.rule == SequenceRule::Dial) return station.AddComponent<PhoneGame>();
  return station.AddComponent<SequenceGame>();
}

MiniGame* BuildStation(engine::GameObject& station, const SequenceMember& m) {
  StationParts::AddBody(station, m.body);
  SequenceGame* game = AddGame(station, m);
  game->member = &m;
  game->normalColor = Theme::textDark;
  game->correctColor = kCorrect;
  for (const SequencePieceSpec& spec : m.pieces) {
    SequencePiece* piece = BuildPiece(station, m, spec);
    piece->game.Reset(game);
    game->key.emplace_back(piece);
    if (m.effect == SequenceEffect::AtPad) {
      engine::GameObject& anchor = StationParts::Child(station, Cat("Vfx", m.id, "_", spec.key), spec.position + Vec3{0, 0.4f, 0});
      game->vfxPosition.emplace_back(&anchor.transform());
    }
  }
  AddBeat(station, *game, m);
  game->row.Reset(&BuildCanvas(station, *game, m));
  return game;
}

}  // namespace

void RegisterMiniGameFamily_sequence(MiniGameFamilies& families) {
  StationParts::Register(families, "sequence", SequenceMembers(), BuildStation);
}
