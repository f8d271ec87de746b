// The studio in a real window (the suite gives it a virtual display): the whole building at the
// widest view and one room up close, written as pictures and checked to show a scene.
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
#include "engine/ui/UiSystem.h"
#include "world/ResourceManager.h"
#include "world/StudioWorld.h"

namespace {

std::filesystem::path ArtefactDir() {
  const char* dir = std::getenv("STUDIO_ARTIFACT_DIR");
  std::filesystem::path out = dir ? dir : std::filesystem::temp_directory_path() / "studio-world-shots";
  std::filesystem::create_directories(out);
  return out;
}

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

engine::Routine Load(GameManager& gm, ResourceManager& resources, bool& done) {
  co_await gm.Preload();
  co_await resources.Preload();
  done = true;
}

TEST(WorldWindowTest, TheStudioShowsItsRoomsFromAfarAndUpClose) {
  engine::WindowSettings settings;
  settings.title = "Studio world";
  settings.width = 450;
  settings.height = 800;
  std::unique_ptr<engine::SdlPlatform> window = engine::SdlPlatform::Create(settings);
  if (!window) GTEST_SKIP() << "no window here (run under xvfb-run)";
  engine::EngineConfig config;
  config.dataDir = std::filesystem::temp_directory_path() / ("studio-world-window-" + std::to_string(::getpid()));
  std::filesystem::create_directories(config.dataDir);
  config.assetDir = std::getenv("STUDIO_ASSET_DIR") ? std::getenv("STUDIO_ASSET_DIR") : "";
  config.headless = false;
  {
    engine::Engine engine(std::move(config));
    engine::Platform* platform = engine.AddSystem<engine::Platform>(std::move(window));
    engine.AddSystem(std::make_unique<engine::ui::UiSystem>(engine));
    engine.AddSystem(std::make_unique<engine::PhysicsWorld>(engine));
    engine::RenderSystem* render = engine.AddSystem(engine::RenderSystem::Create(engine, *platform));

    UserData record;
    record.tutorial = false;
    record.upgradeVocal = 4;
    record.upgradeGuitar = 12;
    record.upgradePiano = 22;
    record.upgradeBass = 8;
    record.upgradeDrum = 25;
    record.upgradeProduction = 15;
    record.upgradeStorage = 3;
    record.upgradeMarketing = 21;
    record.Save();
    GameManager* gm = GameManager::Instance();
    ResourceManager* resources = ResourceManager::Instance();
    StudioWorld::Install(engine);
    bool loaded = false;
    resources->StartRoutine(Load(*gm, *resources, loaded));
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) engine::RunOneFrame(engine, *platform, 1.0 / 60);
    };
    for (int i = 0; i < 120 && !loaded; ++i) frames(1);
    ASSERT_TRUE(loaded);
    frames(3);
    const auto wide = ArtefactDir() / "world-wide.png";
    ASSERT_TRUE(render->Screenshot(wide.string()));
    resources->ZoomTargetOf(5)->ZoomCamera();
    frames(45);
    const auto close = ArtefactDir() / "world-drum-room.png";
    ASSERT_TRUE(render->Screenshot(close.string()));
    for (const auto& path : {wide, close}) {
      SCOPED_TRACE(path.string());
      std::optional<engine::Image> shot = engine::Image::LoadPng(path.string());
      ASSERT_TRUE(shot);
      EXPECT_GT(DistinctColours(*shot), 40) << "a blank or flat picture";
    }
    engine.Shutdown();
  }
  std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("studio-world-window-" + std::to_string(::getpid())));
}

}  // namespace
