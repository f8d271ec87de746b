/*
 * Builds the single band row, id 36, and hands it out in two ways: as a shared table made on the
 * first call, or as a filtered copy of rows given by the caller. The camera's tour is worked out
 * from the list of musicians, so moving, adding or reordering a musician changes the stops with no
 * second table to keep in step.
 */
#include "minigames/band/BandMember.h"

#include "engine/core/Log.h"
#include "minigames/Cat.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr Color kDark = Color::Hex(0x37474F);
constexpr Color kMetal = Color::Hex(0xB0BEC5);

std::vector<BandMember> Build() {
  BandMember m;
  m.id = 36;
  m.stage = {{{0, 0.25f, 2.6f}, {5.6f, 0.5f, 3.4f}, Color::Hex(0x8D6E63)}};
  m.musicians = {
      {BandLayer::Drum, "Drummer", "Drums", {-1.9f, 0.5f, 3.6f}, Color::Hex(0xE57373),
       {{{0, 0.45f, -0.8f}, {0.9f, 0.7f, 0.9f}, Color::Hex(0xD9534F), PrimitiveType::Cylinder},
        {{0.6f, 0.9f, -0.5f}, {0.6f, 0.05f, 0.6f}, Color::Hex(0xFFD54F), PrimitiveType::Cylinder}}},
      {BandLayer::Guitar, "Guitarist", "Guitar", {-0.65f, 0.5f, 2.2f}, Color::Hex(0x64B5F6),
       {{{0.1f, 1.1f, -0.3f}, {0.7f, 0.8f, 0.2f}, Color::Hex(0xEF8A3C)}, {{0.5f, 1.45f, -0.3f}, {0.7f, 0.12f, 0.1f}, Color::Hex(0x5D4037)}}},
      {BandLayer::Piano, "Pianist", "Piano", {0.65f, 0.5f, 3.6f}, Color::Hex(0xBA68C8),
       {{{0, 0.95f, -0.7f}, {1.3f, 0.15f, 0.5f}, kDark}, {{0, 0.5f, -0.7f}, {0.1f, 0.8f, 0.1f}, kMetal}}},
      {BandLayer::Vocal, "Singer", "Vocals", {1.9f, 0.5f, 2.2f}, Color::Hex(0x66BB8A),
       {{{0, 0.8f, -0.5f}, {0.06f, 1.6f, 0.06f}, kMetal, PrimitiveType::Cylinder}, {{0, 1.65f, -0.5f}, {0.16f, 0.16f, 0.16f}, kDark, PrimitiveType::Sphere}}},
  };
  // From the overview to each musician in the order the song is built, and back.
  const Vec3 overview = m.camPos, overviewRot = m.camRot;
  // The camera stands 2.2 above and 4.8 in front of the musician: the drummer at (-1.9, 0.5, 3.6)
  // is seen from (-1.9, 2.7, -1.2).
  auto near = [](const BandMusician& b) { return b.position + Vec3{0, 2.2f, -4.8f}; };
  m.tour = {{0, overview, overviewRot, false}};
  // The stops fall at 0.8, 2.2, 3.6 and 5.0 seconds, and the closing overview at 6.4, since t has
  // already moved on once more when the loop ends.
  float t = 0.8f;
  for (const BandMusician& b : m.musicians) {
    m.tour.push_back({t, near(b), {12, 0, 0}, true, b.layer});
    t += 1.4f;
  }
  m.tour.push_back({t, overview, overviewRot, false});
  return {m};
}

}  // namespace

const std::vector<BandMember>& BandMembers() {
  static const std::vector<BandMember> members = Build();
  return members;
}

std::vector<BandMember> PlayableBandMembers(const std::vector<BandMember>& rows) {
  std::vector<BandMember> playable;
  // Rows that pass keep their order; one without musicians is logged and left out, so the result
  // may be empty.
  for (const BandMember& m : rows) {
    if (m.Playable()) playable.push_back(m);
    else engine::Log::Error(Cat("band mini-game ", m.id, " has no musician to listen to; its sets are not offered"));
  }
  return playable;
}
