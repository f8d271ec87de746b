// The office family: the stamping desk, the calculator and the advertisement boards, one
// station builder per kind over the member table.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFactory.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/office/AdBoard.h"
#include "minigames/office/BoardsGame.h"
#include "minigames/office/CalculatorGame.h"
#include "minigames/office/CalculatorKey.h"
#include "minigames/office/OfficeMember.h"
#include "minigames/office/StampGame.h"
#include "minigames/office/StampPaper.h"
#include "style/Theme.h"
#include "world/FollowWorldPoint.h"

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr Color kPaper = Color::Hex(0xFFFDF7);
constexpr Color kInk = Color::Hex(0xB0BEC5);
constexpr Color kStampRed = Color::Hex(0xD84343);
constexpr Color kHandle = Color::Hex(0x5D4037);
constexpr Color kKey = Color::Hex(0xFFB74D);
constexpr Color kBoard = Color::Hex(0xFFF8E1);
constexpr Color kPost = Color::Hex(0x6D4C41);
constexpr Color kPosters[] = {Color::Hex(0xFF8A65), Color::Hex(0x8FA8E0), Color::Hex(0x66BB8A), Color::Hex(0xB39DDB)};

// A sheet with lines of text, a stamp above it and the mark the stamp leaves.
StampPaper* BuildPaper(engine::GameObject& tray, const OfficeMember& m, int32_t index) {
  engine::GameObject& o = StationParts::Child(tray, Cat("Paper", m.id, "_", index + 1), m.paperOut);
  StationParts::Shape(o, "Sheet", {}, {1.5f, 0.03f, 2.0f}, PrimitiveType::Box, kPaper);
  // The lines run from z 0.7 down to -0.3 in steps of 0.25, which leaves the corner at z -0.55
  // free for the mark.
  for (int line = 0; line < 5; ++line)
    StationParts::Shape(o, Cat("Line", line + 1), {-0.15f, 0.02f, 0.7f - 0.25f * static_cast<float>(line)}, {1.0f, 0.005f, 0.08f},
          PrimitiveType::Box, kInk);
  engine::GameObject& mark = StationParts::Shape(o, "Mark", {0.35f, 0.025f, -0.55f}, {0.6f, 0.005f, 0.4f}, PrimitiveType::Box, kStampRed);
  // The mark starts at zero size, so it cannot be seen until the stamping clip scales it up.
  mark.transform().SetLocalScale({0, 0, 0});
  // The stamp's two heights share the mark's x and z, so it lands right on the mark.
  const Vec3 up{0.35f, 1.8f, -0.55f}, down{0.35f, 0.2f, -0.55f};
  engine::GameObject& stamp = StationParts::Child(o, "Stamp", up);
  StationParts::Shape(stamp, "Base", {}, {0.6f, 0.25f, 0.4f}, PrimitiveType::Box, kStampRed);
  StationParts::Shape(stamp, "Handle", {0, 0.4f, 0}, {0.2f, 0.6f, 0.2f}, PrimitiveType::Cylinder, kHandle);
  StationParts::Shape(stamp, "Knob", {0, 0.75f, 0}, {0.35f, 0.35f, 0.35f}, PrimitiveType::Sphere, kHandle);

  auto* collider = o.AddComponent<engine::BoxCollider>();
  collider->SetSize({1.5f, 0.2f, 2.0f});
  auto* paper = o.AddComponent<StampPaper>();
  paper->collider.Reset(collider);

  // The stamp comes down, leaves its mark, and the paper goes onto the pile on the left.
  const PaperApproval& a = m.approval;
  // Each paper ends 0.03 higher than the one before, the thickness of a sheet, so the pile grows
  // without overlap: with the default paperIn height of 0.37, index 4 rests at 0.54.
  const Vec3 pile{m.paperIn.x - 2.0f, m.paperIn.y + 0.05f + 0.03f * static_cast<float>(index), m.paperIn.z};
  ui::AnimationClip approve(StampPaper::kApprove);
  // With the default stampAt of 0.25, the stamp touches down at 0.25 s and is up again at 0.45 s.
  approve.Position("Stamp").Key(0, up).Key(a.stampAt, down, engine::Ease::InQuad).Key(a.stampAt + 0.2f, up, engine::Ease::OutQuad);
  // The second zero key holds the mark hidden until contact; without it the mark would grow while
  // the stamp is still falling.
  approve.Scale("Mark").Key(0, 0.0f).Key(a.stampAt, 0.0f).Key(a.stampAt + 0.04f, 1.0f);
  // The paper stays at paperIn until 0.3 s after contact, then slides to the pile by the clip's
  // end. The first key equals the place where the slide-in leaves the paper, so it does not jump
  // when the clip starts.
  approve.Position("").Key(0, m.paperIn).Key(a.stampAt + 0.3f, m.paperIn).Key(a.length, pile, engine::Ease::InOutQuad);
  // The callbacks keep a Ref and look the paper up when they fire, so they do nothing once it is
  // gone.
  engine::Ref<StampPaper> self(paper);
  if (a.callsStamp) approve.Event(a.stampAt, [self] {
    if (StampPaper* p = self.Get()) p->Stamp();
  });
  // This call is what counts the paper and brings in the next one, so the desk would stall at its
  // first paper without it.
  if (a.callsDone) approve.OnEnd([self] {
    if (StampPaper* p = self.Get()) p->DoneApproved();
  });
  approve.SetLength(a.length);
  auto* animator = o.AddComponent<ui::Animator>();
  animator->AddState(ui::AnimationClip("Idle"));
  animator->AddState(std::move(approve));
  paper->animator.Reset(animator);
  return paper;
}

