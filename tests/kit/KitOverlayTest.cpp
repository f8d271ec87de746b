// The kit's dialogue and loading overlay, driven through the UI as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Transform.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTestDriver.h"
#include "kit/core/Dialogue.h"
#include "kit/core/Loading.h"

namespace ui = engine::ui;

namespace {

// Runs the UI system on a test host without a kit boot. Tests show an overlay, step a frame so
// that the UI takes it in, then tap by object path and look at what is left on screen.
class KitOverlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* system = host_.engine().AddSystem(std::make_unique<ui::UiSystem>(host_.engine()));
    system->input().SetWindowSize(450, 800);
    // Lets the UI driver run frames on this host during a tap. The lambda holds this fixture, so
    // TearDown has to clear it before the fixture goes.
    ui::SetUiFrameStepper([this](engine::Engine&) { host_.Step(1); });
  }
  void TearDown() override { ui::SetUiFrameStepper(nullptr); }

  engine::Engine& engine() { return host_.engine(); }
  // Reports why a tap failed and also returns the outcome, so that a test can stop on it with
  // ASSERT_TRUE; gtest's ASSERT macros cannot be used in a function that returns a value.
  bool Tap(const std::string& path) {
    std::string why;
    const bool tapped = ui::TapUi(engine(), path, &why);
    EXPECT_TRUE(tapped) << why;
    return tapped;
  }
  std::string WhyNot(const std::string& path) { return ui::WhyNotTappable(engine(), path); }
  // The loading overlay, shown, under the dialogue.
  Loading& ShownLoading() {
    Loading* loading = Loading::Create(host_.scene());
    loading->Show("Loading");
    return *loading;
  }

  engine::TestHost host_;
};

}  // namespace

TEST_F(KitOverlayTest, OkDialogueCallsBackOnceAndTheCallbackClosesIt) {
  Loading& loading = ShownLoading();
  Dialogue* dialogue = Dialogue::Create(host_.scene());
  int calls = 0;
  // With no yes or no callback the dialogue offers OK alone. The button does not close the
  // dialogue when it has a callback, so the callback hides it itself.
  dialogue->Show("Your studio was saved.", {}, {}, [&] {
    ++calls;
    Dialogue::Instance()->Hide();
  });
  host_.Step();
  EXPECT_EQ(dialogue->txtMsg->text, "Your studio was saved.");
  EXPECT_NE(WhyNot("Dialogue/Panel/Yes").find("not shown"), std::string::npos);
  EXPECT_NE(WhyNot("Dialogue/Panel/No").find("not shown"), std::string::npos);

  ASSERT_TRUE(Tap("Dialogue/Panel/OK"));  // the dialogue sits above the loading overlay
  // Extra frames after the tap, so that a second call arriving late would show up in the count.
  host_.Step(10);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(dialogue->IsShown());
  EXPECT_FALSE(loading.IsShown());  // OK takes the loading overlay down first
  EXPECT_NE(WhyNot("Dialogue/Panel/OK").find("not shown"), std::string::npos);
}

TEST_F(KitOverlayTest, YesAndNoRunTheirOwnCallbackAndLeaveClosingToIt) {
  struct Case {
    const char* button;
    int yes, no;
    bool loadingStaysUp;
  };
  // No takes the loading overlay down, as OK does, while Yes leaves it up.
  for (const Case& c : {Case{"Yes", 1, 0, true}, Case{"No", 0, 1, false}}) {
    SCOPED_TRACE(c.button);
    Loading& loading = ShownLoading();
    Dialogue* dialogue = Dialogue::Create(host_.scene());
    int yes = 0, no = 0, ok = 0;
    // An OK callback is given too, yet the OK button stays hidden: with yes and no callbacks the
    // dialogue is a question.
    dialogue->Show("Quit the game?", [&] { ++yes; }, [&] { ++no; }, [&] { ++ok; });
    host_.Step();
    EXPECT_NE(WhyNot("Dialogue/Panel/OK").find("not shown"), std::string::npos);
    ASSERT_TRUE(Tap(std::string("Dialogue/Panel/") + c.button));
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(no, c.no);
    EXPECT_EQ(ok, 0);
    EXPECT_TRUE(dialogue->IsShown());
    EXPECT_EQ(loading.IsShown(), c.loadingStaysUp);
    // Create hands back the same dialogue and overlay in the next round, so both are hidden again
    // to start it clean.
    dialogue->Hide();
    loading.Hide();
  }
}

TEST_F(KitOverlayTest, ButtonWithoutCallbackClosesTheDialogue) {
  Dialogue* dialogue = Dialogue::Create(host_.scene());
  dialogue->Show("No connection.");
  host_.Step();
  ASSERT_TRUE(Tap("Dialogue/Panel/OK"));
  EXPECT_FALSE(dialogue->IsShown());
}

