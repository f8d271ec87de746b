// The studio's screens at the window shapes players use (narrow and ordinary phones, a tablet,
// landscape windows): the parts a player reads and presses lie inside the window and clear of
// each other, found by the UI paths the scenarios use. One game is resized through the shapes,
// as a player drags a desktop window's edge.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/GameManager.h"
#include "engine/platform/NullPlatform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "game/StudioGame.h"
#include "minigames/ButtonMiniGame.h"
#include "screens/UIManager.h"
#include "screens/menu/UIMenu.h"
#include "WindowShapes.h"

namespace screen_layout_test {
namespace {

constexpr double kFrame = 0.05;

using Shape = WindowShape;

engine::TestHostOptions GameOptions() {
  engine::TestHostOptions options;
  options.setup = [](engine::Engine& e) { StudioGame::Build(e, {}); };
  options.clockFollowsFrames = false;
  return options;
}

class ScreenLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::ui::SetUiFrameStepper([this](engine::Engine&) { host.Step(1, kFrame); });
    SaveEveryTabOpenRecord();
    ASSERT_TRUE(host.RunUntil([&] {
      ui = host.engine().activeSceneIndex() == StudioGame::kMainScene ? UIManager::Instance() : nullptr;
      return ui && ui->doneLoad;
    }, 30, kFrame));
    // The studio's camera frames the rooms for the window too, as a real window tells it.
    window = host.engine().AddSystem(std::make_unique<engine::NullPlatform>());
    host.RunFor(5, kFrame);  // the menu's entrance and the entry buttons' first draw
  }
  void TearDown() override { engine::ui::SetUiFrameStepper(nullptr); }

  void Resize(Shape s) {
    window->SetWindowSize(s.w, s.h);
    host.engine().Get<engine::ui::UiSystem>()->input().SetWindowSize(s.w, s.h);
    host.Step(2, kFrame);
  }

  void Tap(const std::string& path) {
    std::string why;
    ASSERT_TRUE(engine::ui::TapUi(host.engine(), path, &why)) << path << ": " << why;
    host.RunFor(0.8, kFrame);
  }

  engine::GameObject* Find(const std::string& path) { return host.scene().Find(path); }

  // The shown parts among `paths`, and the shown mini-game entry buttons, by name and window rectangle.
  struct Part {
    std::string name;
    engine::Rect rect;
  };
  std::vector<Part> Shown(const std::vector<std::string>& paths, bool entryButtons = false) {
    std::vector<Part> parts;
    auto add = [&](engine::GameObject& o, const std::string& name) {
      if (auto* rt = o.GetComponent<engine::ui::RectTransform>(); rt && o.activeInHierarchy())
        parts.push_back({name, rt->ScreenRect()});
    };
    for (const std::string& path : paths) {
      engine::GameObject* o = Find(path);
      EXPECT_NE(o, nullptr) << path;
      if (o) add(*o, path);
    }
    if (entryButtons)
      for (ButtonMiniGame* b : host.scene().FindObjectsOfType<ButtonMiniGame>(true))
        if (b->button) add(b->button->gameObject(), b->button->gameObject().Path());
    return parts;
  }

  // Each part inside the window, and no two of them overlapping.
  void ExpectInsideAndApart(const std::vector<Part>& parts, Shape s) {
    constexpr float kSlack = 0.5f;
    for (const Part& p : parts) {
      const engine::Rect& r = p.rect;
      EXPECT_TRUE(r.x >= -kSlack && r.y >= -kSlack && r.x + r.width <= s.w + kSlack && r.y + r.height <= s.h + kSlack)
          << p.name << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height << " leaves the window";
    }
    for (size_t a = 0; a < parts.size(); ++a)
      for (size_t b = a + 1; b < parts.size(); ++b)
        EXPECT_TRUE(parts[a].rect.Intersect(parts[b].rect).empty()) << parts[a].name << " overlaps " << parts[b].name;
  }

  engine::TestHost host{GameOptions()};
  UIManager* ui = nullptr;
  engine::NullPlatform* window = nullptr;
};

const std::vector<std::string> kBars = {"Canvas/Menu/TopBar/Card", "Canvas/Menu/TabBar/TabUpgrades",
                                        "Canvas/Menu/TabBar/TabStatistics", "Canvas/Menu/TabBar/TabSongLab"};

std::vector<std::string> With(std::vector<std::string> paths, const std::vector<std::string>& more) {
  paths.insert(paths.end(), more.begin(), more.end());
  return paths;
}

