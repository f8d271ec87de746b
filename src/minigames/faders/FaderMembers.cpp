#include "minigames/faders/FaderMember.h"

namespace {

using engine::Color;
using engine::PrimitiveType;

std::vector<FaderMember> Build() {
  std::vector<FaderMember> m(4);
  // The desks stand upright before the camera, the faders rising up them.
  m[0].id = 1;
  m[0].body = {{0, 1.7f, 0.1f}, {2.8f, 2.0f, 0.2f}, Color::Hex(0x37474F), PrimitiveType::Box};
  m[0].knob = Color::Hex(0xECEFF1);

  m[1].id = 13;
  m[1].kind = FaderBoardKind::Points;
  m[1].travel = FaderTravel::Absolute;
  m[1].body = {{0, 1.7f, 0.1f}, {2.8f, 2.0f, 0.2f}, Color::Hex(0x4E342E), PrimitiveType::Box};
  m[1].knob = Color::Hex(0xFFE0B2);
  m[1].camPos = {0, 2.5f, -6.5f};  // the board low in the view, its sum above it

  m[2].id = 8;  // a headstock seen from the front
  m[2].kind = FaderBoardKind::Pegs;
  m[2].body = {{0, 1.9f, 0.2f}, {1.2f, 2.6f, 0.25f}, Color::Hex(0x8D5A3B), PrimitiveType::Box};
  m[2].knob = Color::Hex(0xE0E0E0);
  m[2].camPos = {0, 1.9f, -6};

  m[3].id = 23;  // two decks seen from above
  m[3].kind = FaderBoardKind::Decks;
  m[3].body = {{0, 0.4f, 0}, {4.4f, 0.8f, 2.4f}, Color::Hex(0x263238), PrimitiveType::Box};
  m[3].knob = Color::Hex(0x212121);
  m[3].camPos = {0, 7.2f, -3.6f};
  m[3].camRot = {62, 0, 0};
  return m;
}

}  // namespace

const std::vector<FaderMember>& FaderMembers() {
  static const std::vector<FaderMember> members = Build();
  return members;
}
