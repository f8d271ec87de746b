// The game manager's record properties, reports and studio switches.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StudioFixture.h"
#include "economy/MoneyPerSec.h"
#include "economy/Upgrader.h"
#include "engine/core/Preferences.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace {

using GameManagerTest = StudioFixture;

// What a fresh read of the preferences file holds once the saves handed to the writer thread
// are written: the test's view of "on disk".
std::string StoredOnDisk(engine::TestHost& host, const char* key) {
  // The wait has to come first: the second Preferences object reads the file itself and could
  // otherwise see an older state.
  host.engine().prefs().WaitForSaves();
  return engine::Preferences(host.engine().prefs().file()).GetString(key);
}

nlohmann::json RecordOnDisk(engine::TestHost& host) {
  host.engine().prefs().WaitForSaves();
  engine::Preferences disk(host.engine().prefs().file());
  // A missing record parses as an empty object. Looking up a field in it then gives null, so the
  // caller's comparison fails instead of the parse.
  return nlohmann::json::parse(disk.GetString(UserData::kDataKey, "{}"));
}

TEST_F(GameManagerTest, TutorialFlagsReadAsPendingUntilTheRecordIsLoaded) {
  gm = GameManager::Instance();
  EXPECT_EQ(gm->userData, nullptr);
  EXPECT_TRUE(gm->Tutorial());
  EXPECT_TRUE(gm->TutorialHiring());
  EXPECT_TRUE(gm->TutorialSongLab());
  EXPECT_TRUE(gm->TutorialFirstSongLab());
  EXPECT_TRUE(gm->TutorialStatistic());
  EXPECT_TRUE(gm->TutorialFirstStatistic());
  gm->SetLevel(5);  // dropped, with a warning, rather than crashing
  EXPECT_EQ(gm->Level(), 1);
  // The count of one also shows that the getters above return their defaults without this warning.
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, "not loaded"), 1);
}

TEST_F(GameManagerTest, EverySetterIsOnDiskAtOnceAndMoneyWaitsForTheNextFlush) {
  LaunchPastTutorial();
  gm->SetSound(false);
  gm->SetGraphic(2);
  gm->SetUpgradeHRD(7);
  gm->SetFansTotal(12.5f);
  // One read after four setters is enough, because RecordOnDisk waits for the pending saves first.
  nlohmann::json disk = RecordOnDisk(host);
  EXPECT_EQ(disk["sound"], false);
  EXPECT_EQ(disk["graphic"], 2);
  EXPECT_EQ(disk["upgradeHRD"], 7);
  EXPECT_EQ(disk["fansTotal"], 12.5);

  // Money changes in the in-memory preferences at once but doesn't start a save. StoredOnDisk
  // waits for the writer, so finding the old amount there means that no save was queued, not that
  // one was slow.
  gm->SetMoney(BigInteger::Parse("1000000000000000000000000000000"));
  EXPECT_EQ(host.engine().prefs().GetString(UserData::kMoneyKey), "1000000000000000000000000000000");
  EXPECT_NE(StoredOnDisk(host, UserData::kMoneyKey), "1000000000000000000000000000000");
  gm->SetMilestone(2);  // the next save carries the money to disk
  EXPECT_EQ(StoredOnDisk(host, UserData::kMoneyKey), "1000000000000000000000000000000");
}

TEST_F(GameManagerTest, RoomLevelsByIdMatchTheNamedProperties) {
  LaunchPastTutorial();
  // Ids 0 to 9 get levels 1 to 10, so each room has its own value and a swapped id would show:
  // drum is id 4 and reads 5.
  for (int32_t id = 0; id < 10; ++id) gm->SetUpgradeLevel(id, id + 1);
  EXPECT_EQ(gm->UpgradeVocal(), 1);
  EXPECT_EQ(gm->UpgradeDrum(), 5);
  EXPECT_EQ(gm->UpgradeManagement(), 10);
  EXPECT_EQ(gm->UpgradeLevel(10), 0);
  gm->SetUpgradeLevel(-1, 4);  // not a room: nothing changes
  // TotalStudio counts the rooms above level zero and doesn't add up their levels, which would
  // give 55.
  EXPECT_EQ(gm->TotalStudio(), 10);
}

