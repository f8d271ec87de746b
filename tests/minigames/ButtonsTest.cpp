// The entry buttons of the studio: the rooms they take, where they stand, what they offer, and
// how they walk their orders.
#include <set>

#include "MiniGameFixture.h"
#include "driver/ScenarioParser.h"
#include "driver/ScenarioRunner.h"
#include "engine/ui/UiTestDriver.h"
#include "engine/platform/NullPlatform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "minigames/ButtonMiniGame.h"
#include "screens/UICurrentSong.h"

namespace minigames_test {
namespace {

// Shared base for the entry-button tests. The tests drive the buttons through
// gm()->InitButtonMiniGames(), which deals a mini-game and a room to hidden buttons and leaves
// shown ones as they are, so a test that wants a fresh deal hides them first.
class Buttons : public MiniGameTest {
 protected:
  std::vector<ButtonMiniGame*> buttons() { return host.scene().FindObjectsOfType<ButtonMiniGame>(true); }
  // Several tests assert shown() straight after this without polling, so the 4.5 seconds must
  // outlast the delay before the buttons appear.
  void WaitForButtons() { RunFor(4.5); }
};

// Rooms are shared once they run out: with room 0 alone open, all three buttons must still show,
// each with placement 0.
TEST_F(Buttons, WithOnlyTheVocalStudioOpenEveryButtonTakesIt) {
  LoadStudio({0});
  WaitForButtons();
  ASSERT_EQ(buttons().size(), 3u);
  for (ButtonMiniGame* b : buttons()) {
    EXPECT_TRUE(b->shown()) << b->btnID;
    EXPECT_EQ(b->placement, 0) << b->btnID;
    // Mini-game ids start at 1 and the objectives list at 0, so id 12 reads entry 11.
    EXPECT_EQ(b->labelGame->text, manager()->objectivesShort[static_cast<size_t>(b->gameLoaded - 1)]);
    EXPECT_TRUE(manager()->IsComplete(b->gameLoaded)) << b->gameLoaded;
  }
  EXPECT_TRUE(gm()->isReadyMiniGames);
  EXPECT_TRUE(gm()->quickPlay);
}

// A finger's size, inside the window, clear of the current-song strip and of every other
// button of the studio, on upright phones of a few shapes.
TEST_F(Buttons, EachButtonIsLargeAndClearOfTheStripAndOfEveryOtherButton) {
  // Both limits are in screen units and stay the same at every window size tried, so the narrowest
  // window is held to the same 56 as the widest.
  constexpr float kTouch = 56, kFromStrip = 16;
  LoadStudio({0, 1, 2});
  WaitForButtons();
  auto rect = [](const engine::GameObject& o) { return o.GetComponent<engine::ui::RectTransform>()->ScreenRect(); };
  const std::vector<UICurrentSong*> strips = host.scene().FindObjectsOfType<UICurrentSong>();
  ASSERT_EQ(strips.size(), 1u);
  const engine::GameObject& strip = strips.front()->transform().Find("Panel")->gameObject();
  // A window size for the studio's camera too, so the unlock signs stand where a window shows them.
  auto* window = host.engine().AddSystem(std::make_unique<engine::NullPlatform>());
  for (engine::Vec2 size : {engine::Vec2{450, 800}, engine::Vec2{480, 800}, engine::Vec2{1080, 1920}}) {
    SCOPED_TRACE(::testing::Message() << size.x << " x " << size.y);
    // The platform window and the UI input each keep a size of their own; both must change
    // together, and the two frames stepped below let the layout follow before any rectangle is
    // read.
    window->SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    host.engine().Get<engine::ui::UiSystem>()->input().SetWindowSize(static_cast<int>(size.x), static_cast<int>(size.y));
    host.Step(2, kFrame);
    ASSERT_TRUE(strip.activeInHierarchy());
    const engine::Rect s = rect(strip);
    for (ButtonMiniGame* b : buttons()) {
      ASSERT_TRUE(b->shown()) << b->btnID;
      const engine::Rect r = rect(b->button->gameObject());
      EXPECT_GE(r.width, kTouch) << b->btnID;
      EXPECT_GE(r.height, kTouch) << b->btnID;
      EXPECT_GE(r.x, 0) << b->btnID;
      EXPECT_LE(r.x + r.width, size.x) << b->btnID;
      // Screen y grows downwards, so a button's bottom edge is y plus height. With the strip's top
      // at 700, that edge may reach 684 at most.
      EXPECT_LE(r.y + r.height, s.y - kFromStrip) << b->btnID << " stands clear above the strip";
      for (engine::ui::Button* other : host.scene().FindObjectsOfType<engine::ui::Button>()) {
        // A button always overlaps itself, so it is left out of the comparison.
        if (other == b->button.Get()) continue;
        const engine::Rect o = rect(other->gameObject());
        EXPECT_TRUE(r.Intersect(o).empty()) << b->btnID << " at " << r.x << "," << r.y << " " << r.width << "x" << r.height
                                            << " covers " << other->gameObject().Path() << " at " << o.x << "," << o.y << " "
                                            << o.width << "x" << o.height;
      }
    }
  }
}

TEST_F(Buttons, ButtonsTakeDifferentOpenRoomsWhileThereAreAny) {
  LoadStudio({0, 3, 7});
  for (int round = 0; round < 8; ++round) {
    // A shown button would keep its room, and later rounds would only check the first deal again.
    for (ButtonMiniGame* b : buttons()) b->button->gameObject().SetActive(false);
    gm()->InitButtonMiniGames();
    std::set<int32_t> rooms;
    for (ButtonMiniGame* b : buttons()) rooms.insert(b->placement);
    // Three buttons over three rooms: if two shared one, the set would hold two entries and
    // differ.
    EXPECT_EQ(rooms, (std::set<int32_t>{0, 3, 7})) << "round " << round;
  }
}

TEST_F(Buttons, AShownButtonKeepsItsMiniGameAndRoom) {
  LoadStudio({0, 1, 2});
  WaitForButtons();
  ButtonMiniGame* b = buttons().front();
  ASSERT_TRUE(b->shown());
  const int32_t id = b->gameLoaded, room = b->placement;
  // Nothing is hidden beforehand, so these repeated calls must leave the offer alone.
  for (int n = 0; n < 3; ++n) gm()->InitButtonMiniGames();
  EXPECT_EQ(b->gameLoaded, id);
  EXPECT_EQ(b->placement, room);
  EXPECT_TRUE(b->shown());
}

// Tapped through the UI, a button starts its mini-game; its next id is another one until
// each has come once.
TEST_F(Buttons, EachIdComesOnceBeforeAnyRepeats) {
  LoadStudio();
  ButtonMiniGame* b = buttons().front();
  ASSERT_FALSE(Incomplete().empty());
  b->miniGameIds = {12, 18, 21, 32, Incomplete().front()};  // the last cannot be played and is never offered
  // Hidden so that the next deal draws from the new list instead of keeping the id already on
  // offer.
  b->button->gameObject().SetActive(false);
  std::vector<int32_t> played;
  // As many turns as there are playable ids: one repeat, such as 12, 18, 12, 32, would leave three
  // distinct ids and fail the final comparison, which ignores the order.
  for (int n = 0; n < 4; ++n) {
    gm()->InitButtonMiniGames();
    ASSERT_TRUE(RunUntil([&] { return b->shown(); }, 5));
    // Read before the tap, to compare the mini-game that starts with the one the button was
    // offering.
    const int32_t offered = b->gameLoaded;
    std::string why;
    ASSERT_TRUE(engine::ui::TapUi(host.engine(), b->button->gameObject().Path(), &why)) << why;
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::INGAME && !ui()->blocking(); }, 3));
    EXPECT_EQ(manager()->miniGame, offered);
    played.push_back(offered);
    gameplay()->Home();
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
    // This includes the button under test; left showing, it would offer the same id again on the
    // next turn.
    for (ButtonMiniGame* other : buttons()) other->button->gameObject().SetActive(false);
  }
  EXPECT_EQ(std::set<int32_t>(played.begin(), played.end()), (std::set<int32_t>{12, 18, 21, 32}));
}

