/*
 * Builds the table of power-meter members and looks up rows by id. Build fills the rows, with Row
 * laying out evenly spaced pieces, PadGrid the pads and Strings the two strummed members; fields
 * left alone keep the defaults of PowerMember. The table is made on the first call of PowerMembers
 * and is const from then on, so pointers into it stay valid while the program runs.
 */
#include "minigames/power/PowerMember.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

std::vector<PowerPieceSpec> Row(int count, float spacing, float z, Vec3 size, Color color, float y = 0.6f) {
  std::vector<PowerPieceSpec> row;
  // Centres the row on x = 0. Eight pieces 0.75 apart start at -2.625 and end at 2.625.
  const float start = -spacing * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) row.push_back({{start + spacing * static_cast<float>(i), y, z}, size, color});
  return row;
}

std::vector<PowerPieceSpec> PadGrid() {
  std::vector<PowerPieceSpec> pads;
  const Color colors[3] = {Color::Hex(0xFF8A65), Color::Hex(0x8FA8E0), Color::Hex(0x66BB8A)};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      pads.push_back({{-1.3f + 1.3f * static_cast<float>(col), 0.55f, 1.3f - 1.3f * static_cast<float>(row)},
                      {1.1f, 0.25f, 1.1f}, colors[row]});
  return pads;
}

// A neck of `count` strings, strummed across, seen from above.
PowerMember Strings(int32_t id, int count, float spacing, float thickness, PowerSound sound, Vec3 neck, Color wood) {
  PowerMember m;
  m.id = id;
  m.pieceName = "String";
  // Each string is long in z and thin in x, so a sideways stroke crosses them one after another. A
  // thickness of 0.3 makes it 0.12 high.
  m.pieces = Row(count, spacing, 0, {thickness, thickness * 0.4f, 5}, Color::Hex(0xF5F5F5), 0.55f);
  m.gesture = PowerGesture::Strum;
  m.sound = sound;
  m.riff = PowerRiff::Redraw;
  m.bodyPosition = {0, 0.2f, 0};
  m.bodySize = neck;
  m.bodyColor = wood;
  m.camPos = {0, 7.5f, -4.5f};
  m.camRot = {58, 0, 0};
  return m;
}

