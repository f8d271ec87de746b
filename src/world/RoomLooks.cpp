/*
 * Furnishes a room by placing props under the look object it is given. Build picks one function by
 * room type, and that function adds or swaps pieces as the tier rises; wall art and a plant shared
 * by the rooms follow. Place turns floor and wall positions into room coordinates, so heights
 * follow the frame while most x and z values are fixed numbers chosen by hand. BuildLocked makes
 * the closed shutter and sign post instead. Nothing here empties the look first, so each call
 * needs a fresh one.
 */
#include "world/RoomLooks.h"

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "world/Props.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;
using props::Palette;

// Where pieces go: on the floor at (x, z), and on the back wall at (x, height above floor).
struct Place {
  // Held by reference, so the frame must outlive the Place; Build creates one just for the length
  // of its call.
  const RoomFrame& f;
  Vec3 Floor(float x, float z) const { return {x, f.floorY(), z}; }
  // Smaller z is nearer the camera, so pieces hang 0.03 in front of the wall's face: at depth 4
  // the face is at 1.88 and the piece at 1.85.
  Vec3 Wall(float x, float up) const { return {x, f.floorY() + up, f.backZ() - 0.03f}; }
  float WallArt() const { return f.height > 4 ? 2.4f : 1.8f; }  // height of pictures
};

// Measures x from the room's width, so these pieces keep their distance from the side edges. At
// width 6 the poster is at -2.1, the plant at 2.5 and the record at 2.0. The neon strip ends up
// 0.4 below the frame's top, since the floor itself is 0.15 above the bottom.
void Decor(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  const float half = at.f.width / 2;
  props::Poster(look, at.Wall(-half + 0.9f, at.WallArt()), 0.7f, 0.95f, Palette::DarkWood(), room.accent);
  if (tier >= 1) props::Plant(look, at.Floor(half - 0.5f, 1.2f), 0.9f);
  if (tier >= 2) {
    props::NeonStrip(look, at.Wall(0, at.f.height - 0.55f), at.f.width * 0.6f, room.accent);
    props::GoldRecord(look, at.Wall(half - 1.0f, at.WallArt()));
  }
}

void Vocal(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  props::MicStand(look, at.Floor(0, 0.3f));
  props::FoamPanels(look, at.Wall(0.3f, 1.9f), tier >= 1 ? 5 : 3, tier >= 1 ? 3 : 2, props::Scaled(room.accent, 0.8f));
  props::Chair(look, at.Floor(1.7f, 0.9f), room.accent);
  if (tier >= 1) {
    props::Rug(look, at.Floor(0, 0.3f), 1.8f, 1.4f, props::Scaled(room.accent, 1.1f));
    props::Speaker(look, at.Floor(-1.3f, 0.9f), 0.9f);
  }
  if (tier >= 2) {
    props::Sofa(look, at.Floor(-1.6f, 1.2f), 1.6f, room.accent);
    props::Lamp(look, at.Floor(2.5f, 1.3f), Palette::Cream());
  }
}

void Guitar(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  props::GuitarAmp(look, at.Floor(-1.3f, 1.0f), tier >= 1 ? 1.25f : 1);
  props::Guitar(look, at.Floor(0.3f, 0.7f), room.accent);
  props::Chair(look, at.Floor(1.6f, 0.9f), Palette::DarkWood());
  if (tier >= 1) {
    props::Guitar(look, at.Floor(0.9f, 1.1f), Color::Hex(0x4F8FBF));
    props::Rug(look, at.Floor(0.2f, 0.5f), 2.0f, 1.3f, Color::Hex(0xD9534F));
  }
  if (tier >= 2) {
    // Shares x and z with the first amp but has its foot 1.0 higher, which stacks the two; move
    // one and the other has to follow.
    props::GuitarAmp(look, Vec3{-1.3f, at.f.floorY() + 1.0f, 1.0f}, 1.25f);
    props::Guitar(look, at.Floor(-0.4f, 1.2f), Palette::Gold());
  }
}

