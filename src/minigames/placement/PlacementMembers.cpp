/*
 * Builds the table of slot games, one function per row, each starting from the PlacementMember
 * defaults and setting only what differs. The helpers lay out the displacement spots, and a
 * piece's number is its index plus one, so the order of pieces and spots carries meaning.
 * PlacementMembers assembles the rows once, and registration checks each with SpotsSuffice before
 * offering it.
 */
#include "minigames/placement/PlacementMember.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

// A row of `count` spots at height y and depth z, `spacing` apart, centred on x = 0.
std::vector<SlotSpot> SpotRow(int count, float spacing, float y, float z, Vec3 rotation = {}) {
  std::vector<SlotSpot> row;
  // Half the row's length to the left of zero: 4 spots 1.4 apart start at -2.1 and continue at
  // -0.7, 0.7 and 2.1. A single spot lands on 0.
  const float start = -spacing * static_cast<float>(count - 1) / 2;
  for (int i = 0; i < count; ++i) row.push_back({{start + spacing * static_cast<float>(i), y, z}, rotation});
  return row;
}

// The spots of a come first, so under ByPiece the lowest piece numbers go to that row.
std::vector<SlotSpot> Join(std::vector<SlotSpot> a, const std::vector<SlotSpot>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

PlacementMember Piano() {
  PlacementMember m;
  m.id = 3;
  m.pieceName = "Key";
  m.slotName = "KeyPlace";
  const SFX notes[] = {SFX::PIANO_DO, SFX::PIANO_RE, SFX::PIANO_MI, SFX::PIANO_FA, SFX::PIANO_SOL, SFX::PIANO_LA, SFX::PIANO_SI};
  // Seven keys run from x = -2.1 to 2.1. The 0.7 step against a width of 0.62 leaves a gap of
  // 0.08. The notes array must have an entry for each.
  for (int i = 0; i < 7; ++i)
    m.pieces.push_back({{-2.1f + 0.7f * static_cast<float>(i), 0.55f, 0.8f}, {0.62f, 0.3f, 2.4f}, Color::Hex(0xFFFBF4), {}, notes[i]});
  m.mostDisplaced = 4;
  // Five spots for at most four displaced keys, so one stays empty even at the largest draw.
  m.spots = SpotRow(5, 1.0f, 0.15f, -2.6f);
  m.pickSound = m.dropSound = PlacementSound::PieceSound;
  m.rule = ProgressRule::Ratio;
  m.onlyHeldSlot = true;
  m.body = {{0, 0.2f, 0.9f}, {5.4f, 0.4f, 3.0f}, Color::Hex(0x3E2723)};
  return m;
}

PlacementMember DrumKit() {
  PlacementMember m;
  m.id = 10;
  m.pieceName = "Drum";
  m.slotName = "DrumPlace";
  // Sizes in the rows are full heights. The station builder halves y for cylinders, so the first
  // drum's 1.2 becomes a scale of 0.6.
  m.shape = PrimitiveType::Cylinder;
  m.pieces = {{{0, 0.6f, 0.7f}, {1.4f, 1.2f, 1.4f}, Color::Hex(0xE57373), {}, SFX::DRUM_KICK},
              {{-2.0f, 1.2f, 1.3f}, {0.9f, 0.12f, 0.9f}, Color::Hex(0xF4B400), {}, SFX::DRUM_CLOSED},
              {{-0.75f, 1.5f, 2.5f}, {0.8f, 0.5f, 0.8f}, Color::Hex(0xBA68C8), {}, SFX::DRUM_RACK_TOM},
              {{2.0f, 1.4f, 2.0f}, {1.1f, 0.1f, 1.1f}, Color::Hex(0xFFB74D), {}, SFX::DRUM_RIDE},
              {{-1.5f, 0.9f, -0.1f}, {0.9f, 0.4f, 0.9f}, Color::Hex(0x8FA8E0), {}, SFX::DRUM_SNARE},
              {{0.75f, 1.5f, 2.5f}, {0.8f, 0.5f, 0.8f}, Color::Hex(0xF06292), {}, SFX::DRUM_RACK_TOM},
              {{1.6f, 0.6f, 0.0f}, {1.0f, 1.2f, 1.0f}, Color::Hex(0x66BB8A), {}, SFX::DRUM_RACK_TOM1}};
  m.mostDisplaced = 3;
  // Any drum may be drawn and each has a fixed spot, so all seven need one although at most three
  // are displaced. Drums 1 to 4 use the row at z = -2, drums 5 to 7 the one at -3.2.
  m.spotRule = SpotRule::ByPiece;
  // Each drum has its own spot in front of the kit, knocked over a little.
  m.spots = Join(SpotRow(4, 1.4f, 0.45f, -2.0f, {0, 0, 12}), SpotRow(3, 1.4f, 0.45f, -3.2f, {0, 0, -12}));
  m.takeSpotRotation = true;
  m.ownHeight = true;
  m.depthShift = 2;
  // The shift also stretches each slot's volume. For the first drum, 1.4 deep with a margin of
  // 0.3, it reaches from -2 to 1 in z around the slot.
  m.dragShift = {0, 0, -1};
  m.slotMargin = 0.3f;
  m.soundOnContact = true;
  m.effectOnEveryDrop = true;
  m.triggerPiece = true;
  m.colliderOffInPlace = true;
  m.preview = true;
  m.dropEffect = false;
  m.rule = ProgressRule::LeadingRun;
  m.camPos = {0, 10.5f, -1.0f};
  return m;
}

PlacementMember Mixer() {
  PlacementMember m;
  m.id = 14;
  m.pieceName = "Slider";
  m.slotName = "SliderPlace";
  // Five channels from the far one to the near one; each knob rests at its own mark on the track.
  const float marks[] = {-0.6f, 0.5f, -0.1f, 0.9f, 0.2f};
  const Color knobs[] = {Color::Hex(0xFF8A65), Color::Hex(0x8FA8E0), Color::Hex(0x66BB8A), Color::Hex(0xF4B400),
                         Color::Hex(0xEC6F9A)};
  // One channel per entry of marks and knobs, with z falling from 2.2 to -2.2. The two arrays and
  // the count must change together.
  for (int i = 0; i < 5; ++i)
    m.pieces.push_back({{marks[i], 0.5f, 2.2f - 1.1f * static_cast<float>(i)}, {0.5f, 0.3f, 0.6f}, knobs[i], {}, SFX::DEFAULT});
  m.mostDisplaced = 4;
  m.spots = SpotRow(5, 0.9f, 0.15f, -3.5f);
  // Slot volumes grow towards +x to match: a knob 0.5 wide with the default margin of 0.1 gets a
  // range from -0.35 to 1.35.
  m.dragShift = {1, 0, 0};
  m.pickSound = PlacementSound::Accept;
  m.dropSound = PlacementSound::Correct;
  m.body = {{0, 0.17f, 0}, {4.4f, 0.34f, 5.8f}, Color::Hex(0x455A64)};
  return m;
}

PlacementMember Djembes() {
  PlacementMember m;
  m.id = 17;
  m.pieceName = "Djembe";
  m.slotName = "DjembePlace";
  m.shape = PrimitiveType::Cylinder;
  m.pieces = {{{-1.1f, 2.4f, 1.4f}, {1.4f, 1.6f, 1.4f}, Color::Hex(0xD4A373), {}, SFX::DJEMBE_LEFT},
              {{1.1f, 2.4f, 1.4f}, {1.4f, 1.6f, 1.4f}, Color::Hex(0xC98F65), {}, SFX::DJEMBE_RIGHT}};
  m.mostDisplaced = 2;
  m.spots = SpotRow(3, 1.7f, 0.8f, -2.4f);
  m.heightOverSlot = -1.8f;
  // The resting centre is 2.4 - 1.6 = 0.8, half the drum's height of 1.6, so its base stands at 0.
  // The displacement spots use the same 0.8.
  m.restBelowSlot = 1.6f;
  m.preview = true;
  m.pickSound = m.dropSound = PlacementSound::PieceSound;
  m.loops = {"Audio/Loops/HandDrums0", "Audio/Loops/HandDrums1"};
  return m;
}

PlacementMember Congas() {
  PlacementMember m;
  m.id = 20;
  m.pieceName = "Conga";
  m.slotName = "CongaPlace";
  m.shape = PrimitiveType::Cylinder;
  m.pieces = {{{-0.9f, 1.1f, 1.4f}, {1.1f, 2.2f, 1.1f}, Color::Hex(0xE79B4B), {0, 0, 6}, SFX::CONGA_LEFT},
              {{0.9f, 1.1f, 1.4f}, {1.1f, 2.2f, 1.1f}, Color::Hex(0xD9534F), {0, 0, -6}, SFX::CONGA_RIGHT}};
  m.mostDisplaced = 2;
  // Knocked over, lying on the floor in front.
  m.spots = {{{-1.3f, 0.55f, -2.2f}, {0, 30, 90}}, {{1.3f, 0.55f, -2.4f}, {0, -30, 90}}, {{0, 0.55f, -3.4f}, {0, 90, 90}}};
  m.takeSpotRotation = true;
  m.followSlotRotation = true;
  m.colliderOffInPlace = true;
  m.preview = true;
  m.pickSound = m.dropSound = PlacementSound::PieceSound;
  m.effectOffset = {0, 3, 0};
  m.loops = {"Audio/Loops/HandDrums0", "Audio/Loops/HandDrums1"};
  return m;
}

PlacementMember LaunchPad() {
  PlacementMember m;
  m.id = 27;
  m.pieceName = "Pad";
  m.slotName = "PadPlace";
  const Color rows[] = {Color::Hex(0xFF8A65), Color::Hex(0x8FA8E0), Color::Hex(0x66BB8A)};
  const SFX sounds[] = {SFX::LAUNCHPAD_1, SFX::LAUNCHPAD_2, SFX::LAUNCHPAD_3, SFX::LAUNCHPAD_4, SFX::LAUNCHPAD_5,
                        SFX::LAUNCHPAD_6, SFX::LAUNCHPAD_7, SFX::LAUNCHPAD_8, SFX::LAUNCHPAD_9};
  for (int i = 0; i < 9; ++i) {
    // Pads fill a three by three grid row by row. For i = 5, col is 2 and row is 1, giving x =
    // 1.15 and z = 1.45.
    const float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
    m.pieces.push_back({{-1.15f + 1.15f * col, 0.52f, 2.6f - 1.15f * row}, {0.9f, 0.22f, 0.9f}, rows[i / 3], {}, sounds[i]});
  }
  m.mostDisplaced = 8;
  m.spotRule = SpotRule::ByPiece;
  // 5 + 4 gives the nine spots that ByPiece needs, one for each pad.
  m.spots = Join(SpotRow(5, 1.05f, 0.11f, -1.3f), SpotRow(4, 1.05f, 0.11f, -2.5f));
  m.pickSound = m.dropSound = PlacementSound::PieceSound;
  m.effectAtHand = true;
  m.body = {{0, 0.2f, 1.45f}, {3.9f, 0.4f, 3.9f}, Color::Hex(0x37474F)};
  m.camPos = {0, 10.5f, -0.8f};
  return m;
}

}  // namespace

// With a pool the largest draw is enough, since a piece may take any free spot. With fixed spots
// even the last piece may be drawn, so the piece count decides.
int32_t PlacementMember::SpotsNeeded() const {
  return spotRule == SpotRule::ByPiece ? static_cast<int32_t>(pieces.size()) : mostDisplaced;
}

bool PlacementMember::SpotsSuffice() const { return static_cast<int32_t>(spots.size()) >= SpotsNeeded(); }

const std::vector<PlacementMember>& PlacementMembers() {
  // Built on the first call and kept for the rest of the program. Stations and their builders hold
  // pointers to these rows, so the table must not be rebuilt or resized.
  static const std::vector<PlacementMember> members = {Piano(), DrumKit(), Mixer(), Djembes(), Congas(), LaunchPad()};
  return members;
}

// The pointer leads into the shared table, so the caller must not delete it. An id without a row
// gives null.
const PlacementMember* FindPlacementMember(int32_t id) {
  for (const PlacementMember& m : PlacementMembers())
    if (m.id == id) return &m;
  return nullptr;
}
