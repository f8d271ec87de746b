// The game in a real window (the suite runs this under a virtual display): screenshots of the
// loading, tutorial, offline-income, menu, settings and level-up screens, each checked to show
// something and, pixel by pixel, to show that screen: a few known elements are probed for their
// own fill colour where nothing lies over them. The pictures stay in the build folder as
// artefacts. The command-line game is run once too, so `studio --frames N --screenshot FILE` is
// covered the way a player's machine runs it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "economy/GameManager.h"
#include "economy/OfflineStamp.h"
#include "economy/UserData.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/testing/WindowHarness.h"
#include "engine/testing/WindowPixels.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestDriver.h"
#include "game/StudioGame.h"
#include "game/StudioLauncher.h"
#include "engine/platform/WindowPlacement.h"
#include "screens/UIManager.h"
#include "screens/UITutorial.h"
#include "WindowShapes.h"

namespace {

namespace fs = std::filesystem;

// Not blank: many colours, and no single colour covering nearly everything.
constexpr engine::NotBlankRule kShowsSomething{.minColours = 40, .maxShare = 0.92};

// The game composed as the app composes it, on a real window, in frames of 1/30 s. `seed`
// runs on the fresh engine before the game is built (a saved record).
class WindowGame : public engine::WindowHarness {
 public:
  explicit WindowGame(const std::function<void()>& seed = {}) {
    if (!ok()) return;
    engine::Engine& engine = MakeEngine();
    if (seed) seed();
    StudioGameOptions options;
    options.platform = TakeWindow(engine);
    options.audio = std::make_unique<engine::NullAudioDevice>();
    StudioGame::Build(engine, std::move(options));
    SetFrameSeconds(1.0 / 30);
  }

  UIManager* ui() { return engine().activeSceneIndex() == StudioGame::kMainScene ? UIManager::Instance() : nullptr; }

  // A capture, also written as <name>.png for people to look at.
  engine::Image Shot(const std::string& name) {
    const std::filesystem::path file = Screenshot(name);
    std::optional<engine::Image> image = engine::Image::LoadPng(file.string());
    EXPECT_TRUE(image) << "no screenshot " << name;
    return image ? *image : engine::Image{};
  }

  // Whether the picture shows the element's own fill at `at`, a point given as fractions of
  // its rectangle from the top left (chosen clear of its captions and icons).
  ::testing::AssertionResult Shows(const engine::Image& shot, const std::string& path, engine::Vec2 at) {
    engine::GameObject* object = engine().scene().Find(path);
    auto* image = object ? object->GetComponent<engine::ui::Image>() : nullptr;
    if (!image) return ::testing::AssertionFailure() << path << " is not an image";
    engine::Vec2 c[4];
    object->GetComponent<engine::ui::RectTransform>()->ScreenCorners(c);
    const engine::Vec2 point = c[0] + (c[1] - c[0]) * at.x + (c[3] - c[0]) * at.y;
    return engine::ColourNear(At(shot, point), image->color, 10 / 255.0f) << " at " << path << " (" << point.x << ", "
                                                                           << point.y << ")";
  }

  std::string TextAt(const std::string& path) {
    engine::GameObject* object = engine().scene().Find(path);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "<missing " + path + ">";
  }

  bool Loaded() {
    UIManager* m = ui();
    return m && m->doneLoad;
  }
};

class WindowScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  }
};

