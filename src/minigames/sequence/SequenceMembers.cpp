/*
 * Builds the table of sequence mini-games once and hands out its rows by id. Line, Grid and
 * DialPad work out the numbered pieces of the regular layouts, and Build fills one row per member,
 * leaving the struct's defaults wherever it sets nothing. SequenceMembers keeps the finished table
 * for the rest of the program, and FindSequenceMember searches that same table, so the pointers it
 * returns stay valid. A row's index in the vector has no meaning; its id is what identifies it.
 */
#include "minigames/sequence/SequenceMember.h"

#include <string>

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

// `count` pieces side by side, numbered from `first`, each with its sound from `sounds`.
std::vector<SequencePieceSpec> Line(int count, float spacing, Vec3 size, Color color, const std::vector<SFX>& sounds,
                                    int first = 1) {
  // `sounds` is read by position, not by key, and without a bounds check, so it needs at least
  // `count` entries whatever `first` is.
  std::vector<SequencePieceSpec> line;
  // Centres the line on x = 0: eight pieces 0.6 apart start at -0.6 * 7 / 2 = -2.1 and end at 2.1.
  const float start = -spacing * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) {
    const int32_t key = first + i;
    line.push_back({key, {start + spacing * static_cast<float>(i), size.y / 2 + 0.4f, 0}, size, color,
                    sounds[static_cast<size_t>(i)], std::to_string(key)});
  }
  return line;
}

// Pads in rows from the far one to the near one, numbered left to right from 1.
std::vector<SequencePieceSpec> Grid(int columns, int rows, float spacing, Vec3 size, const std::vector<Color>& rowColors,
                                    const std::vector<SFX>& sounds) {
  std::vector<SequencePieceSpec> grid;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < columns; ++col) {
      // In a 4 by 2 grid spaced 1.1, key 6 has index 5, so row 1 and column 1, which puts it at x
      // = -0.55, z = -0.55, while row 0 lies at z = 0.55. The index also picks the sound, so
      // `sounds` needs columns * rows entries and `rowColors` one per row.
      const int index = row * columns + col;
      const Vec3 at{spacing * (static_cast<float>(col) - static_cast<float>(columns - 1) / 2), size.y / 2 + 0.4f,
                    spacing * (static_cast<float>(rows - 1) / 2 - static_cast<float>(row))};
      grid.push_back({index + 1, at, size, rowColors[static_cast<size_t>(row)], sounds[static_cast<size_t>(index)],
                      std::to_string(index + 1)});
    }
  return grid;
}

// The dial pad: 1 2 3 / 4 5 6 / 7 8 9 / _ 0 call, all keys alike.
std::vector<SequencePieceSpec> DialPad(Color color) {
  std::vector<SequencePieceSpec> keys;
  const Vec3 size{0.85f, 0.25f, 0.85f};
  // Columns run from x = -1 to 1 and rows from z = 1.5 down to -1.5. Digit 7 falls in column 0,
  // row 2, so it stands at x = -1, z = -0.5.
  auto at = [&](int col, int row) { return Vec3{1.0f * static_cast<float>(col - 1), 0.55f, 1.5f - 1.0f * static_cast<float>(row)}; };
  for (int digit = 1; digit <= 9; ++digit)
    keys.push_back({digit, at((digit - 1) % 3, (digit - 1) / 3), size, color, SFX::DEFAULT, std::to_string(digit)});
  keys.push_back({0, at(1, 3), size, color, SFX::DEFAULT, "0"});
  // 10 lies outside the digits 0 to 9, so the call key's number cannot be confused with a dialled
  // one.
  keys.push_back({10, at(2, 3), size, color, SFX::DEFAULT, "Call", Theme::primary});
  return keys;
}

std::vector<std::string> HandDrumLoops() { return {"Audio/Loops/HandDrums0", "Audio/Loops/HandDrums1"}; }

