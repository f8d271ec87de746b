/*
 * Holds the table of wiping surfaces and the rules that read it. The table is built once, on first
 * use, and lookups hand out pointers into it. A count of dirty texels goes through BandFor to
 * become a band, and the same path, fed with startCount, tells whether a row can be played at all.
 * The mask size, roundness and first band of a row therefore have to be changed together.
 */
#include "minigames/wiping/WipingMember.h"

#include "engine/core/Log.h"
#include "minigames/Cat.h"

namespace {

using engine::Color;
using engine::Vec3;
using K = WipingBandKind;

std::vector<WipingMember> Build() {
  std::vector<WipingMember> m(3);

  m[0].id = 24;  // a record, its label a picture drawn at random
  // The first threshold has to lie below the disc's count, not the full square's: the disc covers
  // about 0.754 of 65536 texels, roughly 49400, which is above 40000 and so starts untouched.
  m[0].bands = {{40000, K::Untouched}, {30000, K::Progress, 0.25f, 1}, {20000, K::Progress, 0.5f, 2},
                {14000, K::Progress, 0.75f, 3}, {0, K::Finished}};
  m[0].brushRadius = 22;
  m[0].surfaceSize = {4.2f, 0.12f, 4.2f};
  m[0].dirty = Color::Hex(0x8D7B68);
  m[0].clean = Color::Hex(0x263238);
  m[0].base = {{0, 0.25f, 0}, {5, 0.5f, 5}, Color::Hex(0xB0BEC5)};
  m[0].pictures = {Color::Hex(0xEF5350), Color::Hex(0xFFCA28), Color::Hex(0x42A5F5), Color::Hex(0x66BB6A)};
  m[0].round = true;
  m[0].showHand = true;
  m[0].loopAtStart = true;
  m[0].effectAtEnd = true;
  m[0].effectPosition = {0, 1.2f, 0};
  m[0].effectScale = 1;
  m[0].camPos = {0, 7.5f, -6};
  m[0].camRot = {52, 0, 0};

  m[1].id = 4;  // a dusty desk top
  m[1].bands = {{50480, K::Untouched}, {44480, K::Progress, 0.25f, 1}, {27008, K::Progress, 0.5f, 2},
                {12288, K::Progress, 0.75f, 3}, {200, K::Hold}, {0, K::Finished}};
  m[1].brushRadius = 24;
  m[1].surfaceSize = {5, 0.2f, 3.2f};
  m[1].dirty = Color::Hex(0xA1887F);
  m[1].clean = Color::Hex(0xD7A86E);
  m[1].base = {{0, 0.25f, 0}, {5.4f, 0.5f, 3.6f}, Color::Hex(0x6D4C41)};
  m[1].showHand = true;
  m[1].pausesInTransition = true;
  m[1].camPos = {0, 8, -6.5f};
  m[1].camRot = {52, 0, 0};

  m[2].id = 9;  // a screen, wiped until most of it shines
  m[2].maskWidth = 512;
  m[2].maskHeight = 512;
  // The first threshold equals the full 512 by 512 count, so one clean texel (262143 left) already
  // moves to the 0.25 band. The finished band starts at 160999 dirty texels, when 101145 are
  // clean.
  m[2].bands = {{262144, K::Untouched}, {240000, K::Progress, 0.25f, 1}, {200000, K::Progress, 0.5f, 2},
                {180000, K::Progress, 0.7f, 3}, {161000, K::Hold}, {0, K::Finished}};
  m[2].brushRadius = 44;
  m[2].surfaceSize = {4.8f, 0.12f, 3};
  m[2].dirty = Color::Hex(0x9E9D89);
  m[2].clean = Color::Hex(0x4FC3F7);
  m[2].base = {{0, 0.25f, 0}, {5.3f, 0.5f, 3.5f}, Color::Hex(0x37474F)};
  m[2].pausesInTransition = true;
  m[2].effectAtEnd = true;
  m[2].effectPosition = {0, 2.4f, 0.7f};
  m[2].effectScale = 3;
  m[2].camPos = {0, 8, -6.5f};
  m[2].camRot = {52, 0, 0};
  return m;
}

}  // namespace

// Returns the first band whose threshold the count reaches, so the rows must list thresholds in
// falling order. For the desk, 30000 fails 50480 and 44480 and lands on 27008, progress 0.5. The
// list must not be empty, because the fallback takes its last entry.
const WipingBand& WipingMember::BandFor(int64_t count) const {
  for (const WipingBand& band : bands)
    if (count >= band.from) return band;
  return bands.back();
}

// The empty check has to come first, since BandFor needs at least one band.
bool WipingMember::StartsUntouched() const {
  return !bands.empty() && BandFor(startCount()).kind == WipingBandKind::Untouched;
}

bool WipingMember::Covers(engine::Vec2 uv) const {
  if (!round) return true;
  const float du = uv.x - 0.5f, dv = uv.y - 0.5f;
  return du * du + dv * dv <= kRoundRadius * kRoundRadius;
}

engine::Vec2 WipingMember::TexelCentre(int x, int y) const {
  return {(static_cast<float>(x) + 0.5f) / static_cast<float>(maskWidth),
          (static_cast<float>(y) + 0.5f) / static_cast<float>(maskHeight)};
}

// A round surface is counted by testing each texel centre with Covers, so this total and the
// rubbing test share one edge. The scan runs anew on each call.
int64_t WipingMember::startCount() const {
  if (!round) return texelCount();
  int64_t count = 0;
  for (int y = 0; y < maskHeight; ++y)
    for (int x = 0; x < maskWidth; ++x) count += Covers(TexelCentre(x, y)) ? 1 : 0;
  return count;
}

const std::vector<WipingMember>& WipingMembers() {
  static const std::vector<WipingMember> members = Build();
  return members;
}

// The pointer leads into the static table and stays valid; an unknown id gives null.
const WipingMember* FindWipingMember(int32_t id) {
  for (const WipingMember& m : WipingMembers())
    if (m.id == id) return &m;
  return nullptr;
}

std::vector<WipingMember> PlayableWipingMembers(const std::vector<WipingMember>& rows) {
  std::vector<WipingMember> playable;
  for (const WipingMember& m : rows) {
    if (m.StartsUntouched()) {
      playable.push_back(m);
      continue;
    }
    engine::Log::Error(Cat("wiping mini-game ", m.id, ": a fully dirty surface of ", m.startCount(),
                           " texels does not start untouched; its sets are not offered"));
  }
  return playable;
}
