#pragma once
// The scene the driver tests play on. Widgets (canvas units from the centre of 720 x 1280):
//   Canvas/Play (button, counts clicks)   Canvas/Quit (button, quits the app)
//   Canvas/Money "<sprite=0>1.5K"         Canvas/Locked (button, not interactable)
//   Canvas/Panel (inactive) /Inner        Canvas/Faded (CanvasGroup alpha 0) /Ghost
//   Canvas/Under (button) under Canvas/Cover (image)   Canvas/Volume (slider, 400 wide at y -500)
// World, seen by "Main Camera" at z -10 looking along +z:
//   Crate (box at the origin, counts taps)  Back Crate (behind Crate)  Behind (behind the camera)
//   Lamp (no collider)  Far (off screen)
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MouseListener.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiFactory.h"

namespace driver_test {

struct Counters {
  int play = 0;
  int crate = 0;
  int backs = 0;
};

class CrateTaps : public engine::Component, public engine::MouseListener {
 public:
  explicit CrateTaps(int& count) : count_(count) {}
  void OnMouseUpAsButton() override { ++count_; }

 private:
  int& count_;
};

class BackCounter : public engine::Component {
 public:
  explicit BackCounter(int& count) : count_(count) {}
  void Update() override {
    if (auto* p = engine::Platform::Of(engine()); p && p->input().backPressed()) ++count_;
  }

 private:
  int& count_;
};

inline engine::GameObject* Box(engine::Engine& e, const char* name, engine::Vec3 at, bool collider = true) {
  engine::GameObject* o = e.scene().CreateObject(name);
  o->transform().SetPosition(at);
  if (collider) o->AddComponent<engine::BoxCollider>();
  return o;
}

inline void BuildDriverScene(engine::Engine& e, Counters& counters) {
  namespace ui = engine::ui;
  using engine::Color;
  engine::GameObject& root = ui::CreateCanvas(e.scene(), "Canvas")->gameObject();
  ui::CreateButton(root, "Play", "Play", {0, 400}, {240, 100})->onClick.AddListener([&counters] { ++counters.play; });
  ui::CreateButton(root, "Quit", "Quit", {200, 400}, {120, 100})->onClick.AddListener([&e] { e.Quit(); });
  ui::CreateText(root, "Money", "<sprite=0>1.5K", 40, {0, 520}, {300, 60});
  ui::CreateButton(root, "Locked", "Locked", {-200, -400}, {200, 100})->interactable = false;
  engine::GameObject& panel = ui::CreateRect(root, "Panel", {200, -300}, {200, 200})->gameObject();
  ui::CreateButton(panel, "Inner", "Inner", {0, 0}, {100, 60});
  panel.SetActive(false);
  engine::GameObject& faded = ui::CreateRect(root, "Faded", {0, -200}, {200, 100})->gameObject();
  faded.AddComponent<ui::CanvasGroup>()->alpha = 0;
  ui::CreateButton(faded, "Ghost", "Ghost", {0, 0}, {200, 100});
  ui::CreateButton(root, "Under", "Under", {-200, 200}, {200, 100});
  ui::CreateImage(root, "Cover", Color::White(), {-200, 200}, {220, 120});
  ui::CreateSlider(root, "Volume", {0, -500}, {400, 40});
  root.AddComponent<BackCounter>(counters.backs);

  engine::GameObject* camera = e.scene().CreateObject("Main Camera");
  camera->AddComponent<engine::Camera>()->SetMain(true);
  camera->transform().SetPosition({0, 0, -10});
  Box(e, "Crate", {0, 0, 0})->AddComponent<CrateTaps>(counters.crate);
  Box(e, "Back Crate", {0, 0, 5});
  Box(e, "Behind", {0, 0, -20});
  Box(e, "Lamp", {2, 0, 0}, false);
  Box(e, "Far", {100, 0, 0});
}

}  // namespace driver_test