// Papers hang under the tray, so paperIn and paperOut are relative to the tray, not to the
// station. They are added in index order, which is also the order the game brings them in.
MiniGame* BuildStamps(engine::GameObject& station, const OfficeMember& m) {
  auto* game = station.AddComponent<StampGame>();
  game->paperIn = m.paperIn;
  game->paperOut = m.paperOut;
  engine::GameObject& tray = StationParts::Child(station, Cat("Tray", m.id), m.trayPosition);
  for (int32_t i = 0; i < m.papers; ++i) {
    StampPaper* paper = BuildPaper(tray, m, i);
    paper->game.Reset(game);
    game->papers.emplace_back(paper);
  }
  return game;
}

// A label kept over a point of the station.
ui::Text* FollowingLabel(engine::GameObject& canvas, engine::Transform& anchor, const std::string& name, float fontSize,
                         engine::Vec2 size, Color color) {
  // The text starts empty; the game fills it in when a play is set up.
  ui::Text* label = Theme::Label(canvas, name, "", fontSize, {}, size, color, true);
  label->gameObject().AddComponent<FollowWorldPoint>()->target.Reset(&anchor);
  // The labels lie over the keys on screen, so they must not catch the taps meant for the keys.
  label->raycastTarget = false;
  return label;
}

// Builds the monitor label and the keys on one shared canvas, so the game can show or hide all the
// text with a single switch.
MiniGame* BuildCalculator(engine::GameObject& station, const OfficeMember& m) {
  auto* game = station.AddComponent<CalculatorGame>();
  engine::GameObject& canvas = StationParts::Child(station, "Labels", {});
  // Under the screens: the result opens over a finished set.
  canvas.AddComponent<ui::Canvas>()->sortingOrder = -1;
  // An empty object that gives the monitor's label a point to follow.
  engine::GameObject& monitor = StationParts::Child(station, Cat("Monitor", m.id), {0, 0.7f, 1.75f});
  game->labelMonitor.Reset(FollowingLabel(canvas, monitor.transform(), "Monitor", Theme::fontHuge, {420, 110}, CalculatorGame::kSum));
  for (size_t i = 0; i < m.pieces.size(); ++i) {
    engine::GameObject& o = StationParts::Shape(station, Cat("Key", m.id, "_", i + 1), m.pieces[i], {1.3f, 0.3f, 1.3f}, PrimitiveType::Box, kKey);
    o.AddComponent<engine::BoxCollider>();
    auto* key = o.AddComponent<CalculatorKey>();
    key->mesh.Reset(o.GetComponent<engine::MeshRenderer>());
    key->normal = kKey;
    // The pressed colour is derived from the normal one, so changing kKey changes both.
    key->click = StationParts::Pressed(kKey);
    // The label's anchor sits 0.2 above the key's centre, just clear of its top face at 0.15.
    engine::GameObject& top = StationParts::Child(station, Cat("KeyTop", m.id, "_", i + 1), m.pieces[i] + Vec3{0, 0.2f, 0});
    key->labelInput.Reset(FollowingLabel(canvas, top.transform(), Cat("Key", i + 1), Theme::fontHuge * 0.8f, {200, 100}, Theme::textDark));
    key->game.Reset(game);
    // The order of `pieces` becomes the order of `input`, and Deal's numbers are handed out by
    // that index.
    game->input.emplace_back(key);
  }
  // Hidden from the start; CalculatorGame::Update switches the canvas on while this member is
  // played.
  canvas.SetActive(false);
  game->canvas.Reset(&canvas);
  return game;
}

