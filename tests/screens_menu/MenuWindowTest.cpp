// The main menu in a real window over the studio (the suite gives it a virtual display): the
// upgrade rows collapsed and raised, the statistics tab, an unlock sign open and a tab
// introduction, each written as a picture and checked to show the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "screens/menu/MenuTemplate.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIStatistic.h"
#include "screens/menu/UnlockStudio.h"
#include "world/ResourceManager.h"
#include "world/StudioWorld.h"

namespace {

// Starts the game in a 450 by 800 window, brings the menu into five states and saves a picture of
// each. The engine takes over the window and systems, a prepared record is saved, and Load then
// readies the game manager and the resources before the menu is built. Simulated frames are
// stepped between actions so that each change has time to show. Every picture is written to a
// folder, read back and judged by its number of colours. The folder comes from
// STUDIO_ARTIFACT_DIR, or lies under the system's temporary directory when that is unset.
std::filesystem::path ArtefactDir() {
  const char* dir = std::getenv("STUDIO_ARTIFACT_DIR");
  std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path() / "studio-menu-shots";
  std::filesystem::create_directories(out);
  return out;
}

// Samples every third pixel both ways, so a 450 by 800 shot gives 150 x 267 samples. Each channel
// is cut to five bits and the three are packed into one key, white being 31, 31, 31 or 32767;
// near-equal shades therefore count once.
int DistinctColours(const engine::Image& shot) {
  std::set<uint32_t> colours;
  for (int y = 0; y < shot.height; y += 3)
    for (int x = 0; x < shot.width; x += 3) {
      const engine::Color c = shot.At(x, y);
      colours.insert((static_cast<uint32_t>(c.r * 31) << 10) | (static_cast<uint32_t>(c.g * 31) << 5) |
                     static_cast<uint32_t>(c.b * 31));
    }
  return static_cast<int>(colours.size());
}

// Preloads the game manager first and the resources second, and sets done only after both. The
// arguments are held by reference across the waits, so they must outlive the routine.
engine::Routine Load(GameManager& gm, ResourceManager& resources, bool& done) {
  co_await gm.Preload();
  co_await resources.Preload();
  done = true;
}

TEST(MenuWindowTest, TheMenuLooksFinishedOverTheStudio) {
  engine::WindowSettings settings;
  settings.title = "Studio menu";
  settings.width = 450;
  settings.height = 800;
  std::unique_ptr<engine::SdlPlatform> window = engine::SdlPlatform::Create(settings);
  // Without a display the test is skipped here, before any data folder is made.
  if (!window) GTEST_SKIP() << "no window here (run under xvfb-run)";
  engine::EngineConfig config;
  // The process id keeps runs going on at the same time out of each other's data.
  config.dataDir = std::filesystem::temp_directory_path() / ("studio-menu-window-" + std::to_string(::getpid()));
  std::filesystem::create_directories(config.dataDir);
  config.assetDir = std::getenv("STUDIO_ASSET_DIR") ? std::getenv("STUDIO_ASSET_DIR") : "";
  config.headless = false;
  {
    // The inner block ends the engine's life before the data folder is removed below.
    engine::Engine engine(std::move(config));
    // The engine owns the window from here on; the raw pointer serves the renderer and the frame
    // loop.
    engine::Platform* platform = engine.AddSystem<engine::Platform>(std::move(window));
    engine.AddSystem(std::make_unique<engine::ui::UiSystem>(engine));
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>(engine));
    engine::RenderSystem* render = engine.AddSystem(engine::RenderSystem::Create(engine, *platform));

    UserData record;
    record.tutorial = false;
    record.level = 6;
    record.experience = 420;
    record.money = BigInteger(1250000);
    record.fansTotal = 12840;
    record.boostTime = 1500;
    record.upgradeVocal = 9;
    record.upgradeGuitar = 12;
    record.upgradePiano = 22;
    record.upgradeBass = 30;
    record.upgradeDrum = 5;
    record.upgradeStorage = 3;
    record.tutorialFirstSongLab = false;
    record.tutorialFirstStatistic = false;
    record.tutorialStatistic = false;
    // Both saves come before Load is started, so the values are stored when the game manager
    // preloads.
    record.Save();
    record.SaveBigInteger();
    GameManager* gm = GameManager::Instance();
    gm->hooks.currentState = [] { return UISTATE::RESULT; };  // no payouts while the pictures are taken
    ResourceManager* resources = ResourceManager::Instance();
    StudioWorld::Install(engine);
    resources->hooks.buildUnlockSign = [](engine::GameObject& slot, int32_t type, int32_t price) {
      UnlockStudio::Build(slot, type, price, {});
    };
    bool loaded = false;
    resources->StartRoutine(Load(*gm, *resources, loaded));
    // Steps a fixed 1/60 s per frame whatever the real speed: 40 frames are about 0.67 s of game
    // time.
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) engine::RunOneFrame(engine, *platform, 1.0 / 60);
    };
    // Stops as soon as loading is done and gives up after 120 frames, two simulated seconds.
    for (int i = 0; i < 120 && !loaded; ++i) frames(1);
    ASSERT_TRUE(loaded);

    engine::ui::Canvas* canvas = engine::ui::CreateCanvas(engine.scene(), "Canvas", 10);
    engine::GameObject* root = MenuTemplate::Build(engine.scene(), &canvas->gameObject().transform());
    UIMenu* menu = root->GetComponent<UIMenu>();
    menu->hooks.isRewardedReady = [] { return true; };
    menu->Init();
    root->SetActive(false);
    root->SetActive(true);
    menu->UpdateUI();
    menu->UpdateMoney();
    gm->isReadyMiniGames = true;
    menu->SetQuickPlay();
    frames(40);

    auto shoot = [&](const std::string& name) {
      const auto path = ArtefactDir() / ("menu-" + name + ".png");
      // A failed ASSERT leaves only this lambda, so the remaining pictures are still taken.
      ASSERT_TRUE(render->Screenshot(path.string())) << name;
      std::optional<engine::Image> shot = engine::Image::LoadPng(path.string());
      ASSERT_TRUE(shot) << name;
      // At least 151 different colours are needed; an evenly filled window would give one.
      EXPECT_GT(DistinctColours(*shot), 150) << name << " looks blank";
    };
    shoot("upgrades");
    menu->MoneyPerSec();
    menu->Expand();
    frames(40);
    shoot("expanded");
    // The second call lowers the rows again before the tab changes.
    menu->Expand();
    frames(40);
    menu->ChangeTab(1);
    frames(40);
    shoot("statistics");
    menu->ChangeTab(0);
    frames(40);
    // The record sets no marketing level, and only that room's sign is opened for the picture.
    for (UnlockStudio* sign : engine.scene().FindObjectsOfType<UnlockStudio>())
      if (sign->type == UPGRADE_TYPE::MARKETING) sign->Add();
    frames(30);
    shoot("sign");
    menu->CheckTutorial(1);
    // 200 frames, about 3.3 s, a longer wait than the other pictures get.
    frames(200);
    shoot("introduction");
  }
  std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                              ("studio-menu-window-" + std::to_string(::getpid())));
}

}  // namespace
