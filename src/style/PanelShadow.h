#pragma once
// Keeps a panel's drop shadow with its panel. The shadow is a sibling drawn just before the
// panel (a child would be drawn over it), so it has to follow by hand: shown and hidden with
// the panel, moved and scaled with it, and faded with the panel's own fade.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

class PanelShadow : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> shadow;
  engine::Vec2 offset{0, -10};
  float alpha = 0.18f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
};
