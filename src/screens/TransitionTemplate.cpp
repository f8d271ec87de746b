// The black fade between the studio and a mini-game, above every other screen but the blocker.
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "screens/UITransition.h"

namespace ScreenTemplates {

namespace ui = engine::ui;

engine::GameObject* BuildTransition(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "Transition");
  LiftAbove(root, 90);
  ui::Image* black = ui::CreateBlocker(root, "Background", engine::Color::Black().WithAlpha(0));
  auto* screen = root.AddComponent<UITransition>();
  screen->background.Reset(black);
  root.SetActive(false);
  return &root;
}

}  // namespace ScreenTemplates
