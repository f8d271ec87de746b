/*
 * Builds a small demo scene under one root object: camera, light, floor, the table of shapes, a
 * rope and a particle burst. Positions are local to their parent, so the whole set moves with the
 * root. The returned struct holds plain pointers to the parts a caller may want to change; they do
 * not keep the objects alive.
 */
#include "engine/render/SampleScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"

namespace engine {

namespace {

// One shape's place under the root. Heights are chosen to rest on the floor's top at y = 0: the
// cylinder mesh is 2 high, so a scale of 0.5 makes it 1 high and its centre sits at 0.5. The flat
// plane and disc are raised by 0.01 so they do not share the floor's surface and flicker.
struct ShapePlacement {
  PrimitiveType type;
  Vec3 position;
  Vec3 scale;
  uint32_t color;
};

// Two rows of three on a cream floor, in the warm pastel palette.
constexpr ShapePlacement kShapes[] = {
    {PrimitiveType::Box, {-1.3f, 0.5f, 1.5f}, {1, 1, 1}, 0xF4A79D},
    {PrimitiveType::Cylinder, {0, 0.5f, 1.5f}, {0.9f, 0.5f, 0.9f}, 0x9FD8CB},
    {PrimitiveType::Sphere, {1.3f, 0.55f, 1.5f}, {1.1f, 1.1f, 1.1f}, 0xF7D794},
    {PrimitiveType::Capsule, {-1.3f, 0.5f, -0.8f}, {0.6f, 0.5f, 0.6f}, 0xB8A9E3},
    {PrimitiveType::Plane, {0, 0.01f, -0.8f}, {1.1f, 1, 1.1f}, 0xA7C7E7},
    {PrimitiveType::Disc, {1.3f, 0.01f, -0.8f}, {1.2f, 1, 1.2f}, 0xF6B8D1},
};

MeshRenderer* AddShape(Scene& scene, Transform& parent, const char* name, PrimitiveType type, Vec3 position,
                       Vec3 scale, Color color) {
  GameObject* o = scene.CreateObject(name, &parent);
  o->transform().SetLocalPosition(position);
  o->transform().SetLocalScale(scale);
  return o->AddComponent<MeshRenderer>(type, color);
}

LineRenderer* AddRope(Scene& scene, Transform& parent) {
  GameObject* o = scene.CreateObject("Rope", &parent);
  auto* line = o->AddComponent<LineRenderer>();
  line->width = 0.06f;
  line->useWorldSpace = false;
  // A sagging cable between the two back corners.
  const int points = 12;
  line->SetPositionCount(points);
  for (int i = 0; i < points; ++i) {
    // Dividing by points - 1 makes t reach exactly 1 at the last point, so the rope ends at x =
    // -2.4 and 2.4.
    float t = static_cast<float>(i) / (points - 1);
    float x = -2.4f + 4.8f * t;
    // A parabola that is 0 at both ends and 0.6 at t = 0.5. With 12 points none falls on the
    // middle: i = 5 gives t = 0.455 and a sag of about 0.595.
    float sag = 0.6f * (1.0f - (2 * t - 1) * (2 * t - 1));
    line->SetPosition(i, {x, 2.2f - sag, 2.6f});
  }
  return line;
}

}  // namespace

SampleScene BuildSampleScene(Scene& scene, Transform* parent) {
  SampleScene s;
  s.root = scene.CreateObject("SampleScene", parent);
  Transform& root = s.root->transform();

  GameObject* cameraObject = scene.CreateObject("Main Camera", &root);
  cameraObject->transform().SetLocalPosition({0, 4, -8.5f});
  // The position is set first, because the direction to the target depends on it.
  cameraObject->transform().LookAt({0, 0.6f, 0.4f});
  s.camera = cameraObject->AddComponent<Camera>();
  s.camera->SetMain(true);
  s.camera->fieldOfView = 50;

  GameObject* lightObject = scene.CreateObject("Light", &root);
  lightObject->transform().SetLocalEulerAngles({50, -30, 0});
  lightObject->AddComponent<Light>();

  // The box is 0.1 thick and centred at -0.05, which puts its top at y = 0.
  s.floor = AddShape(scene, root, "Floor", PrimitiveType::Box, {0, -0.05f, 0.5f}, {6, 0.1f, 6},
                     Color::Hex(0xF3E0C8));
  // The slot comes from the type and not from the table's order, so rows can be moved freely; a
  // type without a row would leave its pointer null.
  for (const ShapePlacement& p : kShapes)
    s.shapes[static_cast<size_t>(p.type)] =
        AddShape(scene, root, PrimitiveName(p.type), p.type, p.position, p.scale, Color::Hex(p.color));
  s.rope = AddRope(scene, root);

  GameObject* burstObject = scene.CreateObject("Burst", &root);
  burstObject->transform().SetLocalPosition({0, 1.4f, 1.5f});
  s.burst = burstObject->AddComponent<ParticleBurst>();
  s.burst->gravity = {0, -2, 0};
  s.burst->lifetime = 1.5f;
  s.burst->Emit();
  return s;
}

}  // namespace engine
