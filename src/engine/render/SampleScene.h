#pragma once
// A small room that shows every primitive, a rope and a burst, lit and framed by a main
// camera: the gallery's 3D part and the frame benchmark's load.
#include <array>

#include "engine/render/PrimitiveMesh.h"

namespace engine {

class Camera;
class GameObject;
class LineRenderer;
class MeshRenderer;
class ParticleBurst;
class Scene;
class Transform;

struct SampleScene {
  GameObject* root = nullptr;
  Camera* camera = nullptr;
  std::array<MeshRenderer*, kPrimitiveTypeCount> shapes{};  // by PrimitiveType
  MeshRenderer* floor = nullptr;
  LineRenderer* rope = nullptr;
  ParticleBurst* burst = nullptr;
};

// Objects are named "SampleScene/<PrimitiveName>", "SampleScene/Main Camera", ...
SampleScene BuildSampleScene(Scene& scene, Transform* parent = nullptr);

}  // namespace engine
