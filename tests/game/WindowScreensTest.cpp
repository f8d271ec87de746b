// The game in a real window (the suite runs this under a virtual display): screenshots of the
// loading, tutorial, offline-income, menu, settings and level-up screens, each checked to show
// something, and kept in the build folder as artefacts. The command-line game is run once too,
// so `studio --frames N --screenshot FILE` is covered the way a player's machine runs it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "economy/GameManager.h"
#include "economy/OfflineStamp.h"
#include "economy/UserData.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/RunLoop.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "game/StudioGame.h"
#include "screens/UIManager.h"
#include "screens/UITutorial.h"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 30;

fs::path ShotDir() {
  fs::path dir = STUDIO_SCREENSHOT_DIR;
  fs::create_directories(dir);
  return dir;
}

// Not blank: many colours, and no single colour covering nearly everything.
::testing::AssertionResult ShowsSomething(const fs::path& file) {
  std::optional<engine::Image> shot = engine::Image::LoadPng(file.string());
  if (!shot) return ::testing::AssertionFailure() << "no picture at " << file;
  std::map<uint32_t, int> colours;
  int samples = 0;
  for (int y = 0; y < shot->height; y += 3)
    for (int x = 0; x < shot->width; x += 3, ++samples) {
      const uint8_t* p = shot->Pixel(x, y);
      ++colours[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)];
    }
  int dominant = 0;
  for (auto& [c, n] : colours) dominant = std::max(dominant, n);
  if (colours.size() < 40 || dominant > samples * 0.92)
    return ::testing::AssertionFailure() << file << " looks blank: " << colours.size() << " colours, the commonest on "
                                         << 100.0 * dominant / samples << "%";
  return ::testing::AssertionSuccess();
}

class WindowGame {
 public:
  explicit WindowGame(const fs::path& dataDir, const std::function<void()>& seed = {}) {
    platform_ = engine::SdlPlatform::Create({});
    if (!platform_) return;
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.assetDir = std::getenv("STUDIO_ASSET_DIR") ? std::getenv("STUDIO_ASSET_DIR") : "";
    config.headless = false;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    if (seed) seed();
    StudioGameOptions options;
    window_ = platform_.get();
    options.platform = std::move(platform_);
    options.audio = std::make_unique<engine::NullAudioDevice>();
    StudioGame::Build(*engine_, std::move(options));
    engine::ui::SetUiFrameStepper([this](engine::Engine&) { Frame(); });
  }
  ~WindowGame() {
    engine::ui::SetUiFrameStepper(nullptr);
    if (engine_) engine_->Shutdown();
  }
  bool ok() const { return engine_ != nullptr; }
  engine::Engine& engine() { return *engine_; }

  void Frame() { engine::RunOneFrame(*engine_, *window_, kFrame); }
  bool RunUntil(const std::function<bool()>& done, double seconds) {
    for (double t = 0; t < seconds; t += kFrame) {
      Frame();
      if (done()) return true;
    }
    return false;
  }
  void Run(double seconds) { RunUntil([] { return false; }, seconds); }
  UIManager* ui() { return engine_->activeSceneIndex() == StudioGame::kMainScene ? UIManager::Instance() : nullptr; }
  bool Loaded() {
    UIManager* m = ui();
    return m && m->doneLoad;
  }
  fs::path Shot(const std::string& name) {
    Frame();
    fs::path file = ShotDir() / (name + ".png");
    fs::remove(file);
    engine_->Get<engine::RenderSystem>()->Screenshot(file.string());
    return file;
  }

 private:
  std::unique_ptr<engine::Platform> platform_;
  engine::Platform* window_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
};

class WindowScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
    dataDir = fs::temp_directory_path() / ("studio-window-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dataDir);
    fs::create_directories(dataDir);
  }
  void TearDown() override { fs::remove_all(dataDir); }
  fs::path dataDir;
};