TEST_F(GameManagerTest, FormulasReadTheRecordAndTheSongList) {
  // Only the first song is produced. The 300 of the second must appear in neither the income nor
  // the song count.
  AddSong(500, 7200);
  AddSong(300, 3600, /*produced=*/false);
  LaunchPastTutorial([](UserData& record) {
    record.upgradeVocal = 5;
    record.upgradeHRD = 30;
    record.level = 6;
    record.experience = 909;
  });
  // These are the plain room incomes, without songs or the level multiplier. The paid figure below
  // cuts each room's product to a whole number first: 52.499996 x 4.2 is about 220.49 and counts
  // as 220.
  EXPECT_EQ(gm->IncomePerSec(), 52.499996f + 4994.9995f);
  // Level 6 multiplies by 4.2: 220 + 20978, plus the produced song.
  EXPECT_EQ(gm->IncreaseMoneyPerSec(), 500.0f + 220.0f + 20978.0f);
  EXPECT_EQ(gm->IncreaseFansPerSec(), 2.0f);
  EXPECT_EQ(gm->NeededExp(), 909.99994f);
  // The 909 points suffice although 909.99994 are needed, because the threshold is cut to a whole
  // number.
  EXPECT_TRUE(gm->IncreaseLevel());
  // 21698 is the paid income checked above, 500 + 220 + 20978; the mini game pays thirty times
  // that.
  EXPECT_EQ(gm->GetMoneyMiniGame(), BigInteger(30 * 21698));
  EXPECT_EQ(gm->TotalStudio(), 2);
  EXPECT_EQ(gm->TotalSong(), 1);
}

TEST_F(GameManagerTest, PausingReportsTheTotalsSinceLaunchOnceTheTutorialIsDone) {
  Launch();  // tutorial pending
  // Drops what the launch recorded, so that the comparison sees only calls caused by the pause.
  calls.clear();
  host.engine().Pause(true);
  EXPECT_TRUE(calls.empty());

  host.Restart();
  calls.clear();
  AddSong(1);
  LaunchPastTutorial([](UserData& record) { record.upgradeGuitar = 2; });
  // The reports cut the timers to whole seconds: 61.9 is sent as 61, and 0.5 is still sent, as 0.
  gm->minigameTimer = 61.9f;
  gm->upgradeTimer = 3.2f;
  gm->songLabTimer = 0.5f;
  calls.clear();
  host.engine().Pause(true);
  // The vector also fixes the order of the reports. The guitar room at level 2 counts as one
  // unlocked studio.
  EXPECT_EQ(calls, (std::vector<std::string>{"MinigameTimeSpent seconds=61", "UpgradeTimeSpent seconds=3",
                                             "SongLabTimeSpent seconds=0", "TotalStudio unlocked=1",
                                             "TotalSong unlocked=1"}));
  calls.clear();
  host.engine().Pause(false);  // resuming reports nothing
  EXPECT_TRUE(calls.empty());
}

TEST_F(GameManagerTest, PlayMiniGameRecordsReportsLoadsAnAdAndTransitions) {
  LaunchPastTutorial();
  gm->SetTempExp(120);
  calls.clear();
  gm->PlayMiniGame(12);
  EXPECT_EQ(calls, (std::vector<std::string>{"miniGame 12", "StartMiniGame minigame_id=12", "loadInterstitial",
                                             "transition 1 0"}));
  // Starting a mini game clears the 120 points set above.
  EXPECT_EQ(gm->TempExp(), 0);
}

TEST_F(GameManagerTest, AnalyticsGoToTheLogUntilAClientIsConnected) {
  LaunchPastTutorial();
  // Swapped in after the launch, so this event goes to the null client, which writes it as a log
  // line.
  gm->roles.analytics = &NullAnalyticsEvents::Instance();
  gm->SendFirebaseAnalytics("UpgradeVocal", "level", "3");
  EXPECT_TRUE(host.log().Contains("UpgradeVocal level=3"));
}

TEST_F(GameManagerTest, InitButtonMiniGamesClearsQuickPlayThenInitsEveryButtonInOrder) {
  LaunchPastTutorial();
  gm->isReadyMiniGames = true;
  gm->quickPlay = [] {};
  // The first button records the flag as it stands during the call. Reading ready=0 proves that it
  // was cleared before the buttons ran and not afterwards.
  gm->buttonMiniGames = {[this] { calls.push_back("button 0 ready=" + std::to_string(gm->isReadyMiniGames)); },
                         [this] { calls.push_back("button 1"); }};
  calls.clear();
  gm->InitButtonMiniGames();
  EXPECT_EQ(calls, (std::vector<std::string>{"button 0 ready=0", "button 1", "setQuickPlay"}));
  EXPECT_FALSE(gm->quickPlay);
}

TEST_F(GameManagerTest, EnvironmentCameraAndGraphicsSwitches) {
  auto* idle = host.scene().CreateObject("Idle");
  auto* mini = host.scene().CreateObject("Mini");
  auto* camera = host.scene().CreateObject("Camera");
  // The objects are assigned before the launch, because the end of the preload already switches
  // them.
  gm = GameManager::Instance();
  gm->idleGameEnvironment = idle;
  gm->miniGameEnvironment = mini;
  gm->idleMainCamera = camera;
  LaunchPastTutorial();  // the preload ends in the studio view
  EXPECT_TRUE(idle->activeSelf());
  EXPECT_FALSE(mini->activeSelf());

  calls.clear();
  gm->ChangeEnvironment(false);
  EXPECT_FALSE(idle->activeSelf());
  EXPECT_TRUE(mini->activeSelf());
  EXPECT_FALSE(camera->activeSelf());
  // Leaving the studio view only toggles objects; the camera is reset on the way back.
  EXPECT_TRUE(calls.empty());
  gm->ChangeEnvironment(true);
  EXPECT_TRUE(camera->activeSelf());
  EXPECT_EQ(calls, std::vector<std::string>{"resetCamera"});

  // With the tutorial pending again, the camera switch goes to the tutorial camera.
  gm->SetTutorial(true);
  calls.clear();
  gm->ChangeCamera(false);
  EXPECT_EQ(calls, std::vector<std::string>{"tutorialCamera"});

  calls.clear();
  // The ids -1 and 3 lie outside the profiles and are ignored, so two of the four calls arrive.
  for (int32_t id : {-1, 0, 2, 3}) gm->ChangeGraphic(id);
  EXPECT_EQ(calls, (std::vector<std::string>{"profile 0", "profile 2"}));
}

