/*
 * Assembles the building from the world data, top down: the root with its EnviBox, then each room
 * in scene order, then the street around them. While a room is built, its looks, info panel,
 * income label and sign slot are stored in the EnviBox under the room's type minus one, and these
 * all start hidden. Labels, panels and signs are canvas elements that follow a point of their
 * room, so those points must exist before the elements are wired to them.
 */
#include "world/StudioBuilder.h"

#include <algorithm>

#include "economy/MoneyPerSec.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "world/EnviBox.h"
#include "world/FollowWorldPoint.h"
#include "world/MoneyPopup.h"
#include "world/Props.h"
#include "world/RoomInfoPanel.h"
#include "world/RoomLooks.h"
#include "world/ZoomStudio.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Color kFrame = Color::Hex(0xFFF1E0);
constexpr Color kInk = Color::Hex(0x4A3F4F);
constexpr float kWall = 0.18f;
// The unlock sign's board at full size takes this many canvas units of a room's width; wider
// views shrink it so neighbouring signs keep apart.
constexpr float kSignWidthPerRoom = 200;
// The income label's box, and the room width it is sized against: wider views shrink it with
// the room, and its text shrinks to the box, so the labels over neighbouring rooms never meet.
constexpr Vec2 kMoneyLabelSize{240, 60};
// Against the box's width of 240 this leaves 30 units between the labels of two equally wide
// neighbours.
constexpr float kMoneyLabelWidthPerRoom = 270;

// The flag belongs to a single graphic, so a panel's parts each need their own call. Null is
// accepted.
void Quiet(engine::ui::Graphic* g) {
  if (g) g->raycastTarget = false;
}

engine::ui::Canvas* AddCanvas(GameObject& object, int order) {
  auto* canvas = object.AddComponent<engine::ui::Canvas>();
  canvas->sortingOrder = order;
  return canvas;
}

// Returns the component so that callers can also set the width fields that size the element with
// its room; the info panel leaves those at their defaults.
FollowWorldPoint* Follow(GameObject& element, engine::Transform& target, Vec2 offset) {
  auto* follow = element.AddComponent<FollowWorldPoint>();
  follow->target.Reset(&target);
  follow->offset = offset;
  return follow;
}

}  // namespace

std::string StudioBuilder::ObjectName(const RoomLayout& room) {
  std::string name = room.name;
  // std::remove moves the kept characters forward and returns their new end, and erase cuts off
  // the leftover tail. Only the space character is dropped.
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  return name;
}

GameObject* StudioBuilder::BuildEnviBox(engine::Scene& scene, engine::Transform* parent) {
  const WorldData& data = WorldData::Current();
  GameObject* building = scene.CreateObject("EnviBox", parent);
  // The EnviBox has to be there before the rooms, because BuildRoom writes its references into it.
  // Scene order decides the order of the room objects, while the slots in the box go by type, so
  // reordering the scene leaves the slots alone.
  auto* box = building->AddComponent<EnviBox>();
  for (int32_t type : data.sceneOrder) BuildRoom(*building, *box, data.Room(type), data);
  BuildGrounds(*building, data);
  return building;
}

