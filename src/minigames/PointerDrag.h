#pragma once
// How a held piece follows the pointer: at pick-up it keeps the piece's depth on screen and the
// offset between the piece and the point under the pointer at that depth; each move puts it at
// the point under the pointer at the same depth plus that offset. Both placement mechanisms
// (slots and decks) and the cable ends drag this way; what they do with the place is theirs.
#include "engine/core/Math.h"

namespace engine {
class Engine;
class Input;
class Transform;
}  // namespace engine

struct PointerDrag {
  engine::Vec3 screenPoint;
  engine::Vec3 offset;

  // `depthShift` reads the pointer that much deeper than the piece (the drum kit's +2).
  void PickUp(engine::Engine& engine, const engine::Transform& piece, float depthShift = 0);
  // Where the piece goes now, before the member's height and shift.
  engine::Vec3 Follow(engine::Engine& engine, float depthShift = 0) const;

  // The input the UI reads when there is one, as the world pointer does; null with neither.
  static const engine::Input* Pointer(engine::Engine& engine);
  static engine::Vec3 UnderPointer(engine::Engine& engine, float depth);
};
