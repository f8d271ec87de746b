#pragma once
// Draws one primitive shape with the object's transform.
#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  explicit MeshRenderer(PrimitiveType type, Color color = Color::White()) : primitive(type) { material.color = color; }
  ~MeshRenderer() override;

  PrimitiveType primitive = PrimitiveType::Box;
  Material material;  // this renderer's own instance

  Color color() const { return material.color; }
  void SetColor(Color c) { material.color = c; }
  void SetEmission(Color c) { material.emission = c; }

 protected:
  void Awake() override;
};

}  // namespace engine