void StudioBuilder::BuildRoom(GameObject& building, EnviBox& box, const RoomLayout& room, const WorldData& data) {
  // Types count from 1, so type 1 uses slot 0. A type of 0 would wrap round to a huge index.
  const size_t id = static_cast<size_t>(room.type - 1);
  const RoomFrame frame{room.size.x, room.size.y, data.roomDepth};
  GameObject* object = building.scene().CreateObject(ObjectName(room), &building.transform());
  object->transform().SetLocalPosition(data.RoomCentre(room.type));
  auto* zoom = object->AddComponent<ZoomStudio>();
  zoom->type = room.type;
  // The collider fills the room's whole frame, so its size does not depend on which look is
  // showing.
  object->AddComponent<engine::BoxCollider>()->SetSize({frame.width, frame.height, frame.depth});

  const char* lookNames[4] = {"Look_1_9", "Look_10_19", "Look_20_30", "Look_Locked"};
  GameObject* signAnchor = nullptr;
  // The loop index serves as tier, child position and studioType index at once, so the names above
  // must keep this order, with the locked look last at Studio::kLocked.
  for (int look = 0; look < 4; ++look) {
    GameObject* g = props::Group(*object, lookNames[look]);
    if (look < 3)
      RoomLooks::Build(*g, room, frame, look);
    else
      signAnchor = RoomLooks::BuildLocked(*g, room, frame);
    box.studio[id].studioType[static_cast<size_t>(look)].Reset(g);
  }
  // Created here to keep its place as the fifth child, but filled only after "Top" exists, since
  // its panel and label follow that point.
  GameObject* income = props::Group(*object, "Income");
  BuildShell(*object, room, frame.depth);
  // The middle of the room's upper front edge: a room 4 high and 3 deep puts it at (0, 2, -1.5).
  GameObject* top = props::Group(*object, "Top", {0, frame.height / 2, frame.frontZ()});
  BuildIncome(*income, box, room, top->transform());

  // The sign's slot lives in the locked look, so it goes when the room opens.
  GameObject* locked = box.studio[id].studioType[Studio::kLocked].Get();
  GameObject* signCanvas = props::Group(*locked, "SignCanvas");
  AddCanvas(*signCanvas, kSignCanvasOrder);
  engine::ui::RectTransform* slot = engine::ui::CreateRect(*signCanvas, "Sign", {}, {240, 130});
  // signAnchor is set by the locked pass of the loop above, so this must come after it.
  FollowWorldPoint* follow = Follow(slot->gameObject(), signAnchor->transform(), {0, 50});
  follow->worldWidth = frame.width;
  follow->canvasWidth = kSignWidthPerRoom;
  box.unlockStudio[id].Reset(&slot->gameObject());

  // The building ships with every look hidden; EnviBox::Init shows the right one.
  for (auto& look : box.studio[id].studioType) look->SetActive(false);
}

// The room's origin is its centre, and the front stays open but for the lintel and sill. The
// furniture relies on the faces made here: the floor's top lies 0.15 above the room's bottom,
// which is RoomFrame::floorY, and the back wall's face lies at depth / 2 - 0.12, which is backZ.
// Change these together.
void StudioBuilder::BuildShell(GameObject& room, const RoomLayout& layout, float depth) {
  GameObject* shell = props::Group(room, "Shell");
  const float w = layout.size.x, h = layout.size.y;
  props::Block(*shell, "Floor", {0, -h / 2 + 0.075f, 0}, {w, 0.15f, depth}, layout.floor);
  // Stands on the floor, touches the back wall's face and spans just the gap between the side
  // walls.
  props::Block(*shell, "Skirting", {0, -h / 2 + 0.22f, depth / 2 - 0.14f}, {w - 2 * kWall, 0.14f, 0.04f}, props::Scaled(layout.wall, 0.8f));
  props::Block(*shell, "BackWall", {0, 0, depth / 2 - kWall / 2 + 0.06f}, {w, h, kWall}, layout.wall);
  props::Block(*shell, "WallLeft", {-w / 2 + kWall / 2, 0, 0}, {kWall, h, depth}, props::Scaled(layout.wall, 0.93f));
  props::Block(*shell, "WallRight", {w / 2 - kWall / 2, 0, 0}, {kWall, h, depth}, props::Scaled(layout.wall, 0.93f));
  props::Block(*shell, "Ceiling", {0, h / 2 - 0.08f, 0}, {w, 0.16f, depth}, kFrame);
  props::Block(*shell, "Lintel", {0, h / 2 - 0.12f, -depth / 2 + 0.06f}, {w + 0.1f, 0.24f, 0.12f}, kFrame);
  props::Block(*shell, "Sill", {0, -h / 2 + 0.02f, -depth / 2 + 0.06f}, {w + 0.1f, 0.12f, 0.16f}, kFrame);
  // Its top is 0.01 below the ceiling's underside, so the two surfaces do not coincide.
  GameObject* light = props::Block(*shell, "CeilingLight", {0, h / 2 - 0.2f, 0.2f}, {w * 0.4f, 0.06f, 0.3f}, Color::Hex(0xFFF8E7));
  props::Glow(*light, Color::Hex(0x8A826E));
}