TEST_F(WindowScreensTest, NewPlayerSeesLoadingThenTheTutorial) {
  WindowGame game(dataDir);
  ASSERT_TRUE(game.ok()) << "no window with OpenGL 3.3";
  ASSERT_TRUE(game.RunUntil([&] { return game.ui() && game.ui()->uiLoading && game.ui()->uiLoading->currValue > 0.3f; }, 10));
  EXPECT_TRUE(ShowsSomething(game.Shot("loading")));
  ASSERT_TRUE(game.RunUntil([&] { return game.Loaded(); }, 30));
  game.Run(1.5);
  EXPECT_TRUE(game.ui()->tutorial->activeInHierarchy());
  EXPECT_TRUE(ShowsSomething(game.Shot("tutorial")));

  // On to the mock upgrade row: the vocal studio opened as its sign would open it.
  UITutorial* tutorial = game.ui()->uiTutorial.Get();
  auto tapWhenReady = [&](const std::string& path) {
    const std::string full = "Canvas/Tutorial/" + path;
    ASSERT_TRUE(game.RunUntil([&] { return engine::ui::WhyNotTappable(game.engine(), full).empty(); }, 10)) << full;
    ASSERT_TRUE(engine::ui::TapUi(game.engine(), full));
  };
  tapWhenReady("Panel1/Next");
  game.Run(0.6);
  GameManager::Instance()->SetUpgradeVocal(1);
  tutorial->Next();
  tapWhenReady("Panel4/Next");
  tapWhenReady("Panel5/Expand");
  ASSERT_TRUE(game.RunUntil([&] { return tutorial->tutor5.hand->activeInHierarchy(); }, 10));
  EXPECT_TRUE(ShowsSomething(game.Shot("tutorial-upgrade")));
}

TEST_F(WindowScreensTest, ReturningPlayerSeesOfflineIncomeMenuSettingsAndLevelUp) {
  WindowGame game(dataDir, [] {
    UserData record;
    record.tutorial = false;
    record.money = 12500;
    record.upgradeVocal = 6;
    record.upgradeGuitar = 2;
    engine::ManualClock away(std::chrono::system_clock::now() - std::chrono::hours(1));
    engine::SystemClock system;
    away.SetUtcOffset(system.UtcOffset(std::chrono::system_clock::now()));
    record.offlineTime = OfflineStamp::Now(away);
    record.Save();
    record.SaveBigInteger();
  });
  ASSERT_TRUE(game.ok()) << "no window with OpenGL 3.3";
  ASSERT_TRUE(game.RunUntil([&] { return game.Loaded(); }, 40));
  UIManager* ui = game.ui();
  ASSERT_TRUE(game.RunUntil([&] { return ui->offlineIncome->activeInHierarchy(); }, 3));
  game.Run(0.8);
  EXPECT_TRUE(ShowsSomething(game.Shot("offline-income")));

  ASSERT_TRUE(engine::ui::TapUi(game.engine(), "Canvas/OfflineIncome/Panel/Close"));
  game.Run(1.0);
  EXPECT_FALSE(ui->offlineIncome->activeInHierarchy());
  EXPECT_TRUE(ShowsSomething(game.Shot("menu")));

  ui->UIState(UISTATE::SETTINGS, 0);
  game.Run(0.8);
  EXPECT_TRUE(ui->settings->activeInHierarchy());
  EXPECT_TRUE(ShowsSomething(game.Shot("settings")));
  ASSERT_TRUE(engine::ui::TapUi(game.engine(), "Canvas/Settings/Panel/Accept"));
  game.Run(0.8);

  GameManager::Instance()->SetLevel(GameManager::Instance()->Level() + 2);
  ui->UIState(UISTATE::MENU, 0);
  game.Run(0.8);
  EXPECT_TRUE(ui->levelUp->activeInHierarchy());
  EXPECT_TRUE(ShowsSomething(game.Shot("level-up")));
}

TEST_F(WindowScreensTest, CommandLineGameWritesItsScreenshot) {
  const fs::path file = ShotDir() / "studio-cli.png";
  fs::remove(file);
  const std::string command = std::string(STUDIO_EXE) + " --data-dir " + dataDir.string() +
                              " --frames 45 --screenshot " + file.string() + " > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  EXPECT_TRUE(ShowsSomething(file));
}

}  // namespace