std::vector<SequenceMember> Build() {
  // The size is fixed here and the rows are filled by index, so another member needs a larger
  // count as well as its own block.
  std::vector<SequenceMember> m(6);

  m[0].id = 2;  // the melody on eight white keys, do to upper do
  m[0].pieceName = "Key";
  m[0].pieces = Line(8, 0.6f, {0.55f, 0.3f, 2.4f}, Color::Hex(0xFFFBF4),
                     {SFX::PIANO_DO, SFX::PIANO_RE, SFX::PIANO_MI, SFX::PIANO_FA, SFX::PIANO_SOL, SFX::PIANO_LA,
                      SFX::PIANO_SI, SFX::PIANO_DO_OKT});
  m[0].body = {{0, 0.2f, 0.4f}, {5.4f, 0.4f, 3.6f}, Color::Hex(0x3E2723)};

  m[1].id = 11;  // eight drum pads, each with its own sound, over a metronome
  m[1].pieceName = "Pad";
  m[1].pieces = Grid(4, 2, 1.1f, {1.0f, 0.25f, 1.0f}, {Color::Hex(0xE57373), Color::Hex(0x64B5F6)},
                     {SFX::DRUM_SNARE, SFX::DRUM_KICK, SFX::DRUM_CLOSED, SFX::DRUM_OPEN, SFX::DRUM_RACK_TOM,
                      SFX::DRUM_FLOOR_TOM, SFX::DRUM_CRASH_RIGHT, SFX::DRUM_RIDE});
  m[1].pressLook = false;
  m[1].effect = SequenceEffect::AtPad;
  m[1].effectScale = 0.3f;
  m[1].beat = SequenceBeat::Metronome;
  m[1].beatEnd = SequenceBeatEnd::StopWithMember;
  m[1].beatStopsWith = 2;
  m[1].body = {{0, 0.2f, 0}, {4.8f, 0.4f, 2.6f}, Color::Hex(0x455A64)};

  m[2].id = 16;  // two djembes: 1 the left, 2 the right
  m[2].pieceName = "Djembe";
  m[2].shape = PrimitiveType::Cylinder;
  // y is half the height, 1.0 for 2.0, so a cylinder centred there has its foot at y = 0.
  m[2].pieces = {{1, {-1.2f, 1.0f, 0}, {1.7f, 2.0f, 1.7f}, Color::Hex(0xD4A373), SFX::DJEMBE_LEFT, "1"},
                 {2, {1.2f, 1.0f, 0}, {1.7f, 2.0f, 1.7f}, Color::Hex(0xC98F65), SFX::DJEMBE_RIGHT, "2"}};
  m[2].pressLook = false;
  m[2].effect = SequenceEffect::OverPiece;
  m[2].effectOffset = {0, 3, 0};
  m[2].beat = SequenceBeat::Loop;
  m[2].loops = HandDrumLoops();
  m[2].beatEnd = SequenceBeatEnd::Stop;
  m[2].camPos = {0, 7.5f, -7};
  m[2].camRot = {36, 0, 0};

  m[3].id = 19;  // two congas: 1 the left, 2 the right
  m[3].pieceName = "Conga";
  m[3].shape = PrimitiveType::Cylinder;
  // The congas differ in height, so each has its own y to keep the feet level: 1.2 for 2.4 and 1.1
  // for 2.2.
  m[3].pieces = {{1, {-1.15f, 1.2f, 0}, {1.5f, 2.4f, 1.5f}, Color::Hex(0xE79B4B), SFX::CONGA_LEFT, "1"},
                 {2, {1.15f, 1.1f, 0}, {1.7f, 2.2f, 1.7f}, Color::Hex(0xD9534F), SFX::CONGA_RIGHT, "2"}};
  m[3].pressLook = false;
  m[3].effect = SequenceEffect::OverPiece;
  m[3].effectOffset = {0, 3, 0};
  m[3].beat = SequenceBeat::Loop;
  m[3].loops = HandDrumLoops();
  m[3].beatEnd = SequenceBeatEnd::Stop;
  m[3].camPos = {0, 8, -7};
  m[3].camRot = {37, 0, 0};

  m[4].id = 25;  // the launch pad's nine pads over a metronome
  m[4].pieceName = "Pad";
  m[4].pieces = Grid(3, 3, 1.3f, {1.1f, 0.25f, 1.1f},
                     {Color::Hex(0xFF8A65), Color::Hex(0x8FA8E0), Color::Hex(0x66BB8A)},
                     {SFX::LAUNCHPAD_1, SFX::LAUNCHPAD_2, SFX::LAUNCHPAD_3, SFX::LAUNCHPAD_4, SFX::LAUNCHPAD_5,
                      SFX::LAUNCHPAD_6, SFX::LAUNCHPAD_7, SFX::LAUNCHPAD_8, SFX::LAUNCHPAD_9});
  m[4].beat = SequenceBeat::Metronome;
  // endEffectPosition keeps its default, so the effect belongs at 0, 2.5, 2. beatEnd stays at
  // Keep, so this metronome is not stopped by the end of the row.
  m[4].effectAtEnd = true;
  m[4].body = {{0, 0.2f, 0}, {4.3f, 0.4f, 4.3f}, Color::Hex(0x37474F)};

  m[5].id = 5;  // the telephone: eight digits, then the call key
  m[5].rule = SequenceRule::Dial;
  m[5].pieceName = "Phone";
  m[5].pieces = DialPad(Color::Hex(0xFFFBF4));
  m[5].rowLength = 8;
  m[5].body = {{0, 0.2f, 0}, {3.6f, 0.4f, 4.6f}, Color::Hex(0x8FA8E0)};

  return m;
}

}  // namespace

const std::vector<SequenceMember>& SequenceMembers() {
  static const std::vector<SequenceMember> members = Build();
  return members;
}

// Gives null for an id that is not in the table, so callers have to check before using the row.
const SequenceMember* FindSequenceMember(int32_t id) {
  for (const SequenceMember& m : SequenceMembers())
    if (m.id == id) return &m;
  return nullptr;
}
