#pragma once
// One row per power-meter mini-game: what its pieces are and where they stand, how a hit is
// made and what it sounds like, where the correct effect appears, what loops under it, and
// what it stops when it is done. Where it goes next is the catalogue's business.
#include <cstdint>
#include <vector>

#include "audio/SFX.h"
#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

enum class PowerGesture { Press, Strum };  // strum: the held pointer leaves a string
enum class PowerSound { Drum, Piano, DjembeSide, PieceClip, LaunchPad, Guitar, Bass };
enum class PowerEffect { None, AtAnchor, OverPiece };
enum class PowerBeat { None, Metronome, Loop };  // what runs under the playing
enum class PowerRiff { Pattern, Drums, Pads, Redraw };  // what Init sets up on the audio manager

struct PowerPieceSpec {
  engine::Vec3 position;  // on the station
  engine::Vec3 size;      // the piece's scale (its collider fills it)
  engine::Color color;
  SFX clip = SFX::DEFAULT;  // played by PieceClip members
};

struct PowerMember {
  int32_t id = 0;
  const char* pieceName = "";
  engine::PrimitiveType shape = engine::PrimitiveType::Box;
  std::vector<PowerPieceSpec> pieces;
  PowerGesture gesture = PowerGesture::Press;
  PowerSound sound = PowerSound::Drum;
  float power = 0.25f;  // added per hit
  PowerEffect effect = PowerEffect::None;
  float effectScale = 1;
  PowerBeat beat = PowerBeat::None;
  PowerRiff riff = PowerRiff::Pattern;
  // Done: a correct effect at this point of the station (scale 2), when effectAtEnd is set.
  bool effectAtEnd = false;
  engine::Vec3 endEffectPosition{0, 2.5f, 2};
  // The instrument the pieces sit on.
  engine::Vec3 bodyPosition, bodySize;
  engine::Color bodyColor;
  engine::PrimitiveType bodyShape = engine::PrimitiveType::Box;
  // The band's way in (31): an extra canvas that is shown when the band follows, and an
  // animator on the set's camera that the band's camera tour plays on.
  bool bandCanvas = false;
  // The camera's view, relative to the station.
  engine::Vec3 camPos{0, 6, -7};
  engine::Vec3 camRot{40, 0, 0};
};

// The seven members: 12 drums, 15 piano, 18 djembes, 21 congas, 26 launch pad, 31 guitar, 32 bass.
const std::vector<PowerMember>& PowerMembers();
const PowerMember* FindPowerMember(int32_t id);
