#pragma once
// One row per slot mini-game (3 piano keys, 10 drum kit, 14 mixer sliders, 17 djembes, 20 congas,
// 27 launch pads): the pieces with their slots and sounds, where displaced pieces are put, how a
// held piece travels, what a pick-up and a drop sound like, where the correct effect appears and
// which progress rule the member keeps. What tells the members apart beyond that is a flag here,
// read by the one slot mechanism. Where a member goes next is the catalogue's business.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/SFX.h"
#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"
#include "minigames/StationParts.h"

// Pool: each displaced piece takes a random spot still free. ByPiece: piece i goes to spot i.
enum class SpotRule { Pool, ByPiece };
// Ratio: the share of displaced pieces put back. LeadingRun: how many pieces from the first are
// in place. FirstGap: the lowest piece still out decides.
enum class ProgressRule { Ratio, LeadingRun, FirstGap };
// PieceSound: the piece's own sound. Accept / Correct: the click or the correct chime.
enum class PlacementSound { None, PieceSound, Accept, Correct };

struct SlotPieceSpec {
  engine::Vec3 slot;       // where the piece belongs, on the station
  engine::Vec3 size;       // the piece's own size
  engine::Color color;
  engine::Vec3 slotRotation;  // Euler degrees of the slot (and of a piece in place)
  SFX sound = SFX::DEFAULT;
};

struct SlotSpot {
  engine::Vec3 position;
  engine::Vec3 rotation;  // Euler degrees; taken only by members with takeSpotRotation
};

struct PlacementMember {
  int32_t id = 0;
  const char* pieceName = "";  // objects are pieceName + id + "_" + number, unique in a scene
  const char* slotName = "";
  engine::PrimitiveType shape = engine::PrimitiveType::Box;
  std::vector<SlotPieceSpec> pieces;  // piece number = index + 1
  int32_t mostDisplaced = 0;          // the generator's largest draw
  SpotRule spotRule = SpotRule::Pool;
  std::vector<SlotSpot> spots;
  bool takeSpotRotation = false;  // 10, 20: a displaced piece also takes its spot's rotation
  // The height a held piece travels at: its slot's height plus this, or (10) its own height.
  float heightOverSlot = 0.2f;
  bool ownHeight = false;
  float depthShift = 0;     // 10: the pointer is read this much deeper than the piece
  engine::Vec3 dragShift;   // added to the held piece's place (10: z - 1, 14: x + 1)
  float slotMargin = 0.1f;  // a slot's volume reaches this far past its piece on every side
  float restBelowSlot = 0;  // 17: a djembe stands this far under its slot
  bool followSlotRotation = false;  // 20: a held conga turns as its slot is turned
  bool soundOnContact = false;      // 10: a drum sounds when it meets its own slot
  bool effectOnEveryDrop = false;   // 10: the effect above the kit on every drop, right or wrong
  engine::Vec3 everyDropEffect{0, 5.5f, 4.5f};
  bool onlyHeldSlot = false;    // 3: while a key is held only its own slot shows
  bool triggerPiece = false;    // 10: the drum's collider is a trigger while it moves, solid once dropped
  bool colliderOffInPlace = false;  // 10, 20: a piece in place has no collider at all
  bool preview = false;         // 10, 17, 20: a placement preview shows while the piece is held
  PlacementSound pickSound = PlacementSound::None;
  PlacementSound dropSound = PlacementSound::None;
  bool dropEffect = true;       // the correct effect where a piece snaps in
  bool effectAtHand = false;    // 27: at the hand marker rather than over the piece
  engine::Vec3 effectOffset{0, 1, 0};
  ProgressRule rule = ProgressRule::FirstGap;
  std::vector<std::string> loops;  // 17, 20: the background loops one is drawn from; stopped at the end
  StationBody body;
  // Nearly straight down, so a held piece stays under the pointer wherever it travels.
  engine::Vec3 camPos{0, 10, -1.0f};
  engine::Vec3 camRot{80, 0, 0};

  // A set has enough displacement spots for what its generator can draw.
  bool SpotsSuffice() const;
  int32_t SpotsNeeded() const;
};

// The six members, in id order.
const std::vector<PlacementMember>& PlacementMembers();
const PlacementMember* FindPlacementMember(int32_t id);