// Wires two displays to the same point: the info panel, 100 above it, and the floating income
// label, 40 above it. MoneyPerSec reaches the panel's line and bar only through the callbacks set
// here.
void StudioBuilder::BuildIncome(GameObject& income, EnviBox& box, const RoomLayout& room, engine::Transform& top) {
  const size_t id = static_cast<size_t>(room.type - 1);
  auto* money = income.AddComponent<MoneyPerSec>();
  money->type = room.type;
  AddCanvas(income, kWorldCanvasOrder);

  engine::ui::Image* card = engine::ui::CreateImage(income, "Panel", kFrame.WithAlpha(0.95f), {}, {340, 170}, 26);
  Quiet(card);
  GameObject& panel = card->gameObject();
  Follow(panel, top, {0, 100});
  auto* info = panel.AddComponent<RoomInfoPanel>();
  info->type = room.type;
  // Centred at 62 and 46 high, it ends at 85, flush with the top edge of the 170 high card.
  engine::ui::Image* stripe = engine::ui::CreateImage(panel, "Stripe", room.accent, {0, 62}, {340, 46}, 20);
  Quiet(stripe);
  // The name shrinks to fit beside the level, so long names do not run into it.
  auto* title = engine::ui::CreateText(panel, "Title", room.name, 30, {-38, 62}, {228, 44}, Color::White());
  title->bold = true;
  title->wrap = false;
  title->bestFit = true;
  title->maxSize = 30;
  title->minSize = 18;
  // Starts at x = 85, just right of the title's box, which ends at 76.
  auto* level = engine::ui::CreateText(panel, "Level", "Lvl 1", 26, {130, 62}, {90, 40}, Color::White());
  auto* line = engine::ui::CreateText(panel, "Income", "", 32, {0, 8}, {310, 48}, kInk);
  line->bold = true;
  engine::ui::Slider* bar = engine::ui::CreateSlider(panel, "Progress", {0, -50}, {280, 22}, false);
  bar->interactable = false;
  for (engine::ui::Graphic* g : bar->gameObject().GetComponentsInChildren<engine::ui::Graphic>(true)) Quiet(g);
  info->title.Reset(title);
  info->level.Reset(level);
  // Both callbacks hold a Ref and check it on each call, so they do nothing once the element is
  // gone.
  money->income = [text = engine::Ref<engine::ui::Text>(line)](const std::string& s) {
    if (auto* t = text.Get()) t->SetText(s);
  };
  money->incomeSlider = [slider = engine::Ref<engine::ui::Slider>(bar)](float v) {
    if (auto* s = slider.Get()) s->SetValue(v);
  };
  panel.SetActive(false);
  box.panel[id].Reset(&panel);

  auto* label = engine::ui::CreateText(income, "MoneyVFX", "", 38, {}, kMoneyLabelSize, Color::Hex(0x6B4A12));
  label->bold = true;
  label->wrap = false;
  label->bestFit = true;
  label->maxSize = 38;
  label->minSize = 16;
  FollowWorldPoint* follow = Follow(label->gameObject(), top, {0, 40});
  follow->worldWidth = room.size.x;
  follow->canvasWidth = kMoneyLabelWidthPerRoom;
  follow->minScale = 0.3f;
  label->gameObject().AddComponent<MoneyPopup>();
  label->gameObject().SetActive(false);
  box.moneyVFX[id].Reset(&label->gameObject());
}

