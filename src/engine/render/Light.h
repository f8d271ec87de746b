#pragma once
// The scene's directional light, shining along its transform's forward, and the ambient
// colour that lifts the faces turned away from it. The first active light is used.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Light : public Component {
 public:
  ~Light() override;

  // Also what a scene without a light is lit with.
  static constexpr Color kDefaultColor = Color::Hex(0xFFF4E6);  // warm white
  static constexpr float kDefaultIntensity = 0.75f;
  static constexpr Color kDefaultAmbient = Color::Hex(0x8C7F8C);

  Color color = kDefaultColor;
  float intensity = kDefaultIntensity;
  Color ambient = kDefaultAmbient;

  Vec3 direction() const;

 protected:
  void Awake() override;
};

}  // namespace engine