void Piano(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  // The grand piano replaces the upright instead of joining it, as both stand in the middle of the
  // room.
  if (tier == 0) {
    props::UprightPiano(look, at.Floor(0, 1.2f));
  } else {
    props::GrandPiano(look, at.Floor(0.2f, 0.8f));
    props::Rug(look, at.Floor(0.2f, 0.4f), 2.6f, 1.8f, props::Scaled(room.accent, 1.1f));
  }
  if (tier >= 1) props::Lamp(look, at.Floor(-2.2f, 1.2f), Palette::Cream());
  if (tier >= 2) props::Keyboard(look, at.Floor(-1.6f, 0.4f));
}

void Bass(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  props::BassCabinet(look, at.Floor(-1.4f, 1.1f), tier >= 2 ? 4 : 2);
  props::Guitar(look, at.Floor(0.2f, 0.8f), room.accent, true);
  props::Chair(look, at.Floor(1.5f, 0.9f), Palette::Black());
  if (tier >= 1) {
    props::BassCabinet(look, at.Floor(2.2f, 1.2f), 3);
    props::Rug(look, at.Floor(0, 0.5f), 2.0f, 1.3f, Color::Hex(0x3D4E6B));
  }
  if (tier >= 2) props::Guitar(look, at.Floor(0.9f, 1.2f), Color::Hex(0xE26D9B), true);
}

void Drum(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  Vec3 foot = at.Floor(0, 0.8f);
  if (tier >= 2) {
    // The block is placed by its centre, so 0.12 is half its height and its underside meets the
    // floor. The foot is raised by the full 0.24 only afterwards, which puts the drums on top. At
    // depth 4 the riser's back edge reaches z 1.85, just short of the wall at 1.88.
    props::Block(look, "Riser", foot + Vec3{0, 0.12f, 0.1f}, {3.2f, 0.24f, 1.9f}, Palette::DarkWood());
    foot.y += 0.24f;
  }
  props::DrumKit(look, foot, tier >= 1, room.accent);
  if (tier >= 1) {
    props::Rug(look, at.Floor(0, 0.8f), 2.8f, 1.8f, Color::Hex(0x6E4B3A));
    props::Speaker(look, at.Floor(-2.3f, 1.2f), 0.8f);
  }
  if (tier >= 2) props::Speaker(look, at.Floor(2.3f, 1.2f), 0.8f);
}

void Storage(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  props::Shelf(look, at.Floor(-1.6f, 1.3f), 1.8f, 2.0f, Palette::Wood(), room.accent);
  props::Crates(look, at.Floor(1.2f, 1.0f), props::Scaled(room.accent, 1.2f));
  if (tier >= 1) props::Shelf(look, at.Floor(0.5f, 1.45f), 1.4f, 2.4f, Palette::DarkWood(), Color::Hex(0x4F8FBF));
  if (tier >= 2) {
    props::Shelf(look, at.Floor(2.3f, 1.45f), 1.0f, 2.6f, Palette::Metal(), Color::Hex(0xE5786D));
    props::Crates(look, at.Floor(-0.6f, 0.2f), Color::Hex(0x9E7BC4));
  }
}

void Production(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  if (tier == 0) {
    props::Desk(look, at.Floor(0, 1.0f), 2.0f, Palette::Wood());
    // Desk takes no height, so whatever stands on one is put 0.78 above the floor by hand. The
    // other rooms with desks repeat that figure, and a change to the desk's height has to reach
    // them all. The mixing console below uses 1.05 for its monitors.
    props::Monitor(look, Vec3{0, at.f.floorY() + 0.78f, 1.1f}, 0.7f);
  } else {
    props::MixingConsole(look, at.Floor(0, 1.0f), tier >= 2 ? 2.8f : 2.0f);
    props::Monitor(look, Vec3{-0.45f, at.f.floorY() + 1.05f, 1.3f}, 0.6f);
    props::Monitor(look, Vec3{0.45f, at.f.floorY() + 1.05f, 1.3f}, 0.6f);
    props::Speaker(look, at.Floor(-1.8f, 1.2f), 1.0f);
    props::Speaker(look, at.Floor(1.8f, 1.2f), 1.0f);
  }
  props::Chair(look, at.Floor(0.1f, 0.2f), room.accent);
  if (tier >= 2) props::Sofa(look, at.Floor(-2.2f, 0.1f), 1.2f, Color::Hex(0x9E7BC4));
}

