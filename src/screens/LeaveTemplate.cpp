// The quit confirmation: a question and two buttons.
#include "engine/text/IconSheet.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "screens/ScreenTexts.h"
#include "style/Theme.h"
#include "screens/UILeave.h"

namespace ScreenTemplates {

namespace ui = engine::ui;

// Builds the question hidden and returns its root, so it stays unseen until something activates
// it.
engine::GameObject* BuildLeave(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "Leave");
  const ScreenTexts texts = ScreenTexts::Current("leave", {{"title", "Leaving?"},
                                                           {"message", "Your studio keeps earning while you are away.\nQuit now?"},
                                                           {"stay", "Stay"},
                                                           {"quit", "Quit"}});
  Theme::Backdrop(root);
  ui::Image* panel = Theme::Panel(root, "Panel", {0, 0}, {600, 500}, texts["title"]);
  engine::GameObject& p = panel->gameObject();
  Theme::Icon(p, "Icon", engine::icon::kHome, {0, 75}, 110, Theme::accent);
  Theme::Label(p, "Message", texts["message"], Theme::fontBody, {0, -50}, {520, 120}, Theme::textDark);
  // Staying is the primary button and runs Cancel; quitting wears the decline colour and runs
  // Confirm. Centres at -135 and 135 with a width of 240 leave a gap of 30 between them.
  ui::Button* cancel = Theme::PrimaryButton(p, "Cancel", texts["stay"], {-135, -175}, {240, 100});
  ui::Button* confirm = Theme::ColoredButton(p, "Confirm", texts["quit"], {135, -175}, {240, 100}, Theme::decline);

  auto* screen = root.AddComponent<UILeave>();
  screen->cancel.Reset(cancel);
  screen->confirm.Reset(confirm);
  // The callbacks capture this reference and test it before the call, so one that fires once the
  // screen is gone does nothing.
  engine::Ref<UILeave> self(screen);
  cancel->onClick.AddListener([self] { if (self) self->Cancel(); });
  confirm->onClick.AddListener([self] { if (self) self->Confirm(); });
  // Must come before the GetComponent below, which picks up the animator added here. This dialog
  // passes no second callback.
  AddDialogAnimator(root, [self] { if (self) self->AnimationDone(); }, nullptr);
  screen->anim.Reset(root.GetComponent<ui::Animator>());
  root.SetActive(false);
  return &root;
}

}  // namespace ScreenTemplates
