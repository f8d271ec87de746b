// The small pieces: the resolution scaler's choice, pop animations, where people stand, the
// pointer quadrants, the developer button, and world data that cannot be read.
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "WorldFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "world/AnimationObjectManager.h"
#include "world/CharacterMove.h"
#include "world/RotateObject.h"
#include "world/ScreenOptimizer.h"
#include "world/VantixButtonScript.h"

namespace {

TEST(ScreenOptimizerScale, TheRateIsRoundedUpCappedAtFullSizeAndFloored) {
  struct Case { float fps, scale; };
  // The cases fit the rate divided by 30, rounded up to a tenth and held between 0.4 and 1: 20.2 /
  // 30 = 0.673 becomes 0.7, 9 / 30 = 0.3 is raised to 0.4, and 45 / 30 = 1.5 is cut to 1.
  for (const Case& c : {Case{45, 1}, Case{30, 1}, Case{9, 0.4f}, Case{20.2f, 0.7f}, Case{12, 0.4f}, Case{0, 0.4f}}) {
    SCOPED_TRACE(c.fps);
    EXPECT_FLOAT_EQ(ScreenOptimizer::ScaleFor(c.fps), c.scale);
  }
}

class HelpersTest : public WorldFixture {};

// The smoothing starts from nothing, so early frames read far too fast: only the value after
// three seconds counts.
TEST_F(HelpersTest, TheOptimizerMeasuresThreeSecondsThenScalesOnce) {
  auto* optimizer = host.scene().CreateObject("Optimizer")->AddComponent<ScreenOptimizer>();
  host.Step();
  EXPECT_EQ(optimizer->scrWidth, 450);
  optimizer->CheckFPS();
  host.Step(1, 0.05);
  // A frame of 0.05 s is really 20 per second; the high reading shows why the scale must not be
  // chosen this early.
  EXPECT_GT(optimizer->fps, 100.0f);
  host.RunFor(3.0, 0.05);  // twenty frames a second
  EXPECT_TRUE(optimizer->scrn);
  EXPECT_FALSE(optimizer->checkFPS);
  // 20 / 30 = 0.667 rounds up to 0.7, and 0.7 of the 450 wide window is 315.
  EXPECT_NEAR(platform->renderScale(), 0.7f, 1e-3f);
  EXPECT_EQ(platform->resolutionWidth(), 315);
  optimizer->CheckFPS();
  // At 50 frames a second a second measurement would choose full size, so a scale still at 0.7
  // shows that the request was ignored.
  host.RunFor(4.0, 0.02);
  EXPECT_NEAR(platform->renderScale(), 0.7f, 1e-3f) << "the automatic change is made once";
  // The limit of one change covers only the automatic choice; the explicit call still restores
  // full size.
  optimizer->ChangeResolutionNormal();
  EXPECT_FLOAT_EQ(platform->renderScale(), 1.0f);
}

TEST_F(HelpersTest, PopsSkipWhatIsAlreadyGoneAndOvershootBeforeSettling) {
  engine::GameObject* gone = host.scene().CreateObject("Gone");
  gone->transform().SetLocalScale(engine::Vec3::Zero());
  bool completed = false;
  // An object already at zero scale is skipped entirely: the callback does not run and the object
  // stays active. Callers must not count on the callback to continue their own sequence.
  AnimationObjectManager::Shrinked(gone->transform(), 0.3f, false, [&] { completed = true; });
  host.RunFor(1);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(gone->activeSelf());

  engine::GameObject* grow = host.scene().CreateObject("Grow");
  grow->SetActive(false);
  grow->transform().SetLocalScale(engine::Vec3::Zero());
  bool grown = false;
  AnimationObjectManager::Growth(grow->transform(), engine::Vec3::One(), 0.3f, false, [&] { grown = true; });
  // Growth switches the object on itself, before any frame has run.
  EXPECT_TRUE(grow->activeSelf());
  float peak = 0;
  // Sampling each frame catches the overshoot to about 1.1, which a look at the final scale would
  // miss. The tolerance allows for a peak that falls between two frames.
  for (int i = 0; i < 60; ++i) {
    host.Step();
    peak = std::max(peak, grow->transform().localScale().x);
  }
  EXPECT_NEAR(peak, 1.1f, 0.01f);
  EXPECT_TRUE(grown);
  EXPECT_EQ(grow->transform().localScale(), engine::Vec3::One());

  bool shrunk = false;
  AnimationObjectManager::Shrinked(grow->transform(), 0.2f, false, [&] { shrunk = true; });
  host.RunFor(0.5);
  EXPECT_TRUE(shrunk);
  EXPECT_FALSE(grow->activeSelf());
  // The shrink leaves the object inactive at exactly zero scale, the same scale that made the
  // first call in this test do nothing.
  EXPECT_EQ(grow->transform().localScale(), engine::Vec3::Zero());
}

TEST_F(HelpersTest, PeopleOnlyStandInRoomsThePlayerOwns) {
  Launch([](UserData& r) {
    r.upgradeVocal = 1;
    r.upgradeGuitar = 3;
    r.upgradeMarketing = 2;
  });
  CharacterMove* player = nullptr;
  CharacterMove* other = nullptr;
  // Sorts the people by their flag; with several of one kind the last one is kept, which is enough
  // because PlaceFor is asked with the place given.
  for (auto& c : resources->chara) (c->isPlayer ? player : other) = c.Get();
  ASSERT_TRUE(player && other);
  struct Case { bool isPlayer; int32_t drawn, place; };
  // A place the player does not own falls back to 0, the vocal studio. Guitar (1) and marketing
  // (7) are owned here, while bass (3) and management (9) are not.
  const Case cases[] = {
      {false, 0, 0}, {false, 1, 1}, {false, 3, 0}, {false, 9, 0}, {false, 7, 7},
      {true, 7, 0},  // the player's place 7 waits for the management room
      {true, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drawn));
    EXPECT_EQ((c.isPlayer ? player : other)->PlaceFor(c.drawn), c.place);
  }
  gm->SetUpgradeManagement(1);
  EXPECT_EQ(player->PlaceFor(7), 7);

