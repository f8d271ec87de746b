// The cables family: one station over the member table. The station is an amp on the floor with
// the cables' roots, a plug board in front where the loose plugs lie and travel, a patch panel
// with the sockets, and over it a guitar neck whose strings light up one by one with a note for
// each plug between the neck and the panel.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/StationParts.h"
#include "minigames/cables/Cable.h"
#include "minigames/cables/CableEnd.h"
#include "minigames/cables/CableGame.h"
#include "minigames/cables/CableMember.h"
#include "minigames/cables/CableSocket.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

constexpr Color kAmp = Color::Hex(0x3E3A48);
constexpr Color kGrille = Color::Hex(0x5B5566);
constexpr Color kPanel = Color::Hex(0x455A64);
constexpr Color kSocketRim = Color::Hex(0xCFD8DC);
constexpr Color kSocketHole = Color::Hex(0x1F262B);
constexpr Color kNeck = Color::Hex(0x8D6E63);
constexpr Color kFret = Color::Hex(0xD7CCC8);
constexpr Color kGroove = Color::Hex(0x6D5048);
constexpr Color kString = Color::Hex(0xFFE082);
constexpr Color kNote = Color::Hex(0xEC6F9A);
constexpr Color kPlugTip = Color::Hex(0xB0BEC5);
constexpr float kHandSize = 0.22f;  // the plugs are small: a smaller hand than the pieces'

void BuildAmp(engine::GameObject& station) {
  // Behind the plugs' plane, so the cables hang in front of its face.
  StationParts::Shape(station, "Amp", {0, 0.65f, 1.6f}, {3.9f, 1.3f, 0.8f}, PrimitiveType::Box, kAmp);
  // The amp's front face is at z 1.6 - 0.4 = 1.2. The grille reaches from 1.175 to 1.205, so it
  // stands slightly proud of the face instead of flickering in the same plane.
  StationParts::Shape(station, "Grille", {0, 0.45f, 1.19f}, {3.5f, 0.7f, 0.03f}, PrimitiveType::Box, kGrille);
}

void BuildSocket(engine::GameObject& station, Vec3 at, int number) {
  engine::GameObject& o = StationParts::Child(station, Cat("Socket", number), at);
  // CableEnd::OnTriggerEnter ignores a collider whose object lacks this tag.
  o.SetTag(CableSocket::kTag);
  o.SetLayer(engine::kIgnoreRaycastLayer);  // a press over a socket reaches the plug in front
  auto* volume = o.AddComponent<engine::BoxCollider>();
  volume->SetIsTrigger(true);
  // The depth is what lets a plug reach the socket while staying in its own plane: from z 1.3 the
  // volume spans 0.9 to 1.7, which takes in the plug board at 1.05. At 0.5 wide with sockets 0.6
  // apart, neighbouring volumes leave a gap of 0.1.
  volume->SetSize({0.5f, 0.5f, 0.8f});
  o.AddComponent<CableSocket>();
  // Turning by 90 about x points the cylinder's axis at the player, and the smaller offset of the
  // hole below brings it in front of the rim.
  StationParts::Shape(o, "Rim", {0, 0, 0.08f}, {0.36f, 0.06f, 0.36f}, PrimitiveType::Cylinder, kSocketRim, {90, 0, 0});
  StationParts::Shape(o, "Hole", {0, 0, 0.04f}, {0.2f, 0.04f, 0.2f}, PrimitiveType::Cylinder, kSocketHole, {90, 0, 0});
}

CableEnd* BuildCable(engine::GameObject& station, engine::GameObject& board, const CableMember& m, const CableSpec& spec, int number) {
  // The marker is the plug's sibling, so it stays put while the plug is dragged and can give the
  // resting place back. Local z is 0 because the board already stands at boardZ.
  engine::GameObject& rest = StationParts::Child(board, Cat("CableRest", number), {spec.rest.x, spec.rest.y, 0});
  engine::GameObject& plug = StationParts::Child(board, Cat("Plug", number), {spec.rest.x, spec.rest.y, 0});
  auto* grip = plug.AddComponent<engine::BoxCollider>();
  grip->SetIsTrigger(true);
  grip->SetSize({0.3f, 0.5f, 0.3f});
  StationParts::Shape(plug, "Body", {0, -0.05f, 0}, {0.2f, 0.36f, 0.2f}, PrimitiveType::Cylinder, spec.color);
  StationParts::Shape(plug, "Tip", {0, 0.2f, 0}, {0.08f, 0.14f, 0.08f}, PrimitiveType::Cylinder, kPlugTip);
  auto* end = plug.AddComponent<CableEnd>();
  end->startCable.Reset(&rest.transform());
  end->startPos = plug.transform().position();
  // The hand is built on the station and not under the plug, so it does not travel along by
  // itself; CableEnd::ShowHand places it on each call.
  engine::GameObject& hand = StationParts::AddHand(station, Cat("CableHand", number), spec.rest);
  hand.transform().SetLocalScale({kHandSize, kHandSize, kHandSize});
  // The hand is shown nearer the camera than the plug and must not catch presses meant for it.
  hand.SetLayer(engine::kIgnoreRaycastLayer);
  end->hand.Reset(&hand);

  engine::GameObject& root = StationParts::Child(station, Cat("Cable", number), spec.root);
  StationParts::Shape(root, "Jack", {0, 0, 0.03f}, {0.18f, 0.08f, 0.18f}, PrimitiveType::Cylinder, kSocketHole, {90, 0, 0});
  auto* cable = root.AddComponent<Cable>();
  // No Rigidbody is put on the plug here, so the rope's end goes by the plug's plain position. The
  // end point and the settings have to be set before Cable::Start runs, since it builds the rope
  // from them.
  cable->endPoint.Reset(&plug.transform());
  cable->cableMaterial = spec.color;
  cable->settings = m.rope;
  return end;
}

