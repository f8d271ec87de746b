/*
 * Holds the table of office rows and filters out those that could not be finished. Build fills the
 * rows once, OfficeMembers shares that one table, and PlayableOfficeMembers copies out the rows
 * that pass Playable.
 */
#include "minigames/office/OfficeMember.h"

#include "engine/core/Log.h"
#include "minigames/Cat.h"

namespace {

using engine::Color;
using engine::Vec3;

constexpr Color kWood = Color::Hex(0xA1887F);

std::vector<OfficeMember> Build() {
  std::vector<OfficeMember> m(3);

  m[0].id = 33;  // papers slide onto the desk from the right and leave stamped to the left
  m[0].kind = OfficeKind::Stamps;
  m[0].furniture = {{{0, 0.6f, 0.4f}, {5.4f, 1.2f, 3.4f}, kWood},
                    {{-2.0f, 1.25f, 0}, {1.3f, 0.1f, 1.8f}, Color::Hex(0x8D6E63)}};
  // Must not fall below paperTarget, which keeps its default of 5 here, or Playable rejects the
  // row.
  m[0].papers = 5;
  // Added to the default paperIn, this puts a waiting paper at y 1.27 and z 0, just above the
  // desk's top at 1.2.
  m[0].trayPosition = {0, 0.9f, 2.1f};
  m[0].camPos = {0, 8.6f, -3.8f};
  m[0].camRot = {64, 0, 0};

  m[1].id = 34;  // the calculator: a monitor and two answer keys
  m[1].kind = OfficeKind::Calculator;
  m[1].furniture = {{{0, 0.3f, 0.4f}, {3.4f, 0.6f, 4.4f}, Color::Hex(0x546E7A)},
                    {{0, 0.63f, 1.75f}, {2.8f, 0.08f, 1.2f}, Color::Hex(0x263238)}};
  // Exactly two, one for each number the calculator deals.
  m[1].pieces = {{-0.8f, 0.72f, -0.1f}, {0.8f, 0.72f, -0.1f}};
  m[1].camPos = {0, 7.0f, -2.6f};
  m[1].camRot = {64, 0, 0};

  m[2].id = 35;  // three boards along the street, each waiting for a poster
  m[2].kind = OfficeKind::Boards;
  m[2].furniture = {{{0, 0.05f, 3.6f}, {5.4f, 0.1f, 1.2f}, Color::Hex(0xBCAAA4)}};
  // One board per position, so each poster here is worth a third of the progress.
  m[2].pieces = {{-1.5f, 0, 3.2f}, {0, 0, 3.2f}, {1.5f, 0, 3.2f}};
  m[2].camPos = {0, 3.6f, -7.4f};
  m[2].camRot = {10, 0, 0};
  return m;
}

}  // namespace

// Each kind checks what its game needs to reach the end: enough papers with both callbacks, a pair
// of keys, or at least one board.
bool OfficeMember::Playable() const {
  switch (kind) {
    case OfficeKind::Stamps: return papers >= paperTarget && approval.callsStamp && approval.callsDone;
    case OfficeKind::Calculator: return pieces.size() == 2;
    case OfficeKind::Boards: return !pieces.empty();
  }
  return false;
}

const std::vector<OfficeMember>& OfficeMembers() {
  static const std::vector<OfficeMember> members = Build();
  return members;
}

// Keeps the order of the rows. A rejected row is logged with its counts, which show what it lacks.
std::vector<OfficeMember> PlayableOfficeMembers(const std::vector<OfficeMember>& rows) {
  std::vector<OfficeMember> playable;
  for (const OfficeMember& m : rows) {
    if (m.Playable()) {
      playable.push_back(m);
      continue;
    }
    engine::Log::Error(Cat("office mini-game ", m.id, " could never finish (", m.papers, " papers for ", m.paperTarget,
                           ", ", m.pieces.size(), " pieces); its sets are not offered"));
  }
  return playable;
}