  // Shown again, everybody is somewhere they may be.
  for (int round = 0; round < 10; ++round) {
    gm->ChangeEnvironment(false);
    gm->ChangeEnvironment(true);
    for (auto& c : resources->chara) {
      const engine::Vec3 at = c->transform().position();
      const auto& d = c->dest;
      EXPECT_NE(std::find(d.begin(), d.end(), at), d.end());
      EXPECT_NE(at, d[2]) << "the piano studio is not owned";
    }
  }
}

TEST(RotateObjectAngle, ThePointerQuadrantPicksTheTurn) {
  const engine::Vec2 screen{400, 800};
  struct Case { engine::Vec2 pointer; float angle; };
  // The middle of this screen is (200, 400), and the first four cases take one quadrant each. The
  // last lies exactly on the vertical middle line, belongs to neither upper quadrant and gives 0.
  for (const Case& c : {Case{{300, 600}, -90}, Case{{100, 600}, -180}, Case{{100, 200}, 90}, Case{{300, 200}, 0},
                        Case{{200, 600}, 0}}) {
    EXPECT_FLOAT_EQ(RotateObject::AngleFor(c.pointer, screen), c.angle);
  }
}

TEST_F(HelpersTest, TheDeveloperButtonOpensTheConfiguredPage) {
  engine::ui::Canvas* canvas = engine::ui::CreateCanvas(host.scene(), "Canvas");
  engine::ui::Button* button = engine::ui::CreateButton(canvas->gameObject(), "Developer", "More", {}, {200, 80});
  button->gameObject().AddComponent<VantixButtonScript>();
  // No frame runs before the press, so the script has to respond from the moment it is added.
  button->Press();
  ASSERT_EQ(platform->openedUrls().size(), 1u);
  EXPECT_EQ(platform->openedUrls()[0], WorldData::Current().developerPage);
}

TEST(WorldDataFile, AnUnreadableFileKeepsTheBuiltInStudio) {
  const auto dir = std::filesystem::temp_directory_path() / "studio-world-data-test";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "broken.json") << "{ \"rooms\": [ {\"type\": 2, \"price\": ";
  // Each fault here should cost only its own value: the price 7 is taken, the numeric name is not,
  // type 42 matches none of the ten rooms, and an order that repeats one room is replaced by the
  // default.
  std::ofstream(dir / "odd.json") << R"({"rooms": [{"type": 2, "price": 7, "name": 5}, {"type": 42}],
                                        "sceneOrder": [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]})";
  // The capture has to exist before the first load, or the warning about the broken file would not
  // be counted.
  engine::LogCapture log;
  const WorldData broken = WorldData::Load(dir / "broken.json");
  // The text breaks off in the middle of a room, so nothing from it is used and the built-in price
  // stays.
  EXPECT_EQ(broken.Room(2).price, 2000);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "broken.json"), 1);
  const WorldData odd = WorldData::Load(dir / "odd.json");
  EXPECT_EQ(odd.Room(2).price, 7);
  EXPECT_EQ(odd.Room(2).name, "Guitar Studio");
  EXPECT_EQ(odd.sceneOrder, WorldData::Defaults().sceneOrder);
  const WorldData missing = WorldData::Load(dir / "missing.json");
  EXPECT_EQ(missing.rooms.size(), 10u);
  std::filesystem::remove_all(dir);
}

}  // namespace
