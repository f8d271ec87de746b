// The desks of 1 and 13: five faders on rails up an upright board. 1 plays the song's four layers
// through its own filtered sources and draws each fader's window on its rail; 13 shows its sum.
#include "engine/audio/AudioSource.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "minigames/Cat.h"
#include "minigames/faders/MixingGame.h"
#include "minigames/faders/PointsGame.h"
#include "minigames/faders/Stations.h"
#include "style/Theme.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr int kFaders = 5;
constexpr float kSpacing = 0.6f;
constexpr float kRailY = 1.2f;   // the faders' start; they rise a unit above it
constexpr float kRailZ = -0.4f;  // in front of the board
constexpr Color kSlot = Color::Hex(0x121A1F);
constexpr Color kMark = Color::Hex(0xFFC94D);

engine::GameObject& Box(engine::GameObject& parent, const std::string& name, Vec3 position, Vec3 scale, Color color) {
  return StationShape(parent, name, position, scale, PrimitiveType::Box, color);
}

// A rail turned so that its local z runs down the board; the knob sits on it.
Fader* BuildFader(engine::GameObject& station, const FaderMember& m, int index) {
  const float x = kSpacing * static_cast<float>(index - (kFaders - 1) / 2);
  engine::GameObject& rail = StationParts::Child(station, Cat("Rail", index + 1), {x, kRailY, kRailZ});
  rail.transform().SetLocalEulerAngles({90, 0, 0});
  Box(rail, "Slot", {0, 0.25f, -0.5f}, {0.06f, 0.02f, 1.2f}, kSlot);
  engine::GameObject& knob = StationParts::Child(rail, Cat("Fader", m.id, "_", index + 1), {0, Fader::kHeight, 0});
  engine::GameObject& cap = Box(knob, "Cap", {}, {0.44f, 0.2f, 0.2f}, m.knob);
  auto* collider = knob.AddComponent<engine::BoxCollider>();
  collider->SetSize({0.56f, 0.4f, 0.34f});
  auto* fader = knob.AddComponent<Fader>();
  fader->mesh.Reset(cap.GetComponent<engine::MeshRenderer>());
  fader->col.Reset(collider);
  fader->travel = m.travel;
  fader->min = m.min;
  fader->max = m.max;
  fader->hand.Reset(&StationParts::AddHand(knob, "Hand", {0.32f, -0.3f, 0.12f}));
  return fader;
}

void AddLayers(engine::GameObject& station, MixingGame& game) {
  static const char* names[MixingGame::kLayers] = {"Drum", "Guitar", "Piano", "Vocal"};
  for (int i = 0; i < MixingGame::kLayers; ++i) {
    engine::GameObject& layer = StationParts::Child(station, Cat(names[i], "Layer"), {0, 2, 0});
    game.sources[static_cast<size_t>(i)].Reset(layer.AddComponent<engine::AudioSource>());
    game.lowPass[static_cast<size_t>(i)].Reset(layer.AddComponent<engine::LowPassFilter>());
  }
}

MixingGame* BuildMixing(engine::GameObject& station, const FaderMember& m) {
  auto* game = station.AddComponent<MixingGame>();
  game->correctMaterial = kStationCorrect;
  game->wrongMaterial = m.knob;
  for (int i = 0; i < kFaders; ++i) {
    Fader* fader = BuildFader(station, m, i);
    game->sliders.emplace_back(fader);
    engine::GameObject& mark = Box(fader->transform().parent()->gameObject(), Cat("Mark", m.id, "_", i + 1), {0, 0.22f, -0.5f},
                                   {0.5f, 0.02f, MixingGame::kWindow}, kMark);
    game->marks.emplace_back(&mark.transform());
  }
  AddLayers(station, *game);
  return game;
}

// The sum over the board, on a canvas of the station's own under the screens.
void BuildSumLabel(engine::GameObject& station, PointsGame& game) {
  engine::GameObject& canvas = StationParts::Child(station, "Sum", {});
  canvas.AddComponent<engine::ui::Canvas>()->sortingOrder = -1;
  engine::ui::Image* panel = Theme::Panel(canvas, "Panel", {0, 330}, {300, 130});
  game.labelPoin.Reset(Theme::Label(panel->gameObject(), "Points", "0/0", Theme::fontHuge * 0.8f, {0, 0}, {280, 110},
                                    Theme::textDark, true));
  for (engine::ui::Graphic* g : canvas.GetComponentsInChildren<engine::ui::Graphic>(true)) g->raycastTarget = false;
  canvas.SetActive(false);
  game.board.Reset(&canvas);
}

PointsGame* BuildPoints(engine::GameObject& station, const FaderMember& m) {
  auto* game = station.AddComponent<PointsGame>();
  for (int i = 0; i < kFaders; ++i) game->sliders.emplace_back(BuildFader(station, m, i));
  BuildSumLabel(station, *game);
  return game;
}

}  // namespace

MiniGame* BuildFaderStation(engine::GameObject& station, const FaderMember& m) {
  if (m.kind == FaderBoardKind::Points) return BuildPoints(station, m);
  return BuildMixing(station, m);
}