void Marketing(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  props::Desk(look, at.Floor(-1.0f, 1.0f), 1.6f, Palette::Cream());
  props::Monitor(look, Vec3{-1.0f, at.f.floorY() + 0.78f, 1.1f}, 0.6f);
  props::Chair(look, at.Floor(-1.0f, 0.3f), room.accent);
  props::Whiteboard(look, at.Wall(1.4f, 2.0f), 1.6f);
  if (tier >= 1) {
    props::Desk(look, at.Floor(1.4f, 0.6f), 1.4f, Palette::Cream());
    props::Monitor(look, Vec3{1.4f, at.f.floorY() + 0.78f, 0.7f}, 0.55f);
    props::Chair(look, at.Floor(1.4f, -0.1f), Color::Hex(0x4F8FBF));
  }
  // The desk spans x -1.8 to -0.2 and its monitor -1.3 to -0.7, so -1.5 is the free space to the
  // monitor's left.
  if (tier >= 2) props::Trophy(look, Vec3{-1.5f, at.f.floorY() + 0.78f, 1.1f});
}

void Hrd(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  props::Desk(look, at.Floor(0, 1.0f), 1.8f, Palette::Wood());
  props::Monitor(look, Vec3{0.3f, at.f.floorY() + 0.78f, 1.1f}, 0.55f);
  // This chair is on the far side of the desk, while the pair added from tier 1 is on the camera's
  // side.
  props::Chair(look, at.Floor(0, 1.6f), room.accent);
  props::Cabinet(look, at.Floor(-2.2f, 1.3f), props::Scaled(room.accent, 1.15f));
  if (tier >= 1) {
    props::Chair(look, at.Floor(-0.5f, 0.2f), Palette::Cream());
    props::Chair(look, at.Floor(0.5f, 0.2f), Palette::Cream());
    props::WaterCooler(look, at.Floor(2.3f, 1.3f));
  }
  if (tier >= 2) props::Sofa(look, at.Floor(-1.9f, 0.1f), 1.3f, room.accent);
}

void Management(GameObject& look, const RoomLayout& room, const Place& at, int tier) {
  props::Desk(look, at.Floor(0.6f, 0.7f), 2.2f, Palette::DarkWood());
  props::Chair(look, at.Floor(0.6f, 1.3f), Palette::Black());
  props::Shelf(look, at.Floor(-2.3f, 1.4f), 1.4f, 1.9f, Palette::DarkWood(), room.accent);
  if (tier >= 1) {
    props::Sofa(look, at.Floor(-0.9f, 0.1f), 1.3f, Color::Hex(0x9E4F5A));
    props::Rug(look, at.Floor(0.4f, 0.5f), 3.0f, 1.6f, Color::Hex(0x9E4F5A));
  }
  if (tier >= 2) {
    props::Trophy(look, Vec3{1.3f, at.f.floorY() + 0.78f, 0.8f});
    // Hung here because Build leaves this room out of Decor, which gives the other rooms their
    // record.
    props::GoldRecord(look, at.Wall(0.2f, 1.85f));
    props::GoldRecord(look, at.Wall(1.1f, 1.85f));
  }
}

}  // namespace

