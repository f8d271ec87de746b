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
#include "world/FollowWorldPoint.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr int kFaders = 5;
// Narrow enough that the board, its faders and a held fader's hand stand inside an upright
// phone's view with a margin; each knob's collider stays within its own lane.
constexpr float kSpacing = 0.5f;
constexpr engine::Vec3 kCap{0.36f, 0.2f, 0.2f};
constexpr engine::Vec3 kGrip{0.46f, 0.4f, 0.34f};
constexpr float kRailY = 1.2f;   // the faders' start; they rise a unit above it
constexpr float kRailZ = -0.4f;  // in front of the board
constexpr engine::Vec2 kSumSize{280, 110};  // canvas units
constexpr float kSumGap = 16;                  // between the sum and the board's top edge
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
  engine::GameObject& cap = Box(knob, "Cap", {}, kCap, m.knob);
  auto* collider = knob.AddComponent<engine::BoxCollider>();
  collider->SetSize(kGrip);
  auto* fader = knob.AddComponent<Fader>();
  fader->mesh.Reset(cap.GetComponent<engine::MeshRenderer>());
  fader->col.Reset(collider);
  fader->travel = m.travel;
  fader->min = m.min;
  fader->max = m.max;
  fader->hand.Reset(&StationParts::AddHand(knob, "Hand", {0.12f, -0.3f, 0.12f}));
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
                                   {kCap.x + 0.06f, 0.02f, MixingGame::kWindow}, kMark);
    game->marks.emplace_back(&mark.transform());
  }
  AddLayers(station, *game);
  return game;
}

// The sum over the board, on a canvas of the station's own under the screens. It stands just
// above the board wherever the window puts it, so it covers no rail and, with the camera
// looking down on the board from above its middle, stays clear of the gameplay header.
void BuildSumLabel(engine::GameObject& station, const FaderMember& m, PointsGame& game) {
  engine::GameObject& canvas = StationParts::Child(station, "Sum", {});
  canvas.AddComponent<engine::ui::Canvas>()->sortingOrder = -1;
  engine::GameObject& top = StationParts::Child(
      station, "SumAnchor", m.body.position + engine::Vec3{0, m.body.size.y / 2, -m.body.size.z / 2});
  engine::ui::Image* panel = Theme::Panel(canvas, "Panel", {}, kSumSize);
  auto* follow = panel->gameObject().AddComponent<FollowWorldPoint>();
  follow->target.Reset(&top.transform());
  follow->offset = {0, kSumGap + kSumSize.y / 2};
  game.labelPoin.Reset(Theme::Label(panel->gameObject(), "Points", "0/0", Theme::fontHuge * 0.75f, {0, 0},
                                    kSumSize - engine::Vec2{20, 20}, Theme::textDark, true));
  for (engine::ui::Graphic* g : canvas.GetComponentsInChildren<engine::ui::Graphic>(true)) g->raycastTarget = false;
  canvas.SetActive(false);
  game.board.Reset(&canvas);
}

PointsGame* BuildPoints(engine::GameObject& station, const FaderMember& m) {
  auto* game = station.AddComponent<PointsGame>();
  for (int i = 0; i < kFaders; ++i) game->sliders.emplace_back(BuildFader(station, m, i));
  BuildSumLabel(station, m, *game);
  return game;
}

}  // namespace

MiniGame* BuildFaderStation(engine::GameObject& station, const FaderMember& m) {
  if (m.kind == FaderBoardKind::Points) return BuildPoints(station, m);
  return BuildMixing(station, m);
}
