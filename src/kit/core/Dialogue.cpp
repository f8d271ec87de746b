/*
 * Builds and runs one shared pop-up that shows either Yes and No or a single OK. Create adds the
 * component, Awake claims the instance slot, and Build lays out the panel and wires the buttons.
 * Show stores the callbacks, and a button press reaches its callback through Press. A press closes
 * the dialogue by itself only when that button has no callback; otherwise the callback has to call
 * Hide.
 */
#include "kit/core/Dialogue.h"

#include <exception>

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiTweens.h"
#include "kit/core/Development.h"
#include "style/Theme.h"
#include "kit/core/Loading.h"
#include "kit/core/Slot.h"

using engine::Vec2;
namespace ui = engine::ui;

namespace {

constexpr Vec2 kPanelSize{600, 480};
// The pair sits at x -135 and 135, so the centres are 270 apart and 230 wide buttons leave a gap
// of 40.
constexpr Vec2 kPairButton{230, 96};
constexpr Vec2 kSingleButton{280, 96};
constexpr float kButtonsY = -160;

}  // namespace

Dialogue* Dialogue::Instance() { return instance_.Get(); }

Dialogue* Dialogue::Create(engine::Scene& scene) {
  ui::Canvas* canvas = Theme::OverlayCanvas(scene, "Dialogue", kSortingOrder);
  Dialogue* made = canvas->gameObject().AddComponent<Dialogue>();
  // Only the component that won the slot in Awake is built. If a dialogue already exists, the new
  // object is destroyed and the caller gets the existing one.
  if (Instance() == made) made->Build();
  return Instance();
}

void Dialogue::Awake() {
  if (Instance()) {
    gameObject().Destroy();
    return;
  }
  instance_.Reset(this);
  // Starts hidden, so the first Show is the one that activates it and plays the opening.
  gameObject().SetActive(false);
}

void Dialogue::Build() {
  engine::GameObject& root = gameObject();
  Theme::Backdrop(root);
  ui::Image* face = Theme::Panel(root, "Panel", {0, 0}, kPanelSize);
  engine::GameObject& panel = face->gameObject();
  panel_.Reset(&panel);

  ui::Image* band = ui::CreateImage(panel, "TitleBand", Theme::accent, {0, -24}, {kPanelSize.x - 48, 92}, 46);
  // Anchor and pivot both sit at the top centre, so the -24 above is the gap between the panel's
  // top edge and the band.
  band->rectTransform().SetAnchor({0.5f, 1});
  band->rectTransform().pivot = {0.5f, 1};
  // The band is only decoration and must not catch pointer input.
  band->raycastTarget = false;
  ui::Text* heading = Theme::Label(band->gameObject(), "Title", "", Theme::fontTitle, {}, {kPanelSize.x - 90, 84},
                                      Theme::textLight, true);
  heading->bestFit = true;
  heading->maxSize = Theme::fontTitle;
  heading->wrap = false;
  titleBand_.Reset(&band->gameObject());
  title_.Reset(heading);
  band->gameObject().SetActive(false);

  ui::Text* label = Theme::Label(panel, "Message", "", Theme::fontBody, {0, 50}, {kPanelSize.x - 80, 260});
  label->bestFit = true;
  label->minSize = 20;
  label->maxSize = Theme::fontBody;
  txtMsg.Reset(label);

  btnYes.Reset(Theme::ColoredButton(panel, "Yes", "Yes", {-135, kButtonsY}, kPairButton, Theme::primary));
  btnNo.Reset(Theme::ColoredButton(panel, "No", "No", {135, kButtonsY}, kPairButton, Theme::decline));
  btnOK.Reset(Theme::ColoredButton(panel, "OK", "OK", {0, kButtonsY}, kSingleButton, Theme::primary));
  // Wired now rather than on the first frame, so a button pressed from code before that frame
  // already does its work; Start still picks up the loading overlay.
  Wire();
}

void Dialogue::Start() {
  // The overlay may not exist yet; HideLoading looks again when it needs it.
  if (Loading* loading = Loading::Instance()) loadingObj.Reset(&loading->gameObject());
  Wire();
}