// Strings and notes are appended in step, index 0 to 5, and CableGame lights them by that index;
// changing the order of the loop changes the order in which they come on.
void BuildGuitar(engine::GameObject& station, CableGame& game, const CableMember& m) {
  StationParts::Shape(station, "Neck", m.neck + Vec3{0, 0, 0.08f}, {m.neckLength, 0.78f, 0.12f}, PrimitiveType::Box, kNeck);
  for (int f = 0; f < 6; ++f) {
    // With a neck 3.9 long the frets run from x -1.6 to 1.6 in steps of 0.64, evenly about the
    // middle.
    const float x = -m.neckLength / 2 + 0.35f + 0.64f * static_cast<float>(f);
    StationParts::Shape(station, Cat("Fret", f + 1), m.neck + Vec3{x, 0, 0.0f}, {0.04f, 0.76f, 0.04f}, PrimitiveType::Box, kFret);
  }
  for (int s = 0; s < 6; ++s) {
    // String 1 is the lowest, 0.3 below the neck's centre, and string 6 the highest, 0.3 above it.
    // The neck is 0.78 tall, which leaves 0.09 beyond each outer string's centre.
    const Vec3 at = m.neck + Vec3{0, -0.3f + 0.12f * static_cast<float>(s), -0.03f};
    StationParts::Shape(station, Cat("Groove", s + 1), at + Vec3{0, 0, 0.02f}, {m.neckLength - 0.1f, 0.02f, 0.02f}, PrimitiveType::Box, kGroove);
    engine::GameObject& string = StationParts::Shape(station, Cat("String", s + 1), at, {m.neckLength - 0.1f, 0.035f, 0.03f}, PrimitiveType::Box, kString);
    // Until its string is switched on, only the groove behind it shows.
    string.SetActive(false);
    game.strings.emplace_back(&string);
    // The notes use the same x steps as the sockets, from -1.5 to 1.5, but light in the order
    // plugs are made, whichever socket was filled.
    engine::GameObject& note = StationParts::Child(station, Cat("Note", s + 1), {-1.5f + 0.6f * static_cast<float>(s), m.neck.y - 0.7f, m.neck.z});
    StationParts::Shape(note, "Head", {}, {0.2f, 0.16f, 0.1f}, PrimitiveType::Sphere, kNote);
    StationParts::Shape(note, "Stem", {0.08f, 0.17f, 0}, {0.035f, 0.34f, 0.035f}, PrimitiveType::Box, kNote);
    note.SetActive(false);
    game.note.emplace_back(&note);
  }
}

MiniGame* BuildStation(engine::GameObject& station, const CableMember& m) {
  auto* game = station.AddComponent<CableGame>();
  // The game keeps a pointer to the row and not a copy, so the row has to outlive the station.
  game->member = &m;
  BuildAmp(station);
  // The panel takes its height from the first socket, so a row needs at least one, and all its
  // sockets should share that height.
  StationParts::Shape(station, "Panel", {0, m.sockets.front().y, 1.5f}, {3.9f, 0.9f, 0.2f}, PrimitiveType::Box, kPanel);
  for (size_t i = 0; i < m.sockets.size(); ++i) BuildSocket(station, m.sockets[i], static_cast<int>(i + 1));
  engine::GameObject& board = StationParts::Child(station, "PlugBoard", {0, 0, m.boardZ});
  for (size_t i = 0; i < m.cables.size(); ++i)
    game->key.emplace_back(BuildCable(station, board, m, m.cables[i], static_cast<int>(i + 1)));
  BuildGuitar(station, *game, m);
  return game;
}

}  // namespace

void RegisterMiniGameFamily_cables(MiniGameFamilies& families) {
  StationParts::Register(families, "cables", CableMembers(), BuildStation);
}
