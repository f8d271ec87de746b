/*
 * Builds the table of the three rooms once and hands the same one to every caller. The shape
 * helpers make single parts, the object functions combine parts into a look, and Build places
 * furniture and objects in each room. Parts of an object are measured from that object's origin,
 * while furniture and object positions are measured on the station, so an object can be moved
 * without touching its parts.
 */
#include "minigames/rooms/TidyMember.h"

namespace {

using engine::Color;
using engine::PrimitiveType;
using engine::Vec3;

TidyPart Box(Vec3 position, Vec3 size, Color color, Vec3 rotation = {}) {
  return {PrimitiveType::Box, position, size, color, rotation};
}
TidyPart Cylinder(Vec3 position, Vec3 size, Color color, Vec3 rotation = {}) {
  return {PrimitiveType::Cylinder, position, size, color, rotation};
}
// One diameter fills all three sizes, and there is no rotation to give because a sphere of one
// colour looks the same however it is turned.
TidyPart Sphere(Vec3 position, float diameter, Color color) {
  return {PrimitiveType::Sphere, position, {diameter, diameter, diameter}, color, {}};
}

constexpr Color kWood = Color::Hex(0x8D6E63);
constexpr Color kDarkWood = Color::Hex(0x5D4037);
constexpr Color kMetal = Color::Hex(0x9E9E9E);
constexpr Color kBlack = Color::Hex(0x37474F);

// Objects stand on their foot: their origin is where they touch what holds them.
std::vector<TidyPart> Guitar() {
  // A cylinder's height runs along y, so the 90 degree turn about x lays the thin disc against the
  // front. Centred at z -0.14 and 0.03 thick, it starts right at the body's face at -0.125.
  return {Box({0, 0.55f, 0}, {0.9f, 1.1f, 0.25f}, Color::Hex(0xEF8A3C)), Cylinder({0, 0.55f, -0.14f}, {0.3f, 0.03f, 0.3f}, kBlack, {90, 0, 0}),
          Box({0, 1.7f, 0}, {0.18f, 1.3f, 0.12f}, kDarkWood), Box({0, 2.45f, 0}, {0.3f, 0.3f, 0.12f}, kDarkWood)};
}
std::vector<TidyPart> Chair(Color color) {
  std::vector<TidyPart> parts{Box({0, 0.8f, 0}, {1.0f, 0.14f, 1.0f}, color), Box({0, 1.4f, 0.45f}, {1.0f, 1.1f, 0.12f}, color)};
  // One leg per corner. Each is 0.74 tall and centred at 0.37, so it stands on y 0 and ends just
  // inside the seat, whose underside is at 0.8 - 0.07 = 0.73.
  for (float x : {-0.42f, 0.42f})
    for (float z : {-0.42f, 0.42f}) parts.push_back(Box({x, 0.37f, z}, {0.1f, 0.74f, 0.1f}, kDarkWood));
  return parts;
}
std::vector<TidyPart> Amp() {
  // The two front pieces stand out from the body's face at z -0.4; flush with it, the surfaces
  // would coincide and flicker.
  return {Box({0, 0.55f, 0}, {1.4f, 1.1f, 0.8f}, Color::Hex(0x455A64)), Box({0, 0.5f, -0.41f}, {1.1f, 0.75f, 0.02f}, Color::Hex(0x263238)),
          Box({0, 1.0f, -0.41f}, {1.1f, 0.1f, 0.03f}, Color::Hex(0xFFD54F))};
}
// A picture on the wall: hung by its top edge.
std::vector<TidyPart> Frame(Vec3 size, Color frame, Color picture) {
  // The centre lies half the height below the origin, so the top edge is at y 0 and a turn about z
  // swings the picture from the middle of that edge. The inner picture covers 80% of the width and
  // height and sits on the front face.
  return {Box({0, -size.y / 2, 0}, size, frame), Box({0, -size.y / 2, -size.z / 2 - 0.01f}, {size.x * 0.8f, size.y * 0.8f, 0.02f}, picture)};
}
std::vector<TidyPart> Drum() {
  // The head runs from y 0.695 to 0.725, overlapping the shell's top at 0.7 so that no gap shows.
  return {Cylinder({0, 0.35f, 0}, {1.0f, 0.7f, 1.0f}, Color::Hex(0xD9534F)), Cylinder({0, 0.71f, 0}, {0.94f, 0.03f, 0.94f}, Color::Hex(0xFFF3E0))};
}
std::vector<TidyPart> Cushion(Color color) { return {Box({0, 0.45f, 0}, {0.9f, 0.9f, 0.3f}, color)}; }
std::vector<TidyPart> Lamp() {
  // The pole runs from y 0.05 to 1.85, so its ends are hidden in the foot, which reaches 0.08, and
  // in the shade, which begins at 1.725.
  return {Cylinder({0, 0.04f, 0}, {0.6f, 0.08f, 0.6f}, kBlack), Cylinder({0, 0.95f, 0}, {0.08f, 1.8f, 0.08f}, kMetal),
          Cylinder({0, 2.0f, 0}, {0.8f, 0.55f, 0.8f}, Color::Hex(0xFFF1C1))};
}
std::vector<TidyPart> Mug() {
  return {Cylinder({0, 0.2f, 0}, {0.32f, 0.4f, 0.32f}, Color::Hex(0xE57373)), Box({0.2f, 0.2f, 0}, {0.08f, 0.22f, 0.06f}, Color::Hex(0xE57373))};
}
std::vector<TidyPart> Plant() {
  return {Cylinder({0, 0.3f, 0}, {0.6f, 0.6f, 0.6f}, Color::Hex(0xC0704A)), Sphere({0, 0.95f, 0}, 0.95f, Color::Hex(0x66BB6A)),
          Sphere({0.25f, 1.3f, 0.1f}, 0.6f, Color::Hex(0x4CAF50))};
}
std::vector<TidyPart> Monitor() {
  return {Box({0, 0.03f, 0}, {0.5f, 0.06f, 0.35f}, kBlack), Box({0, 0.25f, 0.05f}, {0.1f, 0.4f, 0.06f}, kBlack),
          Box({0, 0.75f, 0}, {1.4f, 0.85f, 0.08f}, kBlack), Box({0, 0.75f, -0.05f}, {1.26f, 0.72f, 0.02f}, Color::Hex(0x64B5F6))};
}
std::vector<TidyPart> Keyboard() {
  return {Box({0, 0.03f, 0}, {1.1f, 0.06f, 0.38f}, Color::Hex(0xECEFF1)), Box({0, 0.065f, 0}, {1.0f, 0.02f, 0.3f}, Color::Hex(0xB0BEC5))};
}
std::vector<TidyPart> OfficeChair() {
  return {Cylinder({0, 0.05f, 0}, {0.9f, 0.1f, 0.9f}, kBlack), Cylinder({0, 0.4f, 0}, {0.12f, 0.6f, 0.12f}, kMetal),
          Box({0, 0.75f, 0}, {1.0f, 0.16f, 1.0f}, Color::Hex(0x5C6BC0)), Box({0, 1.35f, 0.45f}, {1.0f, 1.0f, 0.14f}, Color::Hex(0x5C6BC0))};
}
std::vector<TidyPart> Binder(Color color) { return {Box({0, 0.45f, 0}, {0.26f, 0.9f, 0.75f}, color)}; }

std::vector<TidyMember> Build() {
  std::vector<TidyMember> m(3);

  m[0].id = 28;  // the practice room
  m[0].furniture = {Box({-1.5f, 1.2f, 5.35f}, {2.4f, 2.4f, 0.7f}, kWood), Box({-1.5f, 1.3f, 4.98f}, {2.2f, 0.08f, 0.06f}, kDarkWood),
                    Box({1.6f, 0.05f, 2.6f}, {0.9f, 0.1f, 0.6f}, kBlack), Box({1.6f, 0.35f, 2.75f}, {0.1f, 0.6f, 0.1f}, kBlack)};
  // Entries are positional: name, parts, home position and rotation, then starting position and
  // rotation. The last four share a type, so swapping the pairs would still compile and the object
  // would start at home. The Guitar's home height of 0.1 is the top of the low black box, 0.05 +
  // 0.1 / 2.
  m[0].objects = {
      {"Guitar", Guitar(), {1.6f, 0.1f, 2.6f}, {-8, 0, 0}, {0.5f, 0.13f, 0.6f}, {-90, 25, 0}},
      {"Chair", Chair(Color::Hex(0xA1887F)), {-1.6f, 0, 1.4f}, {0, 20, 0}, {-0.7f, 0.5f, 0.2f}, {0, 60, 90}},
      {"Amp", Amp(), {0.3f, 0, 4.4f}, {0, 0, 0}, {0.2f, 0.4f, 3.1f}, {-90, -15, 0}},
      {"Poster", Frame({1.2f, 1.5f, 0.06f}, Color::Hex(0x3949AB), Color::Hex(0xFFB74D)), {0.3f, 2.75f, 5.76f}, {0, 0, 0},
       {0.5f, 2.6f, 5.76f}, {0, 0, 32}},
      {"Drum", Drum(), {-2.0f, 0, 3.2f}, {0, 0, 0}, {-1.0f, 0.5f, 2.4f}, {90, 30, 0}},
  };

  m[1].id = 29;  // the lounge
  m[1].furniture = {Box({0, 0.35f, 4.7f}, {3.6f, 0.7f, 1.3f}, Color::Hex(0x26A69A)), Box({0, 1.2f, 5.3f}, {3.6f, 1.1f, 0.35f}, Color::Hex(0x00897B)),
                    Box({-1.9f, 0.6f, 4.7f}, {0.3f, 1.2f, 1.3f}, Color::Hex(0x00897B)), Box({1.9f, 0.6f, 4.7f}, {0.3f, 1.2f, 1.3f}, Color::Hex(0x00897B)),
                    Box({0, 0.28f, 2.3f}, {1.9f, 0.56f, 1.0f}, kWood)};
  // Home heights follow the furniture: the seat's top is 0.35 + 0.7 / 2 = 0.7 for Cushion and
  // Pillow, the table's 0.28 + 0.56 / 2 = 0.56 for the Mug. Resizing either box means moving what
  // rests on it.
  m[1].objects = {
      {"Cushion", Cushion(Color::Hex(0xFFD54F)), {-0.9f, 0.7f, 4.95f}, {-12, 8, 0}, {-1.4f, 0.15f, 1.0f}, {90, 0, 25}},
      {"Pillow", Cushion(Color::Hex(0xF48FB1)), {0.9f, 0.7f, 4.95f}, {-12, -8, 0}, {1.5f, 0.15f, 2.6f}, {90, 0, -40}},
      {"Lamp", Lamp(), {2.1f, 0, 3.6f}, {0, 0, 0}, {1.2f, 0.4f, 3.0f}, {0, 30, 88}},
      {"Mug", Mug(), {0.5f, 0.56f, 2.2f}, {0, 0, 0}, {0.9f, 0.17f, 0.9f}, {0, 30, 90}},
      {"Plant", Plant(), {-2.1f, 0, 3.4f}, {0, 0, 0}, {-1.4f, 0.35f, 2.5f}, {0, 0, 70}},
  };

  m[2].id = 30;  // the office
  m[2].furniture = {Box({0, 1.15f, 3.9f}, {3.2f, 0.1f, 1.4f}, kWood), Box({-1.5f, 0.55f, 3.9f}, {0.1f, 1.1f, 1.3f}, kDarkWood),
                    Box({1.5f, 0.55f, 3.9f}, {0.1f, 1.1f, 1.3f}, kDarkWood), Box({2.6f, 0.9f, 5.4f}, {1.0f, 1.8f, 0.8f}, Color::Hex(0x90A4AE))};
  // The desk's top is 1.15 + 0.1 / 2 = 1.2, the home height of Monitor, Keyboard and Binder. The
  // OfficeChair is built with its back towards +z, so its half turn at home puts the back away
  // from the desk.
  m[2].objects = {
      {"Monitor", Monitor(), {0, 1.2f, 4.1f}, {0, 0, 0}, {0.3f, 1.25f, 3.7f}, {-90, 12, 0}},
      {"Keyboard", Keyboard(), {0, 1.2f, 3.45f}, {0, 0, 0}, {-0.9f, 0.02f, 1.5f}, {0, 40, 0}},
      {"OfficeChair", OfficeChair(), {0, 0, 2.4f}, {0, 180, 0}, {1.5f, 0.45f, 1.5f}, {0, 120, 90}},
      {"Binder", Binder(Color::Hex(0x42A5F5)), {-1.1f, 1.2f, 4.0f}, {0, 0, 0}, {-1.3f, 0.13f, 1.0f}, {0, 30, 90}},
      {"Certificate", Frame({1.0f, 0.8f, 0.05f}, Color::Hex(0xFFCA28), Color::Hex(0xFFFDE7)), {-1.0f, 2.75f, 5.77f}, {0, 0, 0},
       {-0.8f, 2.6f, 5.77f}, {0, 0, -35}},
  };
  return m;
}

}  // namespace

const std::vector<TidyMember>& TidyMembers() {
  // Built on the first call and kept until the program ends, so a pointer to a row, such as a
  // game's member, stays valid.
  static const std::vector<TidyMember> members = Build();
  return members;
}