void RoomLooks::Build(GameObject& look, const RoomLayout& room, const RoomFrame& frame, int tier) {
  const Place at{frame};
  switch (room.type) {
    case 1: Vocal(look, room, at, tier); break;
    case 2: Guitar(look, room, at, tier); break;
    case 3: Piano(look, room, at, tier); break;
    case 4: Bass(look, room, at, tier); break;
    case 5: Drum(look, room, at, tier); break;
    case 6: Storage(look, room, at, tier); break;
    case 7: Production(look, room, at, tier); break;
    case 8: Marketing(look, room, at, tier); break;
    case 9: Hrd(look, room, at, tier); break;
    // Takes type 10 and also any value outside 1 to 9.
    default: Management(look, room, at, tier); break;
  }
  if (room.type != 10) Decor(look, room, at, tier);
  else if (tier >= 1) props::Plant(look, at.Floor(frame.width / 2 - 0.5f, 1.2f), 0.8f);
}

GameObject* RoomLooks::BuildLocked(GameObject& look, const RoomLayout& room, const RoomFrame& frame) {
  GameObject* shutter = props::Group(look, "Shutter", {0, 0, frame.frontZ() + 0.15f});
  const float inner = frame.height - 0.3f;
  // The cast drops a partial slat. At height 4.6 the inner height is 4.3, and 4.3 / 0.32 = 13.4
  // gives 13 slats, centred from y -1.84 to 2.0. Each is 0.28 high on a 0.32 step, leaving gaps of
  // 0.04.
  const int slats = static_cast<int>(inner / 0.32f);
  for (int i = 0; i < slats; ++i) {
    const float y = -frame.height / 2 + 0.3f + 0.32f * (static_cast<float>(i) + 0.5f);
    props::Block(*shutter, "Slat", {0, y, 0}, {frame.width - 0.3f, 0.28f, 0.06f},
                 i % 2 ? Color::Hex(0xC9C3CF) : Color::Hex(0xB9B3C2));
  }
  // Hides the uneven strip left above the slats: at height 4.6 they end at 2.14 and the box covers
  // 1.95 to 2.25.
  props::Block(*shutter, "Box", {0, frame.height / 2 - 0.2f, -0.05f}, {frame.width - 0.2f, 0.3f, 0.2f}, Color::Hex(0x9C96A6));
  props::Block(*shutter, "Handle", {0, -frame.height / 2 + 0.45f, -0.06f}, {0.6f, 0.06f, 0.06f}, Palette::Metal());

  // This group starts at the floor, so the heights below count up from there, whereas the
  // shutter's count from the room's centre.
  GameObject* post = props::Group(look, "SignPost", {0, frame.floorY(), frame.frontZ() - 0.25f});
  props::Block(*post, "LegLeft", {-0.45f, 0.5f, 0}, {0.08f, 1.0f, 0.08f}, Palette::DarkWood());
  props::Block(*post, "LegRight", {0.45f, 0.5f, 0}, {0.08f, 1.0f, 0.08f}, Palette::DarkWood());
  props::Block(*post, "Board", {0, 1.2f, 0}, {1.4f, 0.8f, 0.08f}, room.accent);
  // Its back touches the board's front at z -0.04, so it stands 0.01 proud and is not buried.
  // Being 0.14 smaller both ways, it leaves a 0.07 border of the accent colour.
  props::Block(*post, "Face", {0, 1.2f, -0.045f}, {1.26f, 0.66f, 0.01f}, Palette::Cream());
  props::Block(*post, "LockBody", {0, 1.12f, -0.07f}, {0.34f, 0.28f, 0.06f}, Palette::Gold());
  // The quarter turn about x points the cylinder's axis at the camera, showing its round end.
  // Cylinders are 2 tall, so 0.02 makes it 0.04 thick.
  props::Part(*post, "LockShackle", engine::PrimitiveType::Cylinder, {0, 1.33f, -0.07f}, {0.22f, 0.02f, 0.22f},
              Palette::Metal(), {90, 0, 0});
  // An empty group 0.15 above the board's top edge at 1.6. As a child of the post, it moves with
  // it.
  GameObject* anchor = props::Group(*post, "SignAnchor", {0, 1.75f, 0});
  return anchor;
}