TEST_F(WindowScreensTest, NewPlayerSeesLoadingThenTheTutorial) {
  WindowGame game;
  ASSERT_TRUE(game.ok()) << "no window with OpenGL 3.3";
  ASSERT_TRUE(game.RunUntil([&] { return game.ui() && game.ui()->uiLoading && game.ui()->uiLoading->currValue > 0.3f; }, 10));
  const engine::Image loading = game.Shot("loading");
  EXPECT_TRUE(engine::NotBlank(loading, kShowsSomething));
  EXPECT_TRUE(game.Shows(loading, "Canvas/Loading/Disc", {0.5f, 0.15f}));
  EXPECT_TRUE(game.Shows(loading, "Canvas/Loading/LoadingBar/Fill Area/Fill", {0.5f, 0.5f}));
  ASSERT_TRUE(game.RunUntil([&] { return game.Loaded(); }, 30));
  game.RunFor(1.5);
  EXPECT_TRUE(game.ui()->tutorial->activeInHierarchy());
  const engine::Image tutorialShot = game.Shot("tutorial");
  EXPECT_TRUE(engine::NotBlank(tutorialShot, kShowsSomething));
  EXPECT_TRUE(game.Shows(tutorialShot, "Canvas/Tutorial/Panel1", {0.5f, 0.9f}));

  // On to the mock upgrade row: the vocal studio opened as its sign would open it.
  UITutorial* tutorial = game.ui()->uiTutorial.Get();
  auto tapWhenReady = [&](const std::string& path) {
    const std::string full = "Canvas/Tutorial/" + path;
    ASSERT_TRUE(game.RunUntil([&] { return engine::ui::WhyNotTappable(game.engine(), full).empty(); }, 10)) << full;
    ASSERT_TRUE(engine::ui::TapUi(game.engine(), full));
  };
  tapWhenReady("Panel1/Next");
  game.RunFor(0.6);
  GameManager::Instance()->SetUpgradeVocal(1);
  tutorial->Next();
  tapWhenReady("Panel4/Next");
  tapWhenReady("Panel5/Expand");
  ASSERT_TRUE(game.RunUntil([&] { return tutorial->tutor5.hand->activeInHierarchy(); }, 10));
  EXPECT_TRUE(engine::NotBlank(game.Screenshot("tutorial-upgrade"), kShowsSomething));
}