// Sizes the surroundings from the rooms' outline, so they follow when the layout changes.
void StudioBuilder::BuildGrounds(GameObject& building, const WorldData& data) {
  GameObject* grounds = props::Group(building, "Grounds");
  // Starting from 0 means the outline always includes the origin, even if all rooms lie to one
  // side of it.
  float left = 0, right = 0, bottom = 0, top = 0;
  for (const RoomLayout& room : data.rooms) {
    left = std::min(left, room.focus.x - room.size.x / 2);
    right = std::max(right, room.focus.x + room.size.x / 2);
    bottom = std::min(bottom, room.focus.y - room.size.y / 2);
    top = std::max(top, room.focus.y + room.size.y / 2);
  }
  const float z = WorldData::kCameraZ + data.viewDistance;
  const float width = right - left;
  // The ground pieces overlap in depth, so their tops are stepped to stay distinct: street 0.3,
  // pavement 0.1 and lawn 0.05 below the rooms' bottom, plinth 0.03 above it.
  props::Block(*grounds, "Street", {0, bottom - 0.6f, z - 4}, {width + 60, 0.6f, 30}, Color::Hex(0xA9A2B5));
  props::Block(*grounds, "Pavement", {0, bottom - 0.25f, z - 3.2f}, {width + 40, 0.3f, 3.5f}, Color::Hex(0xE9DCCF));
  props::Block(*grounds, "Lawn", {0, bottom - 0.3f, z + 6}, {width + 60, 0.5f, 16}, Color::Hex(0xA8D5A2));
  props::Block(*grounds, "Plinth", {(left + right) / 2, bottom - 0.12f, z}, {width + 0.8f, 0.3f, data.roomDepth + 0.6f}, kFrame);
  props::Block(*grounds, "Roof", {0, top + 0.15f, z}, {8, 0.3f, data.roomDepth + 0.4f}, Color::Hex(0xE5786D));
  props::Block(*grounds, "RoofSign", {0, top + 0.75f, z - 1.2f}, {3.6f, 0.9f, 0.2f}, Color::Hex(0xFFD36E));
  // The sign's front face is at z - 1.3, so the star sits 0.02 before it; at the same depth the
  // two would flicker. The quarter turn stands the flat disc upright.
  GameObject* star = props::Part(*grounds, "RoofStar", engine::PrimitiveType::Disc, {0, top + 0.75f, z - 1.32f},
                                 {0.6f, 1, 0.6f}, Color::Hex(0xE5786D), {-90, 0, 0});
  props::Glow(*star, Color::Hex(0x5A2A20));
  // Trees stand outside the outline on both sides, the lamps below just inside it.
  for (float x : {left - 2.5f, right + 2.5f, left - 6.0f, right + 6.5f}) {
    GameObject* tree = props::Group(*grounds, "Tree", {x, bottom, z - 1});
    props::Part(*tree, "Trunk", engine::PrimitiveType::Cylinder, {0, 1.0f, 0}, {0.35f, 1.0f, 0.35f}, props::Palette::DarkWood());
    props::Part(*tree, "Crown", engine::PrimitiveType::Sphere, {0, 2.8f, 0}, {2.4f, 2.6f, 2.4f}, props::Palette::Leaf());
    props::Part(*tree, "CrownTop", engine::PrimitiveType::Sphere, {0.3f, 3.9f, 0}, {1.5f, 1.5f, 1.5f}, Color::Hex(0x8FCB8A));
  }
  for (float x : {left + 1.0f, right - 1.0f}) {
    GameObject* lamp = props::Group(*grounds, "StreetLamp", {x, bottom, z - 3.5f});
    props::Part(*lamp, "Pole", engine::PrimitiveType::Cylinder, {0, 1.6f, 0}, {0.12f, 1.6f, 0.12f}, props::Palette::Black());
    GameObject* bulb = props::Part(*lamp, "Bulb", engine::PrimitiveType::Sphere, {0, 3.3f, 0}, {0.45f, 0.45f, 0.45f}, Color::Hex(0xFFF2C4));
    props::Glow(*bulb, Color::Hex(0x9A8A50));
  }
}
