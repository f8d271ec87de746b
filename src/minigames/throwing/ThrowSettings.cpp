/*
 * Holds the rows the throwing stations are built from. Each table is a static local, built on its
 * first call and constant from then on, so pointers to its rows stay good while the game runs; the
 * station builder keeps such pointers in the controller and in its ball template.
 */
#include "minigames/throwing/ThrowSettings.h"

namespace {

using engine::Color;

ThrowControllerSettings CurvedThrow() {
  ThrowControllerSettings s;
  s.name = "ThrowBall";
  return s;
}

ThrowControllerSettings AlternativeThrow() {
  ThrowControllerSettings s;
  s.name = "ThrowBallController";
  s.rotationSpeed = 2.5f;
  s.setsAngleDirection = true;
  s.spinsChildWhileDragging = true;
  s.spinsDownOnStop = true;
  s.spawnsOnEnable = true;
  return s;
}

ThrowingMember Rubbish() {
  ThrowingMember m;
  m.controller = "ThrowBall";
  m.ballAt = {0, 1.3f, -3.6f};
  m.throwArea = {0, 1.5f, -3.3f};
  // Centred on the area, this spans x from -2.1 to 2.1 and y from 0.2 to 2.8, so the waiting
  // ball's height of 1.3 falls inside it.
  m.throwAreaSize = {4.2f, 2.6f, 0.05f};
  m.target = {0, 1.0f, 2.6f};
  // Three bins across the room, the middle one further back.
  m.bins = {{{-1.45f, 0, 1.4f}, {1.05f, 0.8f, 1.05f}, Color::Hex(0x66BB8A), SFX::CORRECT_ANSWERR},
            {{0, 0, 2.8f}, {1.05f, 0.8f, 1.05f}, Color::Hex(0x8FA8E0), SFX::CORRECT_ANSWERR},
            {{1.45f, 0, 1.4f}, {1.05f, 0.8f, 1.05f}, Color::Hex(0xF4B400), SFX::CORRECT_ANSWERR}};
  // High enough to look into the bins.
  m.camPos = {0, 3.7f, -6.8f};
  m.camRot = {24, 0, 0};
  return m;
}

}  // namespace

const std::vector<ThrowControllerSettings>& ThrowControllers() {
  static const std::vector<ThrowControllerSettings> rows = {CurvedThrow(), AlternativeThrow()};
  return rows;
}

// Compares names exactly and gives null for an unknown one, on which the station builder logs an
// error and builds no game.
const ThrowControllerSettings* FindThrowController(const std::string& name) {
  for (const ThrowControllerSettings& s : ThrowControllers())
    if (s.name == name) return &s;
  return nullptr;
}

const std::vector<FlickSettings>& FlickThrowers() {
  static const std::vector<FlickSettings> rows = {{"MiniGame_6_Trash", 1, 50, false}, {"SwipeScript", 1, 50, true}};
  return rows;
}

const std::vector<ThrowingMember>& ThrowingMembers() {
  static const std::vector<ThrowingMember> rows = {Rubbish()};
  return rows;
}
