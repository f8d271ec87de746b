/*
 * Maps a sound effect value to its resource name by using the value as an index into a fixed
 * table. The order of the table is therefore part of the contract: inserting or moving a name
 * shifts the sounds of the values after it unless the enum changes the same way.
 */
#include "audio/SFX.h"

#include <array>

#include "common/Const.h"

namespace {

// In value order: entry v is the resource name of SFX value v.
constexpr std::array<const char*, Const::TOTAL_SFX> kNames{
    "Accept",
    "Buy",
    "Coin",
    "Decline",
    "Dial_Var1",
    "Dial_Var2",
    "Drum_Bell",
    "Drum_China",
    "Drum_ClosedHH",
    "Drum_CrashLeft",
    "Drum_CrashRight",
    "Drum_FloorTom",
    "Drum_Kick",
    "Drum_MidCrash",
    "Drum_OpenHH",
    "Drum_RackTom",
    "Drum_RackTom1",
    "Drum_Ride",
    "Drum_Snare",
    "Drum_Splash",
    "Kestrune/Guitar Strings/2-A",
    "Kestrune/Guitar Strings/5-B",
    "Kestrune/Guitar Strings/3-D",
    "Kestrune/Guitar Strings/1-E",
    "Kestrune/Guitar Strings/4-G",
    "Kestrune/Guitar Strings/6-E2",
    "LevelUp",
    "Piano_Do",
    "Piano_Re",
    "Piano_Mi",
    "Piano_Fa",
    "Piano_Sol",
    "Piano_La",
    "Piano_Si",
    "Piano_Do-Octave",
    "ThrowTrash",
    "Win",
    "Correct_Answer",
    "Bongo_Left",
    "Bongo_Right",
    "Kestrune/Launch Pad/1-kick",
    "Kestrune/Launch Pad/2-hihat",
    "Kestrune/Launch Pad/3-snare",
    "Kestrune/Launch Pad/4-open hihat",
    "Kestrune/Launch Pad/5-snare pitched",
    "Kestrune/Launch Pad/6-808 E",
    "Kestrune/Launch Pad/7-808 C",
    "Kestrune/Launch Pad/8-stab Am",
    "Kestrune/Launch Pad/9-synth Am",
    "Bass_A",
    "Bass_D",
    "Bass_E",
    "Bass_G",
    "Kestrune/Djembe/1-Djembe Low Left",
    "Kestrune/Djembe/2-Djembe High Right",
    "Kestrune/Conga/1-Conga Low Left",
    "Kestrune/Conga/2-Conga High Right",
    "Stamp",
};

}  // namespace

std::string SBSFX(SFX tag) {
  // The signed type lets the range check below catch negative values before the cast to an
  // unsigned index.
  const auto value = static_cast<int32_t>(tag);
  // Value 2 gives "Coin", while -1 or TOTAL_SFX itself gives an empty string instead of reading
  // outside the table.
  if (value < 0 || value >= Const::TOTAL_SFX) return {};
  return kNames[static_cast<std::size_t>(value)];
}
