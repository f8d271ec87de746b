#pragma once
// One row per wiping mini-game: the surface and its mask, the brush, the bands that turn the
// count of dirty texels into progress and layers, where the correct effect appears, and what
// the member does at its start. Where it goes next is the catalogue's business.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/StationParts.h"

enum class WipingBandKind { Untouched, Progress, Hold, Finished };

// The count is in this band when it is at least `from` (the bands run from the top down).
struct WipingBand {
  int64_t from = 0;
  WipingBandKind kind = WipingBandKind::Hold;
  float progress = 0;
  int32_t layers = 0;
};

struct WipingMember {
  int32_t id = 0;
  // The mask's sides in texels, and the brush's radius in texels.
  int32_t maskWidth = 256, maskHeight = 256;
  float brushRadius = 20;
  std::vector<WipingBand> bands;
  // The surface: a flat box on the station, wiped on its top face.
  engine::Vec3 surfacePosition{0, 0.6f, 0};
  engine::Vec3 surfaceSize{4, 0.2f, 4};
  engine::Color dirty, clean;
  StationBody base;  // what the surface rests on
  // 24: pictures for the record's label, one drawn at random.
  std::vector<engine::Color> pictures;
  // A round surface (the record) is the disc inside the square of its mask: the corners are
  // neither drawn nor counted, nor rubbed.
  bool round = false;
  bool showHand = false;
  bool loopAtStart = false;
  // 4 and 9 sit still while a hand-over's camera move holds the blocker up.
  bool pausesInTransition = false;
  bool effectAtEnd = false;
  engine::Vec3 effectPosition;
  float effectScale = 1;
  engine::Vec3 camPos{0, 6, -5};
  engine::Vec3 camRot{50, 0, 0};

  // The disc's radius in texture coordinates: inside the sixteen sides it is drawn with
  // (0.5 cos(pi/16) is about 0.4904), so every texel it counts can be seen.
  static constexpr float kRoundRadius = 0.49f;

  const WipingBand& BandFor(int64_t count) const;
  // A fully dirty surface must start in the untouched band, or the game would have nothing to
  // wait for and the player nothing to rub.
  bool StartsUntouched() const;
  int64_t texelCount() const { return static_cast<int64_t>(maskWidth) * maskHeight; }
  // Whether the point `uv` (0..1 on each side of the mask) is part of the surface.
  bool Covers(engine::Vec2 uv) const;
  // The centre of texel (x, y) of the mask, in texture coordinates.
  engine::Vec2 TexelCentre(int x, int y) const;
  // The texels the surface counts while it is fully dirty: all of them, or a round one's disc.
  int64_t startCount() const;
};

// The three members: 24 the record, 4 the desk, 9 the screen.
const std::vector<WipingMember>& WipingMembers();
const WipingMember* FindWipingMember(int32_t id);
// The rows whose surfaces start untouched; each other one is logged as an error and left out.
std::vector<WipingMember> PlayableWipingMembers(const std::vector<WipingMember>& rows);