TEST_F(WindowScreensTest, ReturningPlayerSeesOfflineIncomeMenuSettingsAndLevelUp) {
  WindowGame game([] {
    UserData record;
    record.tutorial = false;
    record.money = 12500;
    record.upgradeVocal = 6;
    record.upgradeGuitar = 2;
    // Longer than the two hours the income counts, so the screen says both.
    engine::ManualClock away(std::chrono::system_clock::now() - std::chrono::minutes(3 * 60 + 12));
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
  game.RunFor(0.8);
  const engine::Image offline = game.Shot("offline-income");
  EXPECT_TRUE(engine::NotBlank(offline, kShowsSomething));
  EXPECT_TRUE(game.Shows(offline, "Canvas/OfflineIncome/Panel", {0.04f, 0.5f}));
  EXPECT_TRUE(game.Shows(offline, "Canvas/OfflineIncome/Panel/TitleBand", {0.06f, 0.5f}));
  EXPECT_EQ(game.TextAt("Canvas/OfflineIncome/Panel/Away"), "You were away for 3 h 12 min");
  EXPECT_EQ(game.TextAt("Canvas/OfflineIncome/Panel/Counted"), "income counted for 2 h");

  ASSERT_TRUE(engine::ui::TapUi(game.engine(), "Canvas/OfflineIncome/Panel/Close"));
  game.RunFor(1.0);
  EXPECT_FALSE(ui->offlineIncome->activeInHierarchy());
  const engine::Image menu = game.Shot("menu");
  EXPECT_TRUE(engine::NotBlank(menu, kShowsSomething));
  EXPECT_TRUE(game.Shows(menu, "Canvas/Menu/TopBar/Card", {0.5f, 0.95f}));
  EXPECT_TRUE(game.Shows(menu, "Canvas/Menu/Tabs/Upgrades/PanelUpgrade/Rows/Viewport/Content/Row0/Buy", {0.06f, 0.5f}));

  ui->UIState(UISTATE::SETTINGS, 0);
  game.RunFor(0.8);
  EXPECT_TRUE(ui->settings->activeInHierarchy());
  const engine::Image settings = game.Shot("settings");
  EXPECT_TRUE(engine::NotBlank(settings, kShowsSomething));
  EXPECT_TRUE(game.Shows(settings, "Canvas/Settings/Panel", {0.04f, 0.5f}));
  EXPECT_TRUE(game.Shows(settings, "Canvas/Settings/Panel/Accept", {0.5f, 0.1f}));
  EXPECT_TRUE(game.Shows(settings, "Canvas/Settings/Panel/Notation/Short/Selected", {0.5f, 0.1f}));

  // The other notation, two backups (one of them damaged on disk) and the restore list.
  auto tap = [&](const std::string& path) {
    ASSERT_TRUE(engine::ui::TapUi(game.engine(), path)) << path;
    game.RunFor(0.3);
  };
  tap("Canvas/Settings/Panel/Notation/Scientific");
  tap("Canvas/Settings/Panel/BackUp");
  game.RunFor(1.1);
  tap("Canvas/Settings/Panel/BackUp");
  EXPECT_NE(game.TextAt("Canvas/Settings/Panel/SaveStatus").find("Backed up: "), std::string::npos);
  const engine::Image scientific = game.Shot("settings-scientific-backed-up");
  EXPECT_TRUE(game.Shows(scientific, "Canvas/Settings/Panel/Notation/Scientific/Selected", {0.5f, 0.1f}));
  EXPECT_TRUE(game.Shows(scientific, "Canvas/Settings/Panel/BackUp", {0.06f, 0.5f}));
  const std::vector<std::string> names = GameManager::Instance()->Backups().List();
  ASSERT_EQ(names.size(), 2u);
  std::ofstream(GameManager::Instance()->Backups().folder() / names.back(), std::ios::trunc) << "{\"format\": \"stu";
  tap("Canvas/Settings/Panel/Restore");
  tap("Canvas/Settings/Backups/Panel/Backup2");
  EXPECT_NE(game.TextAt("Canvas/Settings/Backups/Panel/Status").find("cannot be restored: it is not valid JSON"),
            std::string::npos);
  const engine::Image list = game.Shot("restore-list");
  EXPECT_TRUE(engine::NotBlank(list, kShowsSomething));
  EXPECT_TRUE(game.Shows(list, "Canvas/Settings/Backups/Panel/Backup1", {0.02f, 0.5f}));
  tap("Canvas/Settings/Backups/Panel/Backup1");
  const engine::Image confirm = game.Shot("restore-confirm");
  EXPECT_TRUE(game.Shows(confirm, "Canvas/Settings/Backups/Confirm/Panel", {0.04f, 0.5f}));
  tap("Canvas/Settings/Backups/Confirm/Panel/Cancel");
  tap("Canvas/Settings/Backups/Panel/Back");
  tap("Canvas/Settings/Panel/Notation/Short");
  ASSERT_TRUE(engine::ui::TapUi(game.engine(), "Canvas/Settings/Panel/Accept"));
  game.RunFor(0.8);

  GameManager::Instance()->SetLevel(GameManager::Instance()->Level() + 2);
  ui->UIState(UISTATE::MENU, 0);
  game.RunFor(0.8);
  EXPECT_TRUE(ui->levelUp->activeInHierarchy());
  const engine::Image levelUp = game.Shot("level-up");
  EXPECT_TRUE(engine::NotBlank(levelUp, kShowsSomething));
  EXPECT_TRUE(game.Shows(levelUp, "Canvas/LevelUp/Panel", {0.04f, 0.5f}));
  EXPECT_TRUE(game.Shows(levelUp, "Canvas/LevelUp/Panel/Claim", {0.5f, 0.1f}));
}

TEST_F(WindowScreensTest, TheMenuNamesThePlayingSongInItsPanel) {
  WindowGame game([] {
    UserData record;
    record.tutorial = false;
    record.upgradeVocal = 3;
    record.Save();
    record.SaveBigInteger();
    for (const char* key : {"SAVED_KEY_UNLOCKED_VOCAL1", "SAVED_KEY_UNLOCKED_GUITAR1", "SAVED_KEY_UNLOCKED_PIANO1",
                            "SAVED_KEY_UNLOCKED_DRUM1", "SAVED_KEY_UNLOCKED_SONG1"})
      engine::PlayerPrefs::SetInt(key, 1);
  });
  ASSERT_TRUE(game.ok()) << "no window with OpenGL 3.3";
  ASSERT_TRUE(game.RunUntil([&] { return game.Loaded(); }, 40));
  UIManager* ui = game.ui();
  ASSERT_TRUE(game.RunUntil([&] { return ui->uiCurrentSong && !ui->uiCurrentSong->songTitle->text.empty(); }, 10));
  game.RunFor(2.0);  // the loading screen's fade and the panel's entrance
  EXPECT_EQ(ui->uiCurrentSong->songTitle->text, "The Lamplighters - First Take");
  EXPECT_TRUE(ui->currentSong->activeInHierarchy());
  EXPECT_TRUE(engine::NotBlank(game.Screenshot("menu-current-song"), kShowsSomething));
}

// The studio at the window shapes players use, each screen written as shape-WxH-<screen>.png:
// narrow and ordinary phones, a tablet and landscape windows, one game resized through them.
TEST_F(WindowScreensTest, TheStudioScreensAtEveryWindowShape) {
  WindowGame game(SaveEveryTabOpenRecord);
  ASSERT_TRUE(game.ok()) << "no window with OpenGL 3.3";
  ASSERT_TRUE(game.RunUntil([&] { return game.Loaded(); }, 40));
  game.RunFor(2.0);
  auto tap = [&](const std::string& path) {
    ASSERT_TRUE(engine::ui::TapUi(game.engine(), path)) << path;
    game.RunFor(0.8);
  };
  const std::string upgrades = "Canvas/Menu/Tabs/Upgrades/PanelUpgrade/";
  for (WindowShape s : kWindowShapes) {
    const std::string name = "shape-" + std::to_string(s.w) + "x" + std::to_string(s.h) + "-";
    SCOPED_TRACE(name);
    game.platform().SetWindowSize(s.w, s.h);
    // The display server takes the new size in its own time, the more so on a busy machine.
    ASSERT_TRUE(game.RunUntil(
        [&] { return game.platform().drawableWidth() == s.w && game.platform().drawableHeight() == s.h; }, 10));
    game.RunFor(0.5);
    const engine::Image studio = game.Shot(name + "studio");
    ASSERT_EQ(studio.width, s.w);
    EXPECT_TRUE(engine::NotBlank(studio, kShowsSomething));
    EXPECT_TRUE(game.Shows(studio, "Canvas/Menu/TopBar/Card", {0.5f, 0.95f}));
    EXPECT_TRUE(game.Shows(studio, upgrades + "Rows/Viewport/Content/Row0/Buy", {0.06f, 0.5f}));
    tap(upgrades + "Expand");
    EXPECT_TRUE(game.Shows(game.Shot(name + "upgrades-raised"), upgrades + "Background", {0.015f, 0.5f}));
    tap(upgrades + "Expand");
    tap("Canvas/Menu/TabBar/TabStatistics");
    EXPECT_TRUE(game.Shows(game.Shot(name + "statistics"), "Canvas/Menu/Tabs/Statistics/Panel", {0.03f, 0.6f}));
    tap("Canvas/Menu/TabBar/TabSongLab");
    EXPECT_TRUE(engine::NotBlank(game.Screenshot(name + "song-lab"), kShowsSomething));
    tap("Canvas/Menu/TabBar/TabUpgrades");
    tap("Canvas/Menu/TopBar/Card/Settings");
    EXPECT_TRUE(game.Shows(game.Shot(name + "settings"), "Canvas/Settings/Panel", {0.04f, 0.5f}));
    tap("Canvas/Settings/Panel/Accept");
  }
}

// The window opens where the player left it, and closing it remembers where it is now.
TEST_F(WindowScreensTest, TheWindowOpensWhereItWasLeft) {
  const fs::path dataDir = engine::WindowHarness::ArtefactDir() / "window-place-data";
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);
  const fs::path file = dataDir / engine::WindowPlacement::kFileName;
  ASSERT_TRUE((engine::WindowPlacement{30, 40, 400, 720}).Save(file));
  LaunchOptions options;
  options.dataDir = dataDir;
  options.assetDir = StudioLauncher::AssetDir();
  options.windowRequired = true;
  options.rememberWindow = true;
  {
    StudioLauncher launcher(options);
    ASSERT_TRUE(launcher.Launch()) << "no window with OpenGL 3.3";
    EXPECT_EQ(launcher.platform().screenWidth(), 400);
    EXPECT_EQ(launcher.platform().screenHeight(), 720);
    const auto place = launcher.platform().placement();
    ASSERT_TRUE(place);
    EXPECT_EQ(place->x, 30);
    EXPECT_EQ(place->y, 40);
    launcher.platform().SetWindowSize(380, 700);
    launcher.Close();
  }
  const auto remembered = engine::WindowPlacement::Load(file);
  ASSERT_TRUE(remembered);
  EXPECT_EQ(remembered->width, 380);
  EXPECT_EQ(remembered->height, 700);
  EXPECT_EQ(remembered->x, 30);
}

TEST_F(WindowScreensTest, CommandLineGameWritesItsScreenshot) {
  const fs::path dir = engine::WindowHarness::ArtefactDir();
  const fs::path file = dir / "studio-cli.png";
  const fs::path dataDir = dir / "studio-cli-data";
  fs::remove(file);
  fs::remove_all(dataDir);
  const int status = engine::WindowHarness::RunProgram(
      STUDIO_EXE, {"--data-dir", dataDir.string(), "--frames", "45", "--screenshot", file.string()});
  ASSERT_EQ(status, 0) << "studio --frames 45 --screenshot (its output is in studio.log)";
  EXPECT_TRUE(engine::NotBlank(file, kShowsSomething));
}

}  // namespace
