/*
 * Builds the small scene pieces of a mini-game station from primitives hung under a parent object.
 * Each piece starts in Child, which has the parent's scene create it and places it in the parent's
 * local space; Shape adds size, turn and a mesh on top, and AddBody is Shape behind a size test.
 * No state is kept between calls: callers get a reference or pointer to what was made and wire it
 * up themselves. Hands and metronomes are handed back switched off.
 */
#include "minigames/StationParts.h"

#include "audio/Metronom.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/MetronomeArm.h"

namespace {
constexpr engine::Color kHand = engine::Color::Hex(0xFFCCBC);
constexpr engine::Color kWood = engine::Color::Hex(0x6D4C41);
constexpr engine::Color kFace = engine::Color::Hex(0xF2D9BE);
constexpr engine::Color kArm = engine::Color::Hex(0x3E2723);
}  // namespace

engine::GameObject& StationParts::Child(engine::GameObject& parent, const std::string& name, engine::Vec3 localPosition) {
  engine::GameObject* o = parent.scene().CreateObject(name, &parent.transform());
  o->transform().SetLocalPosition(localPosition);
  return *o;
}

engine::Vec3 StationParts::ScaleFor(engine::PrimitiveType shape, engine::Vec3 size) {
  // A cylinder asked to be 1.2 high gets a y scale of 0.6, while a box keeps 1.2.
  return shape == engine::PrimitiveType::Cylinder ? engine::Vec3{size.x, size.y / 2, size.z} : size;
}

engine::Color StationParts::Pressed(engine::Color c) { return {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, c.a}; }

void StationParts::AddBody(engine::GameObject& station, const StationBody& body) {
  // Only the width is tested: a zero or negative x means no body, whatever y and z hold.
  if (body.size.x <= 0) return;
  Shape(station, "Body", body.position, body.size, body.shape, body.color);
}

engine::GameObject& StationParts::Shape(engine::GameObject& parent, const std::string& name, engine::Vec3 position,
                                        engine::Vec3 size, engine::PrimitiveType shape, engine::Color color,
                                        engine::Vec3 euler) {
  engine::GameObject& o = Child(parent, name, position);
  o.transform().SetLocalScale(ScaleFor(shape, size));
  o.transform().SetLocalEulerAngles(euler);
  o.AddComponent<engine::MeshRenderer>(shape, color);
  return o;
}

engine::GameObject& StationParts::AddHand(engine::GameObject& station, const std::string& name, engine::Vec3 position) {
  engine::GameObject& hand = Child(station, name, position);
  hand.transform().SetLocalScale({0.4f, 0.4f, 0.4f});
  hand.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere, kHand);
  hand.SetActive(false);
  return hand;
}

Metronom* StationParts::AddMetronome(engine::GameObject& station, const std::string& name, engine::Vec3 position) {
  engine::GameObject& click = Child(station, name, position);
  // Switched off before the components below are attached, so the click cannot begin while the
  // metronome is still being put together.
  click.SetActive(false);
  // A wooden case with a light face and the arm swinging over it from a pivot near the foot.
  engine::GameObject& box = Child(click, "Case", {0, 0.7f, 0});
  box.transform().SetLocalScale({0.8f, 1.4f, 0.5f});
  box.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, kWood);
  engine::GameObject& face = Child(click, "Face", {0, 0.75f, -0.26f});
  face.transform().SetLocalScale({0.6f, 1.1f, 0.02f});
  face.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, kFace);
  // The pivot keeps unit scale so that turning it does not skew the arm. The arm is 1.1 long and
  // centred 0.55 above the pivot, which puts its lower end on the turning point.
  engine::GameObject& pivot = Child(click, "Pivot", {0, 0.25f, -0.3f});
  engine::GameObject& arm = Child(pivot, "Arm", {0, 0.55f, 0});
  arm.transform().SetLocalScale({0.06f, 1.1f, 0.04f});
  arm.AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Box, kArm);
  // One source serves both components, so the arm and the click go by the same playback.
  auto* source = click.AddComponent<engine::AudioSource>();
  auto* metronom = click.AddComponent<Metronom>();
  metronom->source.Reset(source);
  metronom->clip = Metronom::ShippedClips();
  auto* swing = click.AddComponent<MetronomeArm>();
  swing->pivot.Reset(&pivot.transform());
  swing->source.Reset(source);
  return metronom;
}