TEST_F(ScreenLayoutTest, TheStudioTabsAndPanelsFitEveryWindowShape) {
  const std::string upgrades = "Canvas/Menu/Tabs/Upgrades/PanelUpgrade/";
  for (Shape s : kWindowShapes) {
    SCOPED_TRACE(::testing::Message() << s.w << " x " << s.h);
    Resize(s);
    // The studio with the collapsed upgrades: bars, side and entry buttons, the song strip and
    // the panel's header and first row.
    const std::vector<Part> studio =
        Shown(With(kBars, {"Canvas/Menu/Side/Hire", "Canvas/Menu/Side/SongMaker", "Canvas/Menu/Side/QuickPlay",
                           "Canvas/CurrentSong/Panel", upgrades + "Header", upgrades + "Expand",
                           upgrades + "Rows/Viewport/Content/Row0"}),
              true);
    EXPECT_GE(studio.size(), kBars.size() + 8) << "the strip, the side and the entry buttons show";
    ExpectInsideAndApart(studio, s);

    // Raised, the panel stops short of the top bar and the strip steps aside.
    Tap(upgrades + "Expand");
    EXPECT_FALSE(Find("Canvas/CurrentSong/Panel")->activeInHierarchy());
    ExpectInsideAndApart(Shown(With(kBars, {upgrades + "Background"})), s);
    Tap(upgrades + "Expand");

    // The other tabs: their panel alone in view between the bars, nothing of another tab beside it.
    for (const char* tab : {"Statistics", "SongLab"}) {
      Tap("Canvas/Menu/TabBar/Tab" + std::string(tab));
      const std::string panel = "Canvas/Menu/Tabs/" + std::string(tab) + "/Panel";
      ExpectInsideAndApart(Shown(With(kBars, {panel})), s);
      EXPECT_FALSE(Find("Canvas/CurrentSong/Panel")->activeInHierarchy()) << tab;
      for (const char* other : {"Upgrades", "Statistics", "SongLab"}) {
        if (other == std::string(tab)) continue;
        engine::GameObject* o = Find("Canvas/Menu/Tabs/" + std::string(other));
        const engine::Rect r = o->GetComponent<engine::ui::RectTransform>()->ScreenRect();
        EXPECT_TRUE(r.Intersect({0, 0, static_cast<float>(s.w), static_cast<float>(s.h)}).empty())
            << other << " shows beside " << tab;
      }
    }
    // Back on the upgrades (from the song lab, which takes the strip away) the strip is whole:
    // at its full size and opacity, not frozen part way into its entrance.
    Tap("Canvas/Menu/TabBar/TabUpgrades");
    engine::GameObject* strip = Find("Canvas/CurrentSong/Panel");
    EXPECT_TRUE(strip->activeInHierarchy());
    EXPECT_NEAR(strip->transform().localScale().x, 1, 1e-3);
    EXPECT_NEAR(strip->GetComponent<engine::ui::CanvasGroup>()->alpha, 1, 1e-3);
  }
}

// The dialogs over the studio: each panel whole inside the window, its buttons on it.
TEST_F(ScreenLayoutTest, TheDialogsFitEveryWindowShape) {
  struct Dialog {
    std::function<void(UIManager&)> open;
    std::vector<std::string> parts;  // the panel first
  };
  const Dialog dialogs[] = {
      {[](UIManager& m) { m.UIState(UISTATE::SETTINGS, 0); },
       {"Canvas/Settings/Panel", "Canvas/Settings/Panel/Accept", "Canvas/Settings/Panel/BackUp"}},
      {[](UIManager& m) { m.UIState(UISTATE::LEAVE, 0); }, {"Canvas/Leave/Panel"}},
      {[](UIManager& m) { m.OfflineIncome(BigInteger(1200)); },
       {"Canvas/OfflineIncome/Panel", "Canvas/OfflineIncome/Panel/Close"}},
      {[](UIManager& m) { m.EnableLevelUp(1); }, {"Canvas/LevelUp/Panel", "Canvas/LevelUp/Panel/Claim"}},
      {[](UIManager& m) { m.UIState(UISTATE::HIRING, 0); }, {"Canvas/Hiring/Panel"}},
  };
  for (const Dialog& d : dialogs) {
    SCOPED_TRACE(d.parts.front());
    d.open(*ui);
    host.RunFor(0.8, kFrame);
    for (Shape s : kWindowShapes) {
      SCOPED_TRACE(::testing::Message() << s.w << " x " << s.h);
      Resize(s);
      const std::vector<Part> parts = Shown(d.parts);
      ASSERT_EQ(parts.size(), d.parts.size()) << "all shown";
      ExpectInsideAndApart({parts.front()}, s);
      for (size_t i = 1; i < parts.size(); ++i)
        EXPECT_EQ(parts[i].rect.Intersect(parts.front().rect).width, parts[i].rect.width) << parts[i].name << " on its panel";
    }
    ui->UIState(UISTATE::MENU, 0);
    for (const char* screen : {"Canvas/OfflineIncome", "Canvas/LevelUp"})
      if (engine::GameObject* o = Find(screen)) o->SetActive(false);
    host.RunFor(0.8, kFrame);
  }
}

}  // namespace
}  // namespace screen_layout_test