void Dialogue::Wire() {
  // Both Build and Start come here. Without the flag each button would get two listeners and run
  // its callback twice per press.
  if (wired_) return;
  wired_ = true;
  // The listeners hold a Ref, so a click after the dialogue is destroyed does nothing.
  engine::Ref<Dialogue> self(this);
  auto on = [self](engine::Ref<ui::Button>& button, auto handler) {
    if (ui::Button* b = button.Get()) b->onClick.AddListener([self, handler] {
      if (Dialogue* d = self.Get()) handler(*d);
    });
  };
  // Yes leaves the loading overlay as it is, since the flag is false; No and OK switch it off
  // before their callback runs.
  on(btnYes, [](Dialogue& d) { d.Press(d.OnYes, false, "Yes"); });
  on(btnNo, [](Dialogue& d) { d.Press(d.OnNo, true, "No"); });
  on(btnOK, [](Dialogue& d) { d.Press(d.OnOK, true, "OK"); });
}

void Dialogue::Press(const std::function<void()>& callback, bool dropLoading, const char* button) {
  if (dropLoading) HideLoading();
  if (!callback) {
    Hide();
    return;
  }
  // A copy: the callback may well call Show again, which replaces the stored one mid-call.
  const std::function<void()> run = callback;
  try {
    run();
  } catch (...) {
    Development::Log(std::string("Dialogue ") + button + " callback failed: " + ExceptionMessage(std::current_exception()),
                     LOG_EXCEPTION);
  }
}

void Dialogue::HideLoading() {
  // Empty when the overlay did not exist at Start or has been destroyed since, so the current one
  // is looked up.
  if (!loadingObj) {
    if (Loading* loading = Loading::Instance()) loadingObj.Reset(&loading->gameObject());
  }
  if (engine::GameObject* o = loadingObj.Get()) o->SetActive(false);
}

void Dialogue::Show(const std::string& msg, std::function<void()> onYes, std::function<void()> onNo,
                    std::function<void()> onOK) {
  if (auto* label = txtMsg.Get()) label->SetText(msg);
  // Whether onYes is set picks the layout: with it Yes and No appear, without it only OK does,
  // even if onNo was given.
  const bool ask = static_cast<bool>(onYes);
  if (auto* b = btnYes.Get()) b->gameObject().SetActive(ask);
  if (auto* b = btnNo.Get()) b->gameObject().SetActive(ask);
  if (auto* b = btnOK.Get()) b->gameObject().SetActive(!ask);
  OnYes = std::move(onYes);
  OnNo = std::move(onNo);
  OnOK = std::move(onOK);
  // Read before the object is activated. A dialogue that is already open just swaps its text and
  // callbacks and does not replay the opening.
  const bool wasShown = IsShown();
  gameObject().SetActive(true);
  if (wasShown) return;
  // A short pop on real time, so it opens the same while the game clock is paused.
  auto* group = gameObject().GetComponent<ui::CanvasGroup>();
  engine::GameObject* panel = panel_.Get();
  if (!group || !panel) return;
  // Tweens left from an earlier opening would go on writing alpha and scale against the new ones.
  engine::Tweens::Kill(group);
  engine::Tweens::Kill(&panel->transform());
  group->alpha = 0;
  ui::UiTweens::Fade(*group, 1, 0.15f).SetUpdate(true);
  // The panel grows from 0.92 to full size, so its width of 600 starts at 552.
  panel->transform().SetLocalScale({0.92f, 0.92f, 1});
  engine::Tweens::Scale(panel->transform(), engine::Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::OutBack).SetUpdate(true);
}

void Dialogue::Hide() {
  // Hide may come in the middle of the opening, so the tweens are stopped and alpha and scale set
  // to their final values.
  if (auto* group = gameObject().GetComponent<ui::CanvasGroup>()) {
    engine::Tweens::Kill(group);
    group->alpha = 1;
  }
  if (engine::GameObject* panel = panel_.Get()) {
    engine::Tweens::Kill(&panel->transform());
    panel->transform().SetLocalScale({1, 1, 1});
  }
  gameObject().SetActive(false);
}

bool Dialogue::IsShown() const { return gameObject().activeSelf(); }

// Show does not touch the title, so it stays for later messages until it is set again; an empty
// one hides the band.
void Dialogue::SetTitle(const std::string& title) {
  if (auto* heading = title_.Get()) heading->SetText(title);
  if (auto* band = titleBand_.Get()) band->SetActive(!title.empty());
  // Without a heading the message takes the panel's upper part.
  if (auto* label = txtMsg.Get()) {
    // Position and height change together to keep the lower edge in place above the buttons. With
    // a centred pivot it is 50 - 130 = -80 without a title and 20 - 100 = -80 with one, while the
    // upper edge drops from 180 to 120.
    label->rectTransform().anchoredPosition = {0, title.empty() ? 50.0f : 20.0f};
    label->rectTransform().sizeDelta = {kPanelSize.x - 80, title.empty() ? 260.0f : 200.0f};
  }
}
