// The first-run tutorial played as a new player would: eight steps reported in order, one free
// upgrade that costs nothing, the backdrop letting touches through only while the vocal studio
// is to be opened, and a skip that never shows a continue button on the sign step.
#include "ScreenFixture.h"

namespace {

class TutorialTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SaveRecord([](UserData& r) { r.money = 750; });
    Launch();
    ASSERT_TRUE(host.RunUntil([this] { return Shown(ui->tutorial); }, 3.0));
    tutorial = ui->uiTutorial.Get();
    ASSERT_NE(tutorial, nullptr);
  }
  // Waits until the button can be tapped (the line typed to its end), then taps it.
  void TapWhenReady(const std::string& path) {
    const std::string full = "Canvas/Tutorial/" + path;
    ASSERT_TRUE(host.RunUntil([&] { return engine::ui::WhyNotTappable(engine(), full).empty(); }, 8.0))
        << full << ": " << engine::ui::WhyNotTappable(engine(), full);
    std::string why;
    ASSERT_TRUE(engine::ui::TapUi(engine(), full, &why)) << why;
  }
  // What the unlock sign does when the vocal studio is opened during the tutorial.
  void OpenVocalStudioBySign() {
    gm->SetUpgradeVocal(1);
    tutorial->Next();
  }
  int Reported(int step) { return host.log().Count("FinishTutorial step=" + std::to_string(step)); }

  UITutorial* tutorial = nullptr;
};

TEST_F(TutorialTest, PlayedThroughReportsEightStepsAndLeavesMoneyAsItWas) {
  const BigInteger money = gm->Money();
  TapWhenReady("Panel1/Next");
  ASSERT_TRUE(host.RunUntil([&] { return tutorial->pressHere->activeInHierarchy(); }, 1.0));
  const float dim = 0.3f;  // the template's backdrop
  EXPECT_FALSE(tutorial->img->raycastTarget) << "the studio takes touches while the sign is to be tapped";
  EXPECT_EQ(tutorial->img->color.a, 0) << "and shows undimmed";
  OpenVocalStudioBySign();
  TapWhenReady("Panel4/Next");
  EXPECT_TRUE(tutorial->img->raycastTarget);
  EXPECT_FLOAT_EQ(tutorial->img->color.a, dim);
  TapWhenReady("Panel5/Expand");
  EXPECT_EQ(TextAt("Tutorial/Panel5/Mock/Upgrade/Price"), "<sprite=7> FREE") << "as the monologue promises";
  TapWhenReady("Panel5/Mock/Upgrade");
  EXPECT_EQ(gm->UpgradeVocal(), 2);
  EXPECT_EQ(TextAt("Tutorial/Panel5/Mock/Purchase/Text"), "Level 2");
  EXPECT_EQ(TextAt("Tutorial/Panel5/Mock/Upgrade/Price"), "<sprite=7> 4.5K");
  EXPECT_EQ(TextAt("Tutorial/Panel5/Mock/Level"), "Lvl 2");
  EXPECT_EQ(TextAt("Tutorial/Panel5/Mock/Bonus"), "+80/s");
  TapWhenReady("Panel6/Next");
  TapWhenReady("Panel6/Next");
  TapWhenReady("Panel7/Next");
  // The payout loop stays idle until the hand-over, so this is all the tutorial did to money.
  EXPECT_EQ(gm->Money(), money) << "the free upgrade takes no money";
  host.RunFor(0.5);

  for (int step = 1; step <= 8; ++step) EXPECT_EQ(Reported(step), 1) << "step " << step;
  EXPECT_EQ(Reported(9), 0);
  EXPECT_EQ(host.log().Count("UpgradeVocal"), 1);
  EXPECT_FALSE(gm->Tutorial());
  EXPECT_FALSE(Shown(ui->tutorial));
  EXPECT_EQ(ui->currState, UISTATE::MENU);
  EXPECT_FALSE(ui->blocking());
}

TEST_F(TutorialTest, SkippingTheSignLineShowsItAllAndNoContinueButton) {
  TapWhenReady("Panel1/Next");
  TapWhenReady("Panel2/Skip");
  EXPECT_EQ(TextAt("Tutorial/Panel2/Monolog"), tutorial->tutor2.monologStr[0]);
  EXPECT_FALSE(tutorial->tutor2.skipType->gameObject().activeSelf());
  EXPECT_FALSE(tutorial->tutor2.next);
  host.RunFor(2.0);
  EXPECT_EQ(tutorial->tutorialCount, 1) << "only the sign moves the tutorial on";
  EXPECT_TRUE(Shown(ui->tutorial));
}

TEST_F(TutorialTest, SkipShowsTheWholeLineAndTheContinueButton) {
  TapWhenReady("Panel1/Skip");
  EXPECT_EQ(TextAt("Tutorial/Panel1/Monolog"), tutorial->tutor1.monologStr[0]);
  EXPECT_EQ(TextAt("Tutorial/Panel1/Next/Text"), "Ok!");
  EXPECT_TRUE(engine::ui::WhyNotTappable(engine(), "Canvas/Tutorial/Panel1/Next").empty());
}

TEST_F(TutorialTest, ClosedMidwayItStartsAgainFromTheBeginning) {
  TapWhenReady("Panel1/Next");
  host.RunFor(0.5);
  OpenVocalStudioBySign();
  host.Restart();
  ScreenFixture::SetUp();
  Launch();
  ASSERT_TRUE(host.RunUntil([this] { return Shown(ui->tutorial); }, 3.0));
  EXPECT_EQ(ui->uiTutorial->tutorialCount, 0);
  EXPECT_TRUE(gm->Tutorial());
  EXPECT_EQ(gm->UpgradeVocal(), 1) << "the opened studio stays open";
}

}  // namespace
