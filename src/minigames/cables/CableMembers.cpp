#include "minigames/cables/CableMember.h"

namespace {

using engine::Color;

CableMember Cables() {
  CableMember m;
  m.boardZ = 1.05f;
  const Color colors[] = {Color::Hex(0xE57373), Color::Hex(0xF4B400), Color::Hex(0x66BB8A),
                          Color::Hex(0x8FA8E0), Color::Hex(0xBA68C8), Color::Hex(0xFF8A65)};
  // Neighbours swap roots, so the cables cross in pairs in front of the amp.
  const float roots[] = {-0.9f, -1.5f, 0.3f, -0.3f, 1.5f, 0.9f};
  for (int i = 0; i < 6; ++i) {
    const float x = -1.5f + 0.6f * static_cast<float>(i);
    m.cables.push_back({{roots[i], 1.0f, 1.15f}, {x, 1.9f, m.boardZ}, colors[i]});
    m.sockets.push_back({x, 3.35f, 1.3f});
  }
  m.rope.cableLength = 2.0f;
  m.rope.totalSegments = 0;
  m.rope.segmentsPerUnit = 5;
  m.rope.cableWidth = 0.07f;
  m.rope.solverIterations = 6;  // six passes keep a long cable from stretching under its plug
  m.stringSounds = {SFX::GUITAR_E, SFX::GUITAR_A, SFX::GUITAR_D, SFX::GUITAR_G, SFX::GUITAR_B, SFX::GUITAR_HIGH_E};
  m.layersAfterPlug = {1, 1, 3, 3, 3};
  m.neck = {0, 4.85f, 1.45f};
  m.neckLength = 3.9f;
  m.camPos = {0, 3.1f, -6.2f};
  m.camRot = {0, 0, 0};
  return m;
}

}  // namespace

const std::vector<CableMember>& CableMembers() {
  static const std::vector<CableMember> rows = {Cables()};
  return rows;
}
