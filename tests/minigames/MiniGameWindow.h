#pragma once
// The whole game in a real window, as the window tests of the mini-games drive it: a returning
// player with three rooms open, sets started as the studio starts them (or spawned as they stand
// where the set check holds them back), a finger on the window, and pictures that must show
// something.
#include <string>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Transform.h"
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/render/Camera.h"
#include "engine/testing/WindowHarness.h"
#include "engine/testing/WindowPixels.h"
#include "game/StudioGame.h"
#include "minigames/B_MiniGame.h"
#include "minigames/MiniGameManager.h"
#include "screens/UIManager.h"

namespace minigames_test {

constexpr engine::NotBlankRule kShowsSomething{.minColours = 40, .maxShare = 0.92};

class MiniGameWindowBase : public engine::WindowHarness {
 public:
  MiniGameWindowBase() {
    if (!ok()) return;
    engine::Engine& engine = MakeEngine();
    UserData record;
    record.tutorial = false;
    record.upgradeVocal = 3;
    record.upgradeGuitar = 2;
    record.upgradePiano = 1;
    record.level = 4;
    record.experience = 520;
    record.money = 25000;
    record.Save();
    record.SaveBigInteger();
    StudioGameOptions options;
    options.platform = TakeWindow(engine);
    options.audio = std::make_unique<engine::NullAudioDevice>();
    options.skipContainer = true;
    StudioGame::Build(engine, std::move(options));
    SetFrameSeconds(1.0 / 30);
  }
  UIManager* ui() { return UIManager::Instance(); }
  MiniGameManager* manager() { return MiniGameManager::Instance(); }
  bool InStudio() {
    UIManager* m = ui();
    return m && m->doneLoad && m->currState == UISTATE::MENU && !m->blocking();
  }
  bool Playing() {
    UIManager* m = ui();
    return m && m->currState == UISTATE::INGAME && manager()->currentMiniGame && !m->blocking() &&
           !m->transition->activeSelf();
  }
  // Into set `id` as the studio goes; a set the check holds back is spawned in place of 21.
  bool Start(int32_t id) {
    GameManager::Instance()->PlayMiniGame(manager()->IsComplete(id) ? id : 21);
    if (!RunUntil([&] { return Playing(); }, 5)) return false;
    if (manager()->IsComplete(id)) return true;
    manager()->ClearMiniGames();
    engine::GameObject* o = engine().templates().Instantiate(MiniGameManager::TemplatePath(id), manager()->parentMiniGames.Get());
    auto* set = o->GetComponent<B_MiniGame>();
    manager()->currentMiniGame.Reset(set);
    manager()->miniGame = id;
    set->StartGame();
    return true;
  }
  void Home() {
    ui()->StartTransition(0, 0);
    RunUntil([&] { return InStudio(); }, 5);
  }
  template <class T>
  T* Member(int32_t id) {
    return dynamic_cast<T*>(manager()->currentMiniGame->Member(id));
  }
  bool Picture(const std::string& name) { return engine::NotBlank(Screenshot(name), kShowsSomething); }

  engine::Vec2 At(engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }
  engine::Vec2 At(const engine::Transform& t) { return At(t.position()); }
  engine::Input& Finger() { return engine::Platform::Of(engine())->input(); }
  // Down at `a`, carried to `b` a frame a move, then let go there or kept down.
  void Stroke(engine::Vec2 a, engine::Vec2 b, int moves, bool letGo) {
    Finger().PointerDown(0, a);
    Step(1);
    for (int i = 1; i <= moves; ++i) {
      Finger().PointerMove(0, a + (b - a) * (static_cast<float>(i) / static_cast<float>(moves)));
      Step(1);
    }
    if (!letGo) return;
    Finger().PointerUp(0, b);
    Step(1);
  }
  // Down on one object, carried over another, and (optionally) let go.
  void Carry(const engine::Transform& from, const engine::Transform& over, bool letGo) {
    Stroke(At(from), At(over), 10, false);
    Step(2);
    if (!letGo) return;
    Finger().PointerUp(0, At(over));
    Step(2);
  }
};

}  // namespace minigames_test