std::vector<PowerMember> Build() {
  std::vector<PowerMember> m(7);

  m[0].id = 12;  // drum kit with a metronome
  m[0].pieceName = "Drum";
  m[0].shape = PrimitiveType::Cylinder;
  // The undersides are at least 0.65 above the floor (0.9 less half of 0.5), over the 0.2 at which
  // BuildPiece adds a stand, so each drum gets one.
  m[0].pieces = {{{-2.2f, 1.1f, 0.4f}, {1.5f, 0.5f, 1.5f}, Color::Hex(0xE57373)},
                 {{-0.8f, 1.6f, 1.6f}, {1.3f, 0.5f, 1.3f}, Color::Hex(0xF06292)},
                 {{0.8f, 1.6f, 1.6f}, {1.3f, 0.5f, 1.3f}, Color::Hex(0xBA68C8)},
                 {{2.2f, 1.1f, 0.4f}, {1.7f, 0.5f, 1.7f}, Color::Hex(0x64B5F6)},
                 {{0, 0.9f, -0.6f}, {1.6f, 0.5f, 1.6f}, Color::Hex(0xFFB74D)}};
  m[0].sound = PowerSound::Drum;
  // AtAnchor uses the piece's key as an index into the anchors, which fits because keys count from
  // 0 for this sound.
  m[0].effect = PowerEffect::AtAnchor;
  m[0].effectScale = 0.3f;
  m[0].beat = PowerBeat::Metronome;
  m[0].riff = PowerRiff::Drums;
  m[0].bodyPosition = {0, 0.4f, 1.8f};
  m[0].bodySize = {2.4f, 0.8f, 1.6f};
  m[0].bodyColor = Color::Hex(0x8D6E63);
  m[0].bodyShape = PrimitiveType::Cylinder;
  m[0].camPos = {0, 7.5f, -8.5f};
  m[0].camRot = {38, 0, 0};

  m[1].id = 15;  // piano keys
  m[1].pieceName = "Key";
  m[1].pieces = Row(8, 0.75f, 0, {0.68f, 0.3f, 2.6f}, Color::Hex(0xFFFBF4));
  m[1].sound = PowerSound::Piano;
  m[1].riff = PowerRiff::Redraw;
  m[1].bodyPosition = {0, 0.2f, 0.4f};
  m[1].bodySize = {6.6f, 0.4f, 3.8f};
  m[1].bodyColor = Color::Hex(0x3E2723);

  m[2].id = 18;  // djembes: key 1 left, 2 right
  m[2].pieceName = "Djembe";
  m[2].shape = PrimitiveType::Cylinder;
  m[2].pieces = {{{-1.3f, 1.0f, 0}, {1.8f, 2.0f, 1.8f}, Color::Hex(0xD4A373)},
                 {{1.3f, 1.0f, 0}, {1.8f, 2.0f, 1.8f}, Color::Hex(0xC98F65)}};
  // With this sound BuildPiece numbers the pieces from 1 and PlayHitSound gives key 1 the left
  // sound, so the left djembe has to stay first in the list.
  m[2].sound = PowerSound::DjembeSide;
  m[2].effect = PowerEffect::OverPiece;
  m[2].beat = PowerBeat::Loop;
  m[2].camPos = {0, 8, -8.5f};
  m[2].camRot = {38, 0, 0};

  m[3].id = 21;  // congas, each with its own sound
  m[3].pieceName = "Conga";
  m[3].shape = PrimitiveType::Cylinder;
  // Each y is half the piece's height, 1.2 for 2.4 and 1.1 for 2.2, so the congas rest on the
  // floor and get no stand. Change both together.
  m[3].pieces = {{{-1.2f, 1.2f, 0}, {1.5f, 2.4f, 1.5f}, Color::Hex(0xE79B4B), SFX::CONGA_LEFT},
                 {{1.2f, 1.1f, 0}, {1.7f, 2.2f, 1.7f}, Color::Hex(0xD9534F), SFX::CONGA_RIGHT}};
  m[3].sound = PowerSound::PieceClip;
  m[3].effect = PowerEffect::OverPiece;
  m[3].beat = PowerBeat::Loop;
  m[3].camPos = {0, 8.5f, -8.5f};
  m[3].camRot = {38, 0, 0};

  m[4].id = 26;  // launch pad with a metronome
  m[4].pieceName = "Pad";
  m[4].pieces = PadGrid();
  m[4].sound = PowerSound::LaunchPad;
  m[4].beat = PowerBeat::Metronome;
  m[4].riff = PowerRiff::Pads;
  m[4].effectAtEnd = true;
  m[4].bodyPosition = {0, 0.2f, 0};
  m[4].bodySize = {4.4f, 0.4f, 4.4f};
  m[4].bodyColor = Color::Hex(0x424242);
  m[4].camPos = {0, 7, -5};
  m[4].camRot = {50, 0, 0};

  m[5] = Strings(31, 6, 0.55f, 0.3f, PowerSound::Guitar, {4, 0.4f, 5.6f}, Color::Hex(0xE79B4B));
  // Makes the station builder add the hidden canvas and the camera animator that PowerMeterGame
  // switches on when the band follows.
  m[5].bandCanvas = true;
  m[6] = Strings(32, 4, 0.75f, 0.4f, PowerSound::Bass, {3.8f, 0.4f, 5.6f}, Color::Hex(0x4F8FBF));
  return m;
}

}  // namespace

const std::vector<PowerMember>& PowerMembers() {
  static const std::vector<PowerMember> members = Build();
  return members;
}

// An id that is not in the table gives null.
const PowerMember* FindPowerMember(int32_t id) {
  for (const PowerMember& m : PowerMembers())
    if (m.id == id) return &m;
  return nullptr;
}
