/*
 * Builds the studio's furniture and instruments from boxes, cylinders, discs, spheres and
 * capsules. A builder first makes an empty group at the given point, hangs parts on it in the
 * group's own coordinates, and returns the group so the caller can move or turn the whole piece.
 * Block goes through Part, and Part and Group go through Make; nothing is remembered between
 * calls. Standing pieces have y 0 at their foot, wall pieces are centred on their point, and
 * fronts look toward -z. Thin details sit a few thousandths ahead of the surface behind them,
 * since faces in the same plane would flicker.
 */
#include "world/Props.h"

#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace props {

using engine::PrimitiveType;

namespace {

// The new object joins the parent's own scene and hangs under its transform, so positions set on
// it afterwards are local to the parent.
GameObject& Make(GameObject& parent, std::string name) {
  return *parent.scene().CreateObject(std::move(name), &parent.transform());
}

// Cylinders and capsules are two units tall: a height h is a y scale of h / 2.
Vec3 Tall(float diameter, float height) { return {diameter, height / 2, diameter}; }

}  // namespace

// Alpha is kept, so a dimmed colour stays as opaque as its source. Nothing is clamped: a k above 1
// can push a channel past the normal range.
Color Scaled(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

// The group has no renderer and its scale is not touched, so the sizes of the parts under it stay
// in the parent's units.
GameObject* Group(GameObject& parent, std::string name, Vec3 position, float yaw) {
  GameObject& g = Make(parent, std::move(name));
  g.transform().SetLocalPosition(position);
  // Degrees about the vertical axis; a yaw of 0 leaves the rotation the object was created with.
  if (yaw != 0) g.transform().SetLocalEulerAngles({0, yaw, 0});
  return &g;
}

// The size goes straight into the local scale, so anything hung under a part would be stretched
// with it. That is why details are added to the group and not to the part they decorate.
GameObject* Part(GameObject& parent, std::string name, PrimitiveType type, Vec3 centre, Vec3 size, Color color,
                 Vec3 euler) {
  GameObject& p = Make(parent, std::move(name));
  p.transform().SetLocalPosition(centre);
  p.transform().SetLocalScale(size);
  if (!(euler == Vec3{})) p.transform().SetLocalEulerAngles(euler);
  p.AddComponent<engine::MeshRenderer>(type, color);
  return &p;
}

// For a box the size is its real edge lengths, without the halving that Tall does for cylinders. A
// box centred at half its height therefore stands on the group's floor.
GameObject* Block(GameObject& parent, std::string name, Vec3 centre, Vec3 size, Color color, Vec3 euler) {
  return Part(parent, std::move(name), PrimitiveType::Box, centre, size, color, euler);
}

// Works on a single part: a group has no renderer of its own, so passing one changes nothing, and
// its children are not searched.
void Glow(GameObject& part, Color emission) {
  if (auto* r = part.GetComponent<engine::MeshRenderer>()) r->SetEmission(emission);
}

GameObject* MicStand(GameObject& parent, Vec3 foot) {
  GameObject* g = Group(parent, "MicStand", foot);
  Part(*g, "Base", PrimitiveType::Disc, {0, 0.02f, 0}, {0.5f, 1, 0.5f}, Palette::Black());
  Part(*g, "Pole", PrimitiveType::Cylinder, {0, 0.75f, 0}, Tall(0.05f, 1.5f), Palette::Metal());
  // Turned 90 degrees, the 0.4 length runs along z from 0.02 to -0.38, so it crosses the top of
  // the pole at one end and reaches into the microphone at the other.
  Part(*g, "Boom", PrimitiveType::Cylinder, {0, 1.5f, -0.18f}, Tall(0.04f, 0.4f), Palette::Metal(), {90, 0, 0});
  // The y scale is written directly here: 0.1 gives a capsule 0.2 long.
  Part(*g, "Mic", PrimitiveType::Capsule, {0, 1.5f, -0.42f}, {0.12f, 0.1f, 0.12f}, Palette::Black(), {90, 0, 0});
  Part(*g, "Grille", PrimitiveType::Sphere, {0, 1.5f, -0.5f}, {0.14f, 0.14f, 0.14f}, Palette::Metal());
  return g;
}

// The factor s multiplies offsets and sizes alike but not the foot, so the amp grows upward from
// the floor: the cabinet is centred at 0.4 s and is 0.8 s high. The four knobs sit at x -0.27,
// -0.09, 0.09 and 0.27 times s, turned to point out of the panel.
GameObject* GuitarAmp(GameObject& parent, Vec3 foot, float s) {
  GameObject* g = Group(parent, "GuitarAmp", foot);
  Block(*g, "Cabinet", {0, 0.4f * s, 0}, Vec3{0.9f, 0.8f, 0.45f} * s, Palette::Black());
  // The cabinet's front is at z -0.225 s; this plate reaches -0.24 s, so it stands out a little at
  // any scale.
  Block(*g, "Grille", {0, 0.33f * s, -0.23f * s}, Vec3{0.78f, 0.5f, 0.02f} * s, Color::Hex(0x8B6F5A));
  Block(*g, "Panel", {0, 0.72f * s, -0.23f * s}, Vec3{0.8f, 0.1f, 0.02f} * s, Palette::Gold());
  for (int i = 0; i < 4; ++i)
    Part(*g, "Knob", PrimitiveType::Cylinder, {(-0.27f + 0.18f * static_cast<float>(i)) * s, 0.72f * s, -0.25f * s},
         Tall(0.05f * s, 0.04f * s), Palette::Cream(), {90, 0, 0});
  Block(*g, "Handle", {0, 0.83f * s, 0}, Vec3{0.3f, 0.05f, 0.06f} * s, Palette::DarkWood());
  return g;
}

// A bass differs only in its group name and longer neck; body, stand and pickguard are shared.
GameObject* Guitar(GameObject& parent, Vec3 foot, Color body, bool bass) {
  GameObject* g = Group(parent, bass ? "BassGuitar" : "Guitar", foot);
  const float neck = bass ? 0.95f : 0.7f;
  Block(*g, "StandLeft", {-0.12f, 0.2f, 0.05f}, {0.03f, 0.45f, 0.03f}, Palette::Black(), {0, 0, 15});
  Block(*g, "StandRight", {0.12f, 0.2f, 0.05f}, {0.03f, 0.45f, 0.03f}, Palette::Black(), {0, 0, -15});
  Part(*g, "Body", PrimitiveType::Sphere, {0, 0.35f, 0}, {0.46f, 0.5f, 0.12f}, body);
  Part(*g, "Waist", PrimitiveType::Sphere, {0, 0.62f, 0}, {0.36f, 0.36f, 0.11f}, body);
  // A disc lies flat by default; -90 degrees about x turns its face to -z. The body is 0.06 deep
  // on this side, so -0.065 puts the disc just clear of it.
  Part(*g, "Pickguard", PrimitiveType::Disc, {0.06f, 0.4f, -0.065f}, {0.16f, 1, 0.16f}, Palette::Cream(), {-90, 0, 0});
  // The lower end stays at y 0.7, inside the waist, whatever the length. A guitar neck ends at 1.4
  // and a bass neck at 1.65, and the head overlaps that end by 0.03 so no gap shows.
  Block(*g, "Neck", {0, 0.7f + neck / 2, 0}, {0.07f, neck, 0.05f}, Palette::DarkWood());
  Block(*g, "Head", {0, 0.75f + neck, 0}, {0.11f, 0.16f, 0.05f}, Palette::Black());
  return g;
}

GameObject* UprightPiano(GameObject& parent, Vec3 foot) {
  GameObject* g = Group(parent, "UprightPiano", foot);
  Block(*g, "Body", {0, 0.65f, 0.1f}, {1.6f, 1.3f, 0.55f}, Palette::Black());
  Block(*g, "Keybed", {0, 0.72f, -0.3f}, {1.6f, 0.08f, 0.36f}, Palette::Black());
  Block(*g, "WhiteKeys", {0, 0.78f, -0.3f}, {1.46f, 0.04f, 0.3f}, Palette::Cream());
  // Skipping remainders 2 and 6 leaves keys 0, 1, then 3, 4, 5, then 7, 8: the twos and threes of
  // a real keyboard. Key 9 is skipped too, as 9 % 7 is 2.
  for (int i = 0; i < 10; ++i)
    if (i % 7 != 2 && i % 7 != 6)
      Block(*g, "BlackKey", {-0.66f + 0.145f * static_cast<float>(i), 0.81f, -0.24f}, {0.06f, 0.04f, 0.17f},
            Palette::Black());
  Block(*g, "MusicRest", {0, 1.05f, -0.2f}, {0.7f, 0.28f, 0.03f}, Palette::DarkWood(), {-12, 0, 0});
  Block(*g, "Bench", {0, 0.25f, -0.85f}, {0.9f, 0.08f, 0.35f}, Palette::DarkWood());
  Block(*g, "BenchLegs", {0, 0.11f, -0.85f}, {0.8f, 0.22f, 0.25f}, Palette::Black());
  return g;
}

GameObject* GrandPiano(GameObject& parent, Vec3 foot) {
  GameObject* g = Group(parent, "GrandPiano", foot);
  Block(*g, "Body", {0, 0.85f, 0.2f}, {1.5f, 0.35f, 1.8f}, Palette::Black());
  Block(*g, "Tail", {0.25f, 0.85f, 1.05f}, {1.0f, 0.34f, 0.5f}, Palette::Black(), {0, 25, 0});
  // The 35 degree roll lifts the +x edge. The low edge comes to about x -0.49, y 1.03, just above
  // the body's top at 1.025, so moving the centre or changing the angle alone would sink the lid
  // or part it from the body.
  Block(*g, "Lid", {0.1f, 1.45f, 0.35f}, {1.45f, 0.04f, 1.6f}, Color::Hex(0x2C2833), {0, 0, 35});
  Block(*g, "Prop", {0.55f, 1.2f, 0.4f}, {0.03f, 0.7f, 0.03f}, Palette::Metal());
  Block(*g, "WhiteKeys", {0, 0.9f, -0.76f}, {1.4f, 0.05f, 0.28f}, Palette::Cream());
  // Same grouping as on the upright, carried on to twelve positions: nine black keys, the last at
  // x 0.635.
  for (int i = 0; i < 12; ++i)
    if (i % 7 != 2 && i % 7 != 6)
      Block(*g, "BlackKey", {-0.63f + 0.115f * static_cast<float>(i), 0.94f, -0.72f}, {0.05f, 0.04f, 0.16f},
            Palette::Black());
  for (float x : {-0.65f, 0.65f})
    Part(*g, "Leg", PrimitiveType::Cylinder, {x, 0.34f, -0.5f}, Tall(0.1f, 0.68f), Palette::Black());
  Part(*g, "BackLeg", PrimitiveType::Cylinder, {0.2f, 0.34f, 1.0f}, Tall(0.1f, 0.68f), Palette::Black());
  Block(*g, "Bench", {0, 0.3f, -1.35f}, {0.9f, 0.08f, 0.35f}, Palette::Black());
  Block(*g, "BenchLegs", {0, 0.13f, -1.35f}, {0.8f, 0.26f, 0.25f}, Palette::DarkWood());
  return g;
}

// Each speaker adds 0.45 of height, matching the spacing of the cones, and 0.2 is left for the
// margins. Two speakers give a box 1.1 high with cones at 0.32 and 0.77; none gives a bare 0.2 box
// that still carries its head.
GameObject* BassCabinet(GameObject& parent, Vec3 foot, int speakers) {
  GameObject* g = Group(parent, "BassCabinet", foot);
  const float height = 0.45f * static_cast<float>(speakers) + 0.2f;
  Block(*g, "Box", {0, height / 2, 0}, {0.85f, height, 0.55f}, Palette::Black());
  for (int i = 0; i < speakers; ++i) {
    const float y = 0.32f + 0.45f * static_cast<float>(i);
    Part(*g, "Cone", PrimitiveType::Disc, {0, y, -0.28f}, {0.36f, 1, 0.36f}, Color::Hex(0x5A5560), {-90, 0, 0});
    // Layered in steps of 0.005: box front at -0.275, cone at -0.28, cap at -0.285. Equal depths
    // would make them flicker.
    Part(*g, "Cap", PrimitiveType::Disc, {0, y, -0.285f}, {0.12f, 1, 0.12f}, Palette::Metal(), {-90, 0, 0});
  }
  // Half its height is 0.14, so its underside rests exactly on the box for any speaker count.
  Block(*g, "Head", {0, height + 0.14f, 0}, {0.85f, 0.28f, 0.5f}, Color::Hex(0x4A4550));
  Block(*g, "HeadPanel", {0, height + 0.14f, -0.26f}, {0.78f, 0.12f, 0.02f}, Palette::Metal());
  return g;
}

namespace {

// The drum gets a group of its own so that one tilt turns shell and head together; the head is
// placed along the drum's own axis and stays on the shell at any angle. At 96 % of the diameter it
// leaves a thin rim of shell visible.
void Drum(GameObject& g, std::string name, Vec3 centre, float diameter, float depth, Color shell, Vec3 euler = {}) {
  GameObject* drum = Group(g, name, centre);
  drum->transform().SetLocalEulerAngles(euler);
  Part(*drum, "Shell", PrimitiveType::Cylinder, {}, Tall(diameter, depth), shell);
  Part(*drum, "Head", PrimitiveType::Disc, {0, depth / 2 + 0.005f, 0}, {diameter * 0.96f, 1, diameter * 0.96f}, Palette::Cream());
}

// Both parts go straight into the kit, without a group, so only the disc tilts and the stand
// remains upright. The foot is on the kit's floor and the height is that of the disc.
void Cymbal(GameObject& g, std::string name, Vec3 foot, float height, float diameter) {
  Part(g, name + "Stand", PrimitiveType::Cylinder, foot + Vec3{0, height / 2, 0}, Tall(0.03f, height), Palette::Metal());
  Part(g, name, PrimitiveType::Disc, foot + Vec3{0, height, 0}, {diameter, 1, diameter}, Palette::Gold(), {-10, 0, 0});
}

}  // namespace

GameObject* DrumKit(GameObject& parent, Vec3 foot, bool big, Color shell) {
  GameObject* g = Group(parent, "DrumKit", foot);
  // Laid on its side, the drum runs along z from -0.225 to 0.225, and its 0.8 diameter centred at
  // 0.4 touches the floor. The head at -0.235 and the logo at -0.24 follow from that front face.
  Part(*g, "Kick", PrimitiveType::Cylinder, {0, 0.4f, 0}, Tall(0.8f, 0.45f), shell, {90, 0, 0});
  Part(*g, "KickHead", PrimitiveType::Disc, {0, 0.4f, -0.235f}, {0.74f, 1, 0.74f}, Palette::Cream(), {-90, 0, 0});
  Part(*g, "KickLogo", PrimitiveType::Disc, {0, 0.4f, -0.24f}, {0.3f, 1, 0.3f}, shell, {-90, 0, 0});
  Drum(*g, "Snare", {-0.55f, 0.62f, -0.15f}, 0.42f, 0.16f, Palette::Metal());
  Part(*g, "SnareStand", PrimitiveType::Cylinder, {-0.55f, 0.27f, -0.15f}, Tall(0.03f, 0.55f), Palette::Metal());
  Drum(*g, "TomHigh", {-0.2f, 0.85f, 0.05f}, 0.3f, 0.22f, shell, {-15, 0, 0});
  Drum(*g, "TomLow", {0.2f, 0.85f, 0.05f}, 0.34f, 0.24f, shell, {-15, 0, 0});
  Drum(*g, "FloorTom", {0.6f, 0.42f, -0.05f}, 0.44f, 0.4f, shell);
  Cymbal(*g, "HiHat", {-0.9f, 0, 0.05f}, 0.85f, 0.38f);
  Cymbal(*g, "Crash", {0.7f, 0, 0.35f}, 1.25f, 0.5f);
  // The seat is on the +z side, behind the kick, so the drummer faces -z like the front of the
  // kit.
  Part(*g, "Throne", PrimitiveType::Cylinder, {0, 0.45f, 0.55f}, Tall(0.35f, 0.08f), Palette::Black());
  Part(*g, "ThroneLeg", PrimitiveType::Cylinder, {0, 0.22f, 0.55f}, Tall(0.04f, 0.44f), Palette::Metal());
  // The large kit only adds pieces; the basic ones keep their places, so moving one of them must
  // leave room for these as well.
  if (big) {
    Drum(*g, "TomThird", {0.0f, 1.0f, 0.2f}, 0.28f, 0.2f, shell, {-15, 0, 0});
    Cymbal(*g, "Ride", {-0.45f, 0, 0.4f}, 1.15f, 0.55f);
    Cymbal(*g, "China", {1.0f, 0, 0.1f}, 1.05f, 0.42f);
    Drum(*g, "FloorTom2", {0.95f, 0.4f, -0.25f}, 0.4f, 0.36f, shell);
  }
  return g;
}

GameObject* Keyboard(GameObject& parent, Vec3 foot) {
  GameObject* g = Group(parent, "Keyboard", foot);
  // The two legs lean apart: their lower ends are near x -0.1 and 0.1, their upper ends near -0.5
  // and 0.5.
  Block(*g, "StandA", {-0.3f, 0.38f, 0}, {0.04f, 0.8f, 0.04f}, Palette::Metal(), {0, 0, 30});
  Block(*g, "StandB", {0.3f, 0.38f, 0}, {0.04f, 0.8f, 0.04f}, Palette::Metal(), {0, 0, -30});
  Block(*g, "Body", {0, 0.8f, 0}, {1.2f, 0.08f, 0.32f}, Palette::Black());
  Block(*g, "Keys", {0, 0.85f, -0.04f}, {1.1f, 0.03f, 0.2f}, Palette::Cream());
  return g;
}

// The height is that of the stand, not of the whole: the box starts where the stand ends and adds
// 0.44, so a height of 1 gives a speaker 1.44 tall.
GameObject* Speaker(GameObject& parent, Vec3 foot, float height) {
  GameObject* g = Group(parent, "Speaker", foot);
  Part(*g, "Stand", PrimitiveType::Cylinder, {0, height / 2, 0}, Tall(0.05f, height), Palette::Metal());
  Block(*g, "Box", {0, height + 0.22f, 0}, {0.3f, 0.44f, 0.3f}, Palette::Black());
  Part(*g, "Woofer", PrimitiveType::Disc, {0, height + 0.15f, -0.155f}, {0.2f, 1, 0.2f}, Palette::Metal(), {-90, 0, 0});
  Part(*g, "Tweeter", PrimitiveType::Disc, {0, height + 0.35f, -0.155f}, {0.08f, 1, 0.08f}, Palette::Metal(), {-90, 0, 0});
  return g;
}

// Only the width varies. The working surface is at y 0.78, the foot height for anything to be
// placed on the desk.
GameObject* Desk(GameObject& parent, Vec3 foot, float width, Color top) {
  GameObject* g = Group(parent, "Desk", foot);
  Block(*g, "Top", {0, 0.75f, 0}, {width, 0.06f, 0.7f}, top);
  Block(*g, "SideLeft", {-width / 2 + 0.05f, 0.36f, 0}, {0.06f, 0.72f, 0.62f}, Palette::DarkWood());
  Block(*g, "SideRight", {width / 2 - 0.05f, 0.36f, 0}, {0.06f, 0.72f, 0.62f}, Palette::DarkWood());
  // Its ends fall on the middle of each side panel, whose centres are also width - 0.1 apart, so
  // no gap opens at any width. The width must stay above 0.1.
  Block(*g, "Modesty", {0, 0.45f, 0.3f}, {width - 0.1f, 0.4f, 0.03f}, Palette::DarkWood());
  return g;
}

// The frame's centre is fixed at 0.32 while its height is 0.6 of the width. A width of 0.6 spans y
// 0.14 to 0.5; beyond about 1.06 the frame would reach below the foot.
GameObject* Monitor(GameObject& parent, Vec3 foot, float width) {
  GameObject* g = Group(parent, "Monitor", foot);
  Block(*g, "Foot", {0, 0.01f, 0.05f}, {0.22f, 0.02f, 0.16f}, Palette::Black());
  Block(*g, "Neck", {0, 0.12f, 0.08f}, {0.04f, 0.22f, 0.03f}, Palette::Black());
  Block(*g, "Frame", {0, 0.32f, 0.05f}, {width, width * 0.6f, 0.04f}, Palette::Black());
  GameObject* screen = Block(*g, "Screen", {0, 0.32f, 0.025f}, {width * 0.92f, width * 0.52f, 0.01f}, Palette::Screen());
  Glow(*screen, Color::Hex(0x2F5F7F));
  return g;
}

GameObject* MixingConsole(GameObject& parent, Vec3 foot, float width) {
  GameObject* g = Group(parent, "MixingConsole", foot);
  // The tilt lowers the -z edge, toward the operator, which is why the knobs further back are set
  // higher than the faders.
  Block(*g, "Deck", {0, 0.86f, -0.05f}, {width, 0.12f, 0.6f}, Color::Hex(0x4A4550), {-12, 0, 0});
  // The cast drops the remainder: a width of 1.5 gives 12.5, so 12 channels, at x -0.67 to 0.65. A
  // width under 0.12 gives none.
  const int channels = static_cast<int>(width / 0.12f);
  for (int i = 0; i < channels; ++i) {
    const float x = -width / 2 + 0.08f + 0.12f * static_cast<float>(i);
    Block(*g, "Fader", {x, 0.93f, -0.2f}, {0.04f, 0.03f, 0.08f}, Palette::Cream());
    Part(*g, "Knob", PrimitiveType::Cylinder, {x, 0.96f, 0.05f}, Tall(0.05f, 0.04f),
         i % 3 == 0 ? Color::Hex(0xE5786D) : Palette::Metal());
  }
  GameObject* meter = Block(*g, "Meters", {0, 1.02f, 0.22f}, {width * 0.5f, 0.1f, 0.04f}, Color::Hex(0x9BE38B));
  Glow(*meter, Color::Hex(0x3E7A34));
  return g;
}

// The backrest is at +z, so the sitter faces -z; turn the returned group for another direction.
GameObject* Chair(GameObject& parent, Vec3 foot, Color seat) {
  GameObject* g = Group(parent, "Chair", foot);
  Part(*g, "Base", PrimitiveType::Disc, {0, 0.03f, 0}, {0.45f, 1, 0.45f}, Palette::Black());
  Part(*g, "Post", PrimitiveType::Cylinder, {0, 0.25f, 0}, Tall(0.05f, 0.45f), Palette::Metal());
  Block(*g, "Seat", {0, 0.48f, 0}, {0.45f, 0.08f, 0.42f}, seat);
  Block(*g, "Back", {0, 0.78f, 0.2f}, {0.42f, 0.5f, 0.06f}, seat);
  return g;
}

GameObject* Sofa(GameObject& parent, Vec3 foot, float width, Color cloth) {
  GameObject* g = Group(parent, "Sofa", foot);
  Block(*g, "Base", {0, 0.22f, 0}, {width, 0.3f, 0.75f}, cloth);
  Block(*g, "Back", {0, 0.55f, 0.3f}, {width, 0.55f, 0.18f}, cloth);
  Block(*g, "ArmLeft", {-width / 2 + 0.08f, 0.42f, 0}, {0.16f, 0.35f, 0.75f}, cloth);
  Block(*g, "ArmRight", {width / 2 - 0.08f, 0.42f, 0}, {0.16f, 0.35f, 0.75f}, cloth);
  // The two cushion formulas belong together: the outer edge meets the arm's inner side at 0.16
  // from the end, and 0.12 stays free in the middle. With a width of 2 this one runs from -0.84 to
  // -0.06. The width must exceed 0.44 or the cushions have no size.
  Block(*g, "Cushion", {-width / 4 + 0.05f, 0.42f, -0.05f}, {width / 2 - 0.22f, 0.1f, 0.55f}, cloth);
  Block(*g, "Cushion", {width / 4 - 0.05f, 0.42f, -0.05f}, {width / 2 - 0.22f, 0.1f, 0.55f}, cloth);
  Block(*g, "Pillow", {-width / 2 + 0.35f, 0.6f, 0.15f}, {0.3f, 0.28f, 0.1f}, Palette::Cream(), {10, 0, 8});
  return g;
}

GameObject* Shelf(GameObject& parent, Vec3 foot, float width, float height, Color frame, Color goods) {
  GameObject* g = Group(parent, "Shelf", foot);
  Block(*g, "SideLeft", {-width / 2, height / 2, 0}, {0.06f, height, 0.4f}, frame);
  Block(*g, "SideRight", {width / 2, height / 2, 0}, {0.06f, height, 0.4f}, frame);
  const int boards = 4;
  for (int i = 0; i < boards; ++i) {
    // Spreads the boards evenly from 0.05 above the foot to 0.05 below the top. A height of 2
    // gives 0.05, 0.68, 1.32 and 1.95.
    const float y = 0.05f + (height - 0.1f) * static_cast<float>(i) / (boards - 1);
    Block(*g, "Board", {0, y, 0}, {width, 0.05f, 0.4f}, frame);
    // The top board stays empty; goods there would stand above the side panels.
    if (i == boards - 1) break;
    // Goods of three sizes, alternating with the room's colour.
    for (int k = 0; k < 4; ++k) {
      const float w = 0.12f + 0.05f * static_cast<float>((k + i) % 3);
      // Adding i shifts the pattern from board to board, so neighbouring shelves differ. The
      // tallest item is 0.3, so with the board's thickness the shelf needs a height of at least
      // 1.15 to keep goods clear of the board above.
      const float h = 0.18f + 0.06f * static_cast<float>((k * 2 + i) % 3);
      const float x = -width / 2 + 0.2f + (width - 0.4f) * static_cast<float>(k) / 3;
      // Half the item plus half the board's 0.05 thickness sets the item exactly on the board.
      Block(*g, "Item", {x, y + h / 2 + 0.025f, 0}, {w, h, 0.28f}, (k + i) % 2 ? goods : Palette::Cream());
    }
  }
  return g;
}

GameObject* Crates(GameObject& parent, Vec3 foot, Color color) {
  GameObject* g = Group(parent, "Crates", foot);
  Block(*g, "Crate", {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, Palette::Wood());
  Block(*g, "Crate", {0.55f, 0.2f, 0.05f}, {0.45f, 0.4f, 0.45f}, color);
  // Its underside is at 0.5, the top of the first crate, which carries it; the second crate is
  // only 0.4 high.
  Block(*g, "Crate", {0.2f, 0.68f, 0.02f}, {0.42f, 0.36f, 0.42f}, Palette::Wood(), {0, 12, 0});
  Block(*g, "Case", {-0.55f, 0.55f, 0.1f}, {0.3f, 1.1f, 0.14f}, Palette::Black(), {0, 0, -8});
  return g;
}

GameObject* Cabinet(GameObject& parent, Vec3 foot, Color color) {
  GameObject* g = Group(parent, "Cabinet", foot);
  Block(*g, "Body", {0, 0.6f, 0}, {0.5f, 1.2f, 0.5f}, color);
  for (int i = 0; i < 3; ++i) {
    // Drawers are 0.32 high and 0.38 apart, leaving gaps of 0.06; the last one ends at 1.14,
    // inside the 1.2 body.
    const float y = 0.22f + 0.38f * static_cast<float>(i);
    Block(*g, "Drawer", {0, y, -0.255f}, {0.44f, 0.32f, 0.01f}, Palette::Cream());
    Block(*g, "Handle", {0, y + 0.08f, -0.265f}, {0.14f, 0.03f, 0.02f}, Palette::Metal());
  }
  return g;
}

// The height scales stem and leaves while the pot keeps its size, so the plant's full height is
// 0.36 + 0.9 x height: 1.26 for a height of 1.
GameObject* Plant(GameObject& parent, Vec3 foot, float height) {
  GameObject* g = Group(parent, "Plant", foot);
  Part(*g, "Pot", PrimitiveType::Cylinder, {0, 0.18f, 0}, Tall(0.36f, 0.36f), Palette::Terracotta());
  Part(*g, "Stem", PrimitiveType::Cylinder, {0, 0.36f + height * 0.25f, 0}, Tall(0.05f, height * 0.5f), Palette::DarkWood());
  Part(*g, "Leaves", PrimitiveType::Sphere, {0, 0.36f + height * 0.55f, 0}, Vec3{0.6f, 0.7f, 0.6f} * height, Palette::Leaf());
  Part(*g, "LeavesSide", PrimitiveType::Sphere, {0.15f * height, 0.36f + height * 0.35f, -0.05f},
       Vec3{0.4f, 0.45f, 0.4f} * height, Color::Hex(0x68A865));
  return g;
}

// Each layer is raised by 0.005, so the tops lie at 0.02, 0.025 and 0.03 and the smaller cloth
// covers the middle of the one below, leaving the cream as a band.
GameObject* Rug(GameObject& parent, Vec3 centre, float width, float depth, Color color) {
  GameObject* g = Group(parent, "Rug", centre);
  Block(*g, "Cloth", {0, 0.01f, 0}, {width, 0.02f, depth}, color);
  Block(*g, "Border", {0, 0.015f, 0}, {width * 0.8f, 0.02f, depth * 0.7f}, Palette::Cream());
  Block(*g, "Centre", {0, 0.02f, 0}, {width * 0.7f, 0.02f, depth * 0.58f}, color);
  return g;
}

GameObject* Lamp(GameObject& parent, Vec3 foot, Color shade) {
  GameObject* g = Group(parent, "Lamp", foot);
  Part(*g, "Base", PrimitiveType::Disc, {0, 0.02f, 0}, {0.35f, 1, 0.35f}, Palette::Black());
  Part(*g, "Pole", PrimitiveType::Cylinder, {0, 0.8f, 0}, Tall(0.04f, 1.6f), Palette::Metal());
  GameObject* s = Part(*g, "Shade", PrimitiveType::Cylinder, {0, 1.65f, 0}, Tall(0.4f, 0.3f), shade);
  // Glows in 35 % of its own colour, so a lamp of another shade needs no separate emission value.
  Glow(*s, Scaled(shade, 0.35f));
  return g;
}

GameObject* WaterCooler(GameObject& parent, Vec3 foot) {
  GameObject* g = Group(parent, "WaterCooler", foot);
  Block(*g, "Body", {0, 0.45f, 0}, {0.4f, 0.9f, 0.4f}, Palette::Cream());
  // The lower end is at 0.895, sunk 0.005 into the body so that no slit shows.
  Part(*g, "Bottle", PrimitiveType::Cylinder, {0, 1.12f, 0}, Tall(0.3f, 0.45f), Color::Hex(0x9FD3F0, 0.8f));
  Block(*g, "Tap", {0, 0.7f, -0.21f}, {0.08f, 0.05f, 0.05f}, Color::Hex(0x4F8FBF));
  return g;
}

GameObject* Trophy(GameObject& parent, Vec3 foot) {
  GameObject* g = Group(parent, "Trophy", foot);
  Block(*g, "Plinth", {0, 0.05f, 0}, {0.18f, 0.1f, 0.18f}, Palette::DarkWood());
  Part(*g, "Stem", PrimitiveType::Cylinder, {0, 0.16f, 0}, Tall(0.05f, 0.12f), Palette::Gold());
  Part(*g, "Cup", PrimitiveType::Sphere, {0, 0.3f, 0}, {0.2f, 0.22f, 0.2f}, Palette::Gold());
  return g;
}

// Bar heights are fixed at 0.1 to 0.4 while everything else follows the width. Each centre rises
// by half its bar's growth, so the bars share a baseline at -0.2 x width: -0.32 for a width of
// 1.6. Below a width of about 0.85 the tallest bar would pass the board's top edge.
GameObject* Whiteboard(GameObject& parent, Vec3 centre, float width) {
  GameObject* g = Group(parent, "Whiteboard", centre);
  Block(*g, "Frame", {0, 0, 0}, {width, width * 0.6f, 0.04f}, Palette::Metal());
  Block(*g, "Board", {0, 0, -0.025f}, {width * 0.94f, width * 0.54f, 0.01f}, Color::White());
  // A rising chart, as marketing likes to draw.
  for (int i = 0; i < 4; ++i)
    Block(*g, "Bar", {-width * 0.3f + width * 0.2f * static_cast<float>(i), -width * 0.2f + 0.05f * static_cast<float>(i + 1), -0.032f},
          {width * 0.12f, 0.1f * static_cast<float>(i + 1), 0.01f}, i % 2 ? Color::Hex(0xE26D9B) : Color::Hex(0x4F8FBF));
  return g;
}

GameObject* Poster(GameObject& parent, Vec3 centre, float width, float height, Color frame, Color picture) {
  GameObject* g = Group(parent, "Poster", centre);
  Block(*g, "Frame", {0, 0, 0}, {width, height, 0.04f}, frame);
  Block(*g, "Picture", {0, 0, -0.025f}, {width * 0.84f, height * 0.86f, 0.01f}, picture);
  // Both disc axes use the width, so the note head stays round on a poster of any proportion. The
  // stem stands at the head's right edge and, like it, 0.002 ahead of the picture.
  Part(*g, "Note", PrimitiveType::Disc, {-width * 0.1f, -height * 0.12f, -0.032f}, {width * 0.3f, 1, width * 0.3f},
       Palette::Cream(), {-90, 0, 0});
  Block(*g, "NoteStem", {width * 0.03f, height * 0.1f, -0.032f}, {width * 0.05f, height * 0.4f, 0.01f}, Palette::Cream());
  return g;
}

GameObject* GoldRecord(GameObject& parent, Vec3 centre) {
  GameObject* g = Group(parent, "GoldRecord", centre);
  Block(*g, "Frame", {0, 0, 0}, {0.7f, 0.85f, 0.04f}, Palette::Black());
  GameObject* disc = Part(*g, "Disc", PrimitiveType::Disc, {0, 0.06f, -0.025f}, {0.52f, 1, 0.52f}, Palette::Gold(), {-90, 0, 0});
  Glow(*disc, Color::Hex(0x4A3A10));
  Part(*g, "Label", PrimitiveType::Disc, {0, 0.06f, -0.03f}, {0.16f, 1, 0.16f}, Color::Hex(0xE5786D), {-90, 0, 0});
  Block(*g, "Plate", {0, -0.32f, -0.025f}, {0.4f, 0.08f, 0.01f}, Palette::Gold());
  return g;
}

// Tiles form a checkerboard of the colour and a shade at 85 %, spread evenly around the centre. No
// columns or no rows gives an empty group.
GameObject* FoamPanels(GameObject& parent, Vec3 centre, int columns, int rows, Color color) {
  GameObject* g = Group(parent, "FoamPanels", centre);
  const float cell = 0.42f;
  for (int c = 0; c < columns; ++c)
    for (int r = 0; r < rows; ++r) {
      // Converting before halving keeps even counts centred: three columns give -0.42, 0 and 0.42,
      // two give -0.21 and 0.21. Integer halving would shift the two-column case by half a cell.
      const float x = (static_cast<float>(c) - static_cast<float>(columns - 1) / 2) * cell;
      const float y = (static_cast<float>(r) - static_cast<float>(rows - 1) / 2) * cell;
      Block(*g, "Tile", {x, y, 0}, {cell * 0.9f, cell * 0.9f, 0.08f}, (c + r) % 2 ? color : Scaled(color, 0.85f),
            {0, 0, (c + r) % 2 ? 0.0f : 90.0f});
    }
  return g;
}

GameObject* NeonStrip(GameObject& parent, Vec3 centre, float width, Color color) {
  GameObject* g = Group(parent, "NeonStrip", centre);
  GameObject* tube = Block(*g, "Tube", {0, 0, 0}, {width, 0.07f, 0.05f}, color);
  // The emission comes from the tube's own colour at 80 %, so lit and plain colour always match in
  // hue.
  Glow(*tube, Scaled(color, 0.8f));
  return g;
}

}  // namespace props
