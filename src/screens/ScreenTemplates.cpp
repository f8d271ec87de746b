/*
 * Ties screen names to the functions that build them and holds the steps those builders share.
 * Register files each builder under the path UIManager::TemplatePath makes from its name; the
 * builder later receives a scene and a parent and returns the finished root. NewScreen makes that
 * root, LiftAbove gives it its own sorting layer, and AddDialogAnimator adds the opening and
 * closing clips. The layer numbers form one scale across the builders: Loading 50, Transition 90,
 * Raycast 100.
 */
#include "screens/ScreenTemplates.h"

#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "style/Theme.h"
#include "screens/UIManager.h"

namespace {

// Stands for the in-game and result screens where the mini-games are not built in; the
// composition root registers the real ones over these.
class PlaceholderStateScreen : public engine::Component, public StateScreen {
 public:
  // Empty on purpose: entering the state finds a StateScreen to call, and there is no content to
  // fill in.
  void EnableUI() override {}
};

}  // namespace

namespace ScreenTemplates {

using engine::GameObject;
using engine::Scene;
using engine::Transform;

// The rect is stretched over the parent, so children placed from the centre keep their place
// whatever the parent's size.
GameObject& NewScreen(Scene& scene, Transform* parent, const std::string& name) {
  GameObject* root = scene.CreateObject(name, parent);
  auto* rect = root->AddComponent<engine::ui::RectTransform>();
  rect->Stretch();
  return *root;
}

// The order has an effect only with overrideSorting on. Each call adds a canvas, so call it once
// per screen.
void LiftAbove(GameObject& screen, int sortingOrder) {
  auto* canvas = screen.AddComponent<engine::ui::Canvas>();
  canvas->overrideSorting = true;
  canvas->sortingOrder = sortingOrder;
}

void AddDialogAnimator(GameObject& screen, std::function<void()> opened, std::function<void()> closed) {
  // Added only if the builder has not done so already; the root fade of both clips works through
  // this group.
  if (!screen.GetComponent<engine::ui::CanvasGroup>()) screen.AddComponent<engine::ui::CanvasGroup>();
  auto* anim = screen.AddComponent<engine::ui::Animator>();
  // Dialogs keep animating while game time is slowed or stopped.
  anim->useUnscaledTime = true;
  engine::ui::AnimationClip open("Open");
  open.Alpha("").Key(0, 0.0f).Key(0.18f, 1.0f);
  // The pop lasts longer than the fade, 0.32 s against 0.18 s, so the overshoot of OutBack is seen
  // at full opacity.
  open.Scale("Panel").Key(0, 0.7f).Key(0.32f, 1.0f, engine::Ease::OutBack);
  // A null callback is skipped, as with the settings screen, which passes two. The hook must be
  // set before the clip is moved into the animator.
  if (opened) open.OnEnd(std::move(opened));
  engine::ui::AnimationClip close("Close");
  close.Alpha("").Key(0, 1.0f).Key(0.25f, 0.0f);
  close.Scale("Panel").Key(0, 1.0f).Key(0.25f, 0.8f, engine::Ease::InBack);
  if (closed) close.OnEnd(std::move(closed));
  anim->AddState(std::move(open));
  anim->AddState(std::move(close));
}

// Layer 100 is the highest used by these builders, so while active the blocker catches taps meant
// for the screens beneath, the transition included.
GameObject* BuildRaycast(Scene& scene, Transform* parent) {
  GameObject& root = NewScreen(scene, parent, "Raycast");
  LiftAbove(root, 100);
  engine::ui::CreateBlocker(root, "Blocker");
  root.SetActive(false);
  return &root;
}

GameObject* BuildPlaceholders(Scene& scene, Transform* parent, const std::string& name) {
  GameObject& root = NewScreen(scene, parent, name);
  // Only these two are entered through StateScreen::On; Hiring and SongMaker remain bare roots.
  if (name == "Gameplay" || name == "Result") root.AddComponent<PlaceholderStateScreen>();
  root.SetActive(false);
  return &root;
}

void Register(engine::Templates& templates) {
  auto add = [&templates](const std::string& name, engine::TemplateBuilder builder) {
    templates.Register(UIManager::TemplatePath(name), std::move(builder));
  };
  add("Loading", BuildLoading);
  add("LevelUp", BuildLevelUp);
  add("Settings", BuildSettings);
  add("Leave", BuildLeave);
  add("Transition", BuildTransition);
  add("OfflineIncome", BuildOfflineIncome);
  add("Raycast", BuildRaycast);
  add("Tutorial", BuildTutorial);
  add("CurrentSong", BuildCurrentSong);
  // BuildPlaceholders needs a name that the builder signature has no room for, so each lambda
  // carries its own copy, which outlives the loop.
  for (const char* name : {"Gameplay", "Result", "Hiring", "SongMaker"})
    add(name, [name = std::string(name)](Scene& scene, Transform* parent) { return BuildPlaceholders(scene, parent, name); });
}

}  // namespace ScreenTemplates
