#pragma once
// A headless engine with a UI system and one root canvas "Canvas" on a 450 x 800 window
// (reference scale 0.625), frames stepped by the test host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/TestHost.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"

namespace engine::ui {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ui = host.engine().AddSystem(std::make_unique<UiSystem>(host.engine()));
    ui->input().SetWindowSize(450, 800);
    SetUiFrameStepper([this](Engine&) { host.Step(1); });
    canvas = CreateCanvas(host.scene(), "Canvas");
  }
  void TearDown() override { SetUiFrameStepper(nullptr); }

  Engine& engine() { return host.engine(); }
  GameObject& root() { return canvas->gameObject(); }
  // Window pixels of a canvas point at the fixture's scale.
  Vec2 Screen(Vec2 canvasPoint) { return CanvasToScreen(engine(), canvasPoint); }

  TestHost host;
  UiSystem* ui = nullptr;
  Canvas* canvas = nullptr;
};

// Records the press, release, click and drop events it receives as "name:event" lines.
class EventProbe : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerClickHandler,
                   public IDropHandler {
 public:
  explicit EventProbe(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
 private:
  void Note(const char* what) { journal_->push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>* journal_;
};

}  // namespace engine::ui
