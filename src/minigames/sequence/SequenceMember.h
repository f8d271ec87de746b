#pragma once
// One row per sequence mini-game: its numbered pieces and where they stand, what a press does
// (the piece's look, its sound, an effect, the hand), what runs under the playing, and what the
// member stops or shows once its row is played. Where it goes next is the catalogue's business.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/SFX.h"
#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"
#include "minigames/StationParts.h"
#include "style/Theme.h"

// Exact: any wrong hit starts the row again. Dial: digits are collected freely and checked when
// the dial key is pressed.
enum class SequenceRule { Exact, Dial };
enum class SequenceEffect { None, OverPiece, AtPad };  // OverPiece on the press, AtPad on every entry
enum class SequenceBeat { None, Metronome, Loop };
// What becomes of the beat when the row is played: it keeps going, it stops, or it stops only
// when the set holds `beatStopsWith` (the path that hands over).
enum class SequenceBeatEnd { Keep, Stop, StopWithMember };

struct SequencePieceSpec {
  int32_t key = 0;  // the number the piece enters
  engine::Vec3 position;
  engine::Vec3 size;
  engine::Color color;
  SFX sound = SFX::DEFAULT;  // played on the press
  std::string badge;         // what the number tag over the piece says
  engine::Color tag = Theme::textDark;  // the tag's colour
};

struct SequenceMember {
  int32_t id = 0;
  SequenceRule rule = SequenceRule::Exact;
  const char* pieceName = "";  // object names are pieceName + id + "_" + key, unique in a scene
  engine::PrimitiveType shape = engine::PrimitiveType::Box;
  std::vector<SequencePieceSpec> pieces;
  int32_t rowLength = 7;
  bool pressLook = true;  // the piece takes its pressed look while held
  SequenceEffect effect = SequenceEffect::None;
  float effectScale = 1;
  engine::Vec3 effectOffset;  // OverPiece: local to the piece; AtPad: local to the pad's anchor
  SequenceBeat beat = SequenceBeat::None;
  std::vector<std::string> loops;  // Loop: the resource paths of the loops one is drawn from
  SequenceBeatEnd beatEnd = SequenceBeatEnd::Keep;
  int32_t beatStopsWith = 0;
  // Played: a correct effect at this point of the station (scale 2), when effectAtEnd is set.
  bool effectAtEnd = false;
  engine::Vec3 endEffectPosition{0, 2.5f, 2};
  StationBody body;  // the instrument the pieces sit on
  // The camera's view, relative to the station: it looks past the pieces, so they stand in the
  // lower part of the window, clear of the header and the row.
  engine::Vec3 camPos{0, 8, -8.5f};
  engine::Vec3 camRot{38, 0, 0};
};

// The six members: 2 melody, 11 drum pads, 16 djembes, 19 congas, 25 launch pad, 5 telephone.
const std::vector<SequenceMember>& SequenceMembers();
const SequenceMember* FindSequenceMember(int32_t id);