TEST_F(GameManagerTest, StartWritesTheWidestFieldOfViewIntoTheZoomBound) {
  gm = GameManager::Instance();
  Connect(*gm);
  // The aspect must be set before the step, because Start computes the bound during it.
  standIns.aspect = 1.0f;
  host.Step();
  const float bound = standIns.zoomUpperBound;
  const int fps = standIns.fps;
  EXPECT_EQ(gm->gameObject().name(), "GameManager");
  EXPECT_NEAR(bound, 40.0f, 1e-4);
  EXPECT_EQ(gm->maxFov, bound);
  EXPECT_EQ(fps, 60);
  // The vertical angle is 2 x atan(tan(h / 2) / aspect). For 90 degrees at aspect 2 that is 2 x
  // atan(0.5) = 53.13, and at aspect 1 the angle stays the same, which matches the bound of 40.
  EXPECT_NEAR(GameManager::CalcVertivalFOV(40, 720.0f / 1280.0f), 65.8f, 0.05f);
  EXPECT_NEAR(GameManager::CalcVertivalFOV(90, 2.0f), 53.13f, 0.01f);
}

TEST_F(GameManagerTest, SpawnVfxCorrectPlacesACopyUnderTheParent) {
  host.engine().templates().Register("Prefabs/VFX/Correct", [](engine::Scene& scene, engine::Transform* parent) {
    return scene.CreateObject("Correct", parent);
  });
  LaunchPastTutorial();
  // vfxCorrect holds the name under which the template was registered above; the two must match
  // for the spawn to find it.
  gm->vfxCorrect = "Prefabs/VFX/Correct";
  auto* parent = host.scene().CreateObject("Piece");
  engine::GameObject* vfx = gm->SpawnVfxCorrect(&parent->transform(), {1, 2, 3}, {2, 2, 2});
  ASSERT_NE(vfx, nullptr);
  EXPECT_EQ(vfx->transform().parent(), &parent->transform());
  EXPECT_EQ(vfx->transform().localPosition().y, 2.0f);
  EXPECT_EQ(vfx->transform().localScale().x, 2.0f);
}

TEST_F(GameManagerTest, UpgraderRaisesOneLevelSavesAndReportsWithoutACap) {
  // Management starts at 30, where the tested price table ends, so reaching 31 shows that the
  // upgrader has no upper limit.
  LaunchPastTutorial([](UserData& record) { record.upgradeManagement = 30; });
  ASSERT_TRUE(gm->upgrader);
  EXPECT_EQ(gm->upgrader.Get(), gm->gameObject().GetComponent<Upgrader>());
  calls.clear();
  gm->upgrader->UpgradeVocal();
  gm->upgrader->UpgradeManagement();
  gm->upgrader->Upgrade(10);  // not a room
  EXPECT_EQ(calls, (std::vector<std::string>{"UpgradeVocal level=1", "UpgradeManagement level=31"}));
  EXPECT_EQ(RecordOnDisk(host)["upgradeVocal"], 1);
  EXPECT_EQ(gm->UpgradeManagement(), 31);
}

TEST_F(GameManagerTest, MoneyPerSecShowsTheRoomsPaidIncomeAndFillsOverTenSeconds) {
  LaunchPastTutorial([](UserData& record) { record.upgradeVocal = 5; });
  auto* label = host.scene().CreateObject("Label")->AddComponent<MoneyPerSec>();
  label->type = 1;
  std::string shown;
  label->income = [&](const std::string& text) { shown = text; };
  label->UpdateIncome();
  // The vocal room at level 5 earns 52.499996 x 4 = 209.99, which is cut to 209.
  EXPECT_EQ(shown, "<sprite=7> +209/s");
  EXPECT_EQ(label->incomeText(), shown);

  // The value is the time since the second argument divided by ten and capped at one: (12.5 - 10)
  // / 10 = 0.25, while 25 would give 1.5.
  EXPECT_EQ(MoneyPerSec::SliderValue(12.5f, 10.0f), 0.25f);
  EXPECT_EQ(MoneyPerSec::SliderValue(25.0f, 10.0f), 1.0f);
  host.Step();
  EXPECT_EQ(label->incomeSliderValue(), MoneyPerSec::SliderValue(Now(), gm->nextGetMoney));
}

}  // namespace