MiniGame* BuildBoards(engine::GameObject& station, const OfficeMember& m) {
  auto* game = station.AddComponent<BoardsGame>();
  for (size_t i = 0; i < m.pieces.size(); ++i) {
    engine::GameObject& o = StationParts::Child(station, Cat("Board", m.id, "_", i + 1), m.pieces[i]);
    for (float x : {-0.5f, 0.5f}) StationParts::Shape(o, x < 0 ? "PostLeft" : "PostRight", {x, 0.7f, 0.06f}, {0.1f, 1.4f, 0.1f}, PrimitiveType::Cylinder, kPost);
    StationParts::Shape(o, "Panel", {0, 2.1f, 0}, {1.3f, 1.5f, 0.1f}, PrimitiveType::Box, kBoard);
    auto* collider = o.AddComponent<engine::BoxCollider>();
    // Only the panel takes taps, not the posts. The box is deeper than the panel (0.3 against
    // 0.1), so it also encloses the poster on the front.
    collider->SetSize({1.3f, 1.5f, 0.3f});
    collider->SetCenter({0, 2.1f, 0});
    // The panel's front face is at z -0.05 and the sheet spans -0.08 to -0.06, so the poster
    // stands just clear of it.
    engine::GameObject& poster = StationParts::Child(o, "Poster", {0, 2.1f, -0.07f});
    // Colours repeat from the fifth board on; the 4 must stay equal to the number of entries in
    // kPosters.
    const Color colour = kPosters[i % 4];
    StationParts::Shape(poster, "Sheet", {}, {1.1f, 1.3f, 0.02f}, PrimitiveType::Box, colour);
    StationParts::Shape(poster, "Band", {0, 0.3f, -0.015f}, {0.9f, 0.25f, 0.01f}, PrimitiveType::Box, Theme::textLight);
    StationParts::Shape(poster, "Note", {0, -0.2f, -0.015f}, {0.45f, 0.45f, 0.01f}, PrimitiveType::Sphere, StationParts::Pressed(colour));
    poster.SetActive(false);
    auto* board = o.AddComponent<AdBoard>();
    board->alreadyAdvertise.Reset(&poster);
    board->game.Reset(game);
    game->buttons.emplace_back(board);
  }
  return game;
}

// Furniture is common to all kinds; the builder for the row's kind then adds the playable pieces
// and returns the game. A new OfficeKind needs a case here, or its station gets no game.
MiniGame* BuildStation(engine::GameObject& station, const OfficeMember& m) {
  for (size_t i = 0; i < m.furniture.size(); ++i) {
    const StationBody& b = m.furniture[i];
    StationParts::Shape(station, Cat("Furniture", m.id, "_", i + 1), b.position, b.size, b.shape, b.color);
  }
  switch (m.kind) {
    case OfficeKind::Stamps: return BuildStamps(station, m);
    case OfficeKind::Calculator: return BuildCalculator(station, m);
    case OfficeKind::Boards: return BuildBoards(station, m);
  }
  return nullptr;
}

}  // namespace

void RegisterMiniGameFamily_office(MiniGameFamilies& families) {
  // Static, so the rows outlive this call and the filter, with its error logging, runs once.
  static const std::vector<OfficeMember> playable = PlayableOfficeMembers(OfficeMembers());
  StationParts::Register(families, "office", playable, BuildStation);
}
