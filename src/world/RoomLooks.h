#pragma once
// The furniture of each room in each of its looks: a plain start for levels 1-9, a furnished
// room for 10-19 and a deluxe one from 20, and the locked look (a closed shutter with the sign
// post where the unlock sign stands).
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "world/WorldData.h"

// The room's inner frame, in the room's local space (x across, y up, z away from the camera).
struct RoomFrame {
  float width, height, depth;
  float floorY() const { return -height / 2 + 0.15f; }
  float backZ() const { return depth / 2 - 0.12f; }  // face of the back wall
  float frontZ() const { return -depth / 2; }
};

class RoomLooks {
 public:
  // Fills `look` with the room's furniture for tier 0, 1 or 2.
  static void Build(engine::GameObject& look, const RoomLayout& room, const RoomFrame& frame, int tier);
  // Fills `look` with the shutter and the sign post; the post's "SignAnchor" is returned, the
  // point the unlock sign floats at.
  static engine::GameObject* BuildLocked(engine::GameObject& look, const RoomLayout& room, const RoomFrame& frame);
};