TEST_F(KitOverlayTest, CallbackMayOpenTheNextMessageOrFail) {
  Dialogue* dialogue = Dialogue::Create(host_.scene());
  int second = 0;
  dialogue->Show("First", {}, {}, [&] {
    // Runs inside the first message's callback and replaces the dialogue's text and callbacks
    // while that callback is still on the stack. The dialogue must stay open with the new message,
    // so nothing may hide it after the callback returns.
    Dialogue::Instance()->Show("Second", {}, {}, [&] { ++second; throw std::runtime_error("boom"); });
  });
  host_.Step();
  ASSERT_TRUE(Tap("Dialogue/Panel/OK"));
  EXPECT_TRUE(dialogue->IsShown());
  EXPECT_EQ(dialogue->txtMsg->text, "Second");
  // The tap that opened the second message must not press its button as well.
  EXPECT_EQ(second, 0);
  ASSERT_TRUE(Tap("Dialogue/Panel/OK"));
  EXPECT_EQ(second, 1);
  // The exception from the callback ends up in the log as one error and does not escape through
  // the tap.
  EXPECT_EQ(host_.log().Count(engine::LogLevel::Error, "boom"), 1);
}

TEST_F(KitOverlayTest, OnlyOneOfEachOverlayLives) {
  Dialogue* dialogue = Dialogue::Create(host_.scene());
  Loading* loading = Loading::Create(host_.scene());
  EXPECT_EQ(Dialogue::Create(host_.scene()), dialogue);
  EXPECT_EQ(Loading::Create(host_.scene()), loading);
  host_.Step();
  EXPECT_EQ(Dialogue::Instance(), dialogue);
  EXPECT_EQ(Loading::Instance(), loading);
  EXPECT_EQ(host_.scene().FindObjectsOfType<Dialogue>(true).size(), 1u);
  EXPECT_EQ(host_.scene().FindObjectsOfType<Loading>(true).size(), 1u);
  // Both start hidden.
  EXPECT_FALSE(dialogue->IsShown());
  EXPECT_FALSE(loading->IsShown());
}

TEST_F(KitOverlayTest, LoadingSwallowsTouchesMeantForWhatIsBeneath) {
  ui::Canvas* canvas = ui::CreateCanvas(host_.scene(), "Canvas");
  int clicks = 0;
  ui::CreateButton(canvas->gameObject(), "Play", "Play", {0, 400}, {300, 100})->onClick.AddListener([&] { ++clicks; });
  Loading& loading = ShownLoading();
  host_.Step();

  EXPECT_NE(WhyNot("Canvas/Play").find("covered by 'Loading/Backdrop'"), std::string::npos) << WhyNot("Canvas/Play");
  // Sends raw pointer events because Tap would fail the test on a covered button. The touch has to
  // go through the normal hit test and end at the overlay.
  ui::PointerDownAt(engine(), {360, 1040});
  ui::PointerUpAt(engine(), {360, 1040});
  EXPECT_EQ(clicks, 0);

  loading.Hide();
  // The same button works once the overlay is gone, and a count of one shows that the swallowed
  // touch was not kept for later.
  ASSERT_TRUE(Tap("Canvas/Play"));
  EXPECT_EQ(clicks, 1);
}

TEST_F(KitOverlayTest, SpinnerTurnsWhileTheGameClockIsPaused) {
  Loading& loading = ShownLoading();
  // Stops scaled time, so a spinner that used it would stand still.
  engine().time().timeScale = 0;
  host_.Step();
  const float before = loading.spinner->transform().localEulerAngles().z;
  host_.Step(6);  // a tenth of a second
  const float after = loading.spinner->transform().localEulerAngles().z;
  // The angle wraps at 360, and remainder brings the difference back to the short way round: from
  // 350 to 10 degrees is -340, which becomes 20. The direction of the turn does not matter.
  const float turned = std::fabs(std::remainder(after - before, 360.0f));
  EXPECT_NEAR(turned, Loading::kSpinDegreesPerSecond * 0.1f, 1.0f);
}

TEST_F(KitOverlayTest, ProgressIsHeldBetweenEmptyAndFull) {
  Loading& loading = ShownLoading();
  EXPECT_FALSE(loading.progressBar->activeSelf());  // a plain spinner until progress is known
  struct Case {
    float given, shown;
  };
  // NaN needs its own case because it fails every ordering comparison, and a plain clamp would let
  // it through to the anchor.
  for (const Case& c : {Case{0.25f, 0.25f}, Case{-1, 0}, Case{7, 1}, Case{std::numeric_limits<float>::quiet_NaN(), 0}}) {
    loading.SetProgress(c.given);
    EXPECT_FLOAT_EQ(loading.progress(), c.shown) << c.given;
    EXPECT_FLOAT_EQ(loading.progressFill->anchorMax.x, c.shown) << c.given;
  }
  EXPECT_TRUE(loading.progressBar->activeSelf());
  // A new Show forgets the old progress and goes back to the plain spinner.
  loading.Show("Again");
  EXPECT_FALSE(loading.progressBar->activeSelf());
}