TEST_F(Buttons, AButtonWithNothingPlayableStaysHidden) {
  LoadStudio({0, 1});
  ButtonMiniGame* b = buttons().back();
  b->miniGameIds = Incomplete(3);
  ASSERT_FALSE(b->miniGameIds.empty());
  b->button->gameObject().SetActive(false);
  gm()->InitButtonMiniGames();
  // Gives a wrongly dealt button time to appear; checked at once, it could pass merely because it
  // had not shown yet.
  WaitForButtons();
  EXPECT_FALSE(b->shown());
  // The flags are indexed by btnID, and -1 marks a button without a room, leaving the rooms to the
  // others.
  EXPECT_EQ(gm()->buttonFlag[static_cast<size_t>(b->btnID)], -1) << "it holds no room";
}

// A scenario's `minigame` step starts a set the way a button offering it does, and refuses, with
// one reason, what no button could start.
TEST_F(Buttons, TheScenarioStepStartsASetAsAButtonWould) {
  LoadStudio();
  driver::ScenarioRunner runner(session);
  auto run = [&](const char* line) { return runner.Run(driver::ScenarioParser::Parse(line)); };

  ASSERT_FALSE(Incomplete().empty());
  const std::string held = std::to_string(Incomplete().front());
  driver::ScenarioOutcome refused = run(("minigame " + held).c_str());
  EXPECT_FALSE(refused.ok);
  // Matching the text of the reason makes sure the step was refused for being unplayable and not
  // for some other failure, such as a bad parse.
  EXPECT_NE(refused.why.find("set " + held + " cannot be played to its end"), std::string::npos) << refused.Describe();
  EXPECT_EQ(ui()->currState, UISTATE::MENU);

  driver::ScenarioOutcome started = run("minigame 8");
  ASSERT_TRUE(started.ok) << started.Describe();
  ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::INGAME && !ui()->blocking(); }, 3));
  ASSERT_TRUE(manager()->currentMiniGame);
  EXPECT_EQ(manager()->miniGame, 8);
  // Exactly one start event carries the id, so neither a missing nor a doubled report passes.
  EXPECT_EQ(Events("StartMiniGame", "minigame_id", "8"), 1);

  // Sent while set 8 is running: the reason must name the screen state, and the running mini-game
  // must stay as it is.
  refused = run("minigame 23");
  EXPECT_NE(refused.why.find("set 23 starts from the studio, but the screen state is INGAME"), std::string::npos)
      << refused.Describe();
  EXPECT_EQ(manager()->miniGame, 8);
}

}  // namespace
}  // namespace minigames_test
