#pragma once
// Owns the player record and runs the economy: loads the record during start-up, settles the
// time the game was closed, and once per payout interval while the player is in the studio pays
// income, counts the boost down, adds fans, refreshes the open screen and stamps the last-seen
// time. Every property that changes the record saves it at once.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/BigInteger.h"
#include "economy/MoneyNotation.h"
#include "economy/SaveBackups.h"
#include "economy/TimeAway.h"
#include "common/SceneSingleton.h"
#include "economy/UserData.h"
#include "engine/core/EngineSystem.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "roles/EconomySignals.h"
#include "roles/IAdOffers.h"
#include "roles/IAnalyticsEvents.h"
#include "roles/IDisplaySettings.h"
#include "roles/IEconomyScreens.h"
#include "roles/IMiniGames.h"
#include "roles/ISongScreens.h"
#include "roles/ISongs.h"
#include "roles/IStudioCamera.h"
#include "roles/IStudioWorld.h"

class Upgrader;

namespace engine {
class Transform;
}

class GameManager : public SceneSingleton<GameManager>, public engine::ApplicationListener {
 public:
  // Scene values.
  bool isTestMiniGames = false;
  int32_t testLevel = 0;
  bool isOfflineIncome = false;  // an offline payment waits for the offline-income screen
  float minigameTimer = 0;
  float songLabTimer = 0;
  float upgradeTimer = 0;
  std::array<int32_t, 3> buttonFlag{};
  std::vector<engine::Vec3> buttonPos;
  bool allowMultiTouch = true;
  bool fpsScreenOptimizing = false;
  engine::Ref<engine::Component> scrOps;
  std::unique_ptr<UserData> userData;  // null until the preload has run
  engine::Ref<Upgrader> upgrader;
  engine::Ref<engine::GameObject> idleMainCamera;
  engine::Ref<engine::GameObject> idleGameEnvironment;
  engine::Ref<engine::GameObject> miniGameEnvironment;
  // The entry buttons' Init, in array order.
  std::vector<std::function<void()>> buttonMiniGames;
  int32_t profileMinigame = 3;
  std::array<int32_t, 3> profileGraphics{0, 1, 2};
  std::string vfxCorrect;  // template path of the effect shown for a correct action
  int32_t debugMiniGames = 0;
  bool isReadyMiniGames = false;
  std::function<void()> quickPlay;
  float maxFov = 0;
  float payout = 1;
  float interval = 1;
  float nextPayoutTime = 0;
  float nextGetMoney = 0;
  bool doneLoad = false;
  float maxLength = 0;

  // The parts the economy asks things of; each stands for "nothing there" until the composition
  // root connects the real one, so the economy runs on its own in tests and tools.
  struct Roles {
    IEconomyScreens* screens = &NullEconomyScreens::Instance();
    ISongScreens* songScreens = &NullSongScreens::Instance();
    IStudioCamera* camera = &NullStudioCamera::Instance();
    IStudioWorld* world = &NullStudioWorld::Instance();
    ISongs* songs = &NullSongs::Instance();
    IMiniGames* miniGames = &NullMiniGames::Instance();
    IAdOffers* ads = &NullAdOffers::Instance();
    IAnalyticsEvents* analytics = &NullAnalyticsEvents::Instance();
    IDisplaySettings* display = &NullDisplaySettings::Instance();
  };
  Roles roles;
  // Published by the record's setters as each value changes, and at the end of each payout tick.
  EconomySignals signals;

  // Pending reward screens.
  const BigInteger& TempMoney() const { return tempMoney_; }
  // The absence the last settlement paid for (all zero until one paid).
  const TimeAway& OfflineAway() const { return offlineAway_; }
  void SetTempMoney(BigInteger value) { tempMoney_ = std::move(value); }
  int32_t TempExp() const { return tempExp_; }
  void SetTempExp(int32_t value) { tempExp_ = value; }
  bool IsSongLab() const { return isSongLab_; }
  void SetIsSongLab(bool value) { isSongLab_ = value; }
  bool IsMinigame() const { return isMinigame_; }
  void SetIsMinigame(bool value) { isMinigame_ = value; }
  bool IsUpgrade() const { return isUpgrade_; }
  void SetIsUpgrade(bool value) { isUpgrade_ = value; }

  // The record. Setters save it at once (Money only the money key).
  bool Sound() const;
  void SetSound(bool value);
  bool BGM() const;
  void SetBGM(bool value);
  bool Vibrate() const;
  void SetVibrate(bool value);
  // The tutorial flags read as pending until the record is loaded.
  bool Tutorial() const;
  void SetTutorial(bool value);
  bool TutorialHiring() const;
  void SetTutorialHiring(bool value);
  bool TutorialSongLab() const;
  void SetTutorialSongLab(bool value);
  bool TutorialFirstSongLab() const;
  void SetTutorialFirstSongLab(bool value);
  bool TutorialStatistic() const;
  void SetTutorialStatistic(bool value);
  bool TutorialFirstStatistic() const;
  void SetTutorialFirstStatistic(bool value);
  BigInteger Money() const;
  void SetMoney(BigInteger value);
  int32_t Experience() const;
  void SetExperience(int32_t value);
  float SavedExperience() const;
  void SetSavedExperience(float value);
  int32_t Level() const;
  void SetLevel(int32_t value);
  int32_t Graphic() const;
  void SetGraphic(int32_t value);
  float FansTotal() const;
  void SetFansTotal(float value);
  int32_t Milestone() const;
  void SetMilestone(int32_t value);
  int32_t UpgradeVocal() const { return UpgradeLevel(0); }
  void SetUpgradeVocal(int32_t value) { SetUpgradeLevel(0, value); }
  int32_t UpgradeGuitar() const { return UpgradeLevel(1); }
  void SetUpgradeGuitar(int32_t value) { SetUpgradeLevel(1, value); }
  int32_t UpgradePiano() const { return UpgradeLevel(2); }
  void SetUpgradePiano(int32_t value) { SetUpgradeLevel(2, value); }
  int32_t UpgradeBass() const { return UpgradeLevel(3); }
  void SetUpgradeBass(int32_t value) { SetUpgradeLevel(3, value); }
  int32_t UpgradeDrum() const { return UpgradeLevel(4); }
  void SetUpgradeDrum(int32_t value) { SetUpgradeLevel(4, value); }
  int32_t UpgradeStorage() const { return UpgradeLevel(5); }
  void SetUpgradeStorage(int32_t value) { SetUpgradeLevel(5, value); }
  int32_t UpgradeProduction() const { return UpgradeLevel(6); }
  void SetUpgradeProduction(int32_t value) { SetUpgradeLevel(6, value); }
  int32_t UpgradeMarketing() const { return UpgradeLevel(7); }
  void SetUpgradeMarketing(int32_t value) { SetUpgradeLevel(7, value); }
  int32_t UpgradeHRD() const { return UpgradeLevel(8); }
  void SetUpgradeHRD(int32_t value) { SetUpgradeLevel(8, value); }
  int32_t UpgradeManagement() const { return UpgradeLevel(9); }
  void SetUpgradeManagement(int32_t value) { SetUpgradeLevel(9, value); }
  // The upgrade level of room id 0..9 (0 for any other id); the setter ignores other ids.
  int32_t UpgradeLevel(int32_t id) const;
  void SetUpgradeLevel(int32_t id, int32_t value);
  int32_t BoostTime() const;
  void SetBoostTime(int32_t value);
  std::string OfflineTime() const;
  void SetOfflineTime(std::string value);
  // The number notation of every screen; kept beside the record (see MoneyNotation.h).
  MoneyNotation Notation() const;
  void SetNotation(MoneyNotation value);

  // The data folder's backups of the whole save (see SaveBackups).
  SaveBackups Backups() const;
  // Writes the whole save as a new backup: its name, or nothing with why.
  std::optional<std::string> BackUp(std::string& why);
  // Replaces the save by the backup `name` (one of Backups().List()) after backing the current
  // one up, then starts the studio again from it as a relaunch would. False with why, and
  // nothing changed, when the backup cannot be restored.
  bool Restore(const std::string& name, std::string& why);

  // Start-up step run by the loading sequence: record, upgrader, optimiser, offline settlement.
  engine::Routine Preload();

  // The economy formulas over the record and the song list.
  float CalculateIncome(int32_t id) const;
  float IncomePerSec() const;
  float IncreaseMoneyPerSec() const;
  float IncreaseFansPerSec() const;
  float NeededExp() const;
  bool IncreaseLevel() const;
  // Thirty seconds of whole income. A BigInteger, so a large studio cannot wrap it negative.
  BigInteger GetMoneyMiniGame() const;
  int32_t TotalStudio() const;
  int32_t TotalSong() const;

  void PlayMiniGame(int32_t minigame);
  void InitButtonMiniGames();
  engine::GameObject* SpawnVfxCorrect(engine::Transform* parent, engine::Vec3 position, engine::Vec3 localScale);
  void ChangeEnvironment(bool isIdle);
  void ChangeCamera(bool isIdle);
  void ChangeGraphic(int32_t id);
  void SendFirebaseAnalytics(const std::string& name, const std::string& id, const std::string& content);
  static float CalcVertivalFOV(float hFOVInDeg, float aspectRatio);

  void OnApplicationPause(bool paused) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  UISTATE CurrentState() const;
  void PayoutTick(float now);
  void SettleOfflineTime();
  void WriteStamp();
  template <class V>
  V Read(V UserData::*field, V fallback) const;
  template <class V>
  bool Write(V UserData::*field, V value);  // false while no record is loaded

  BigInteger tempMoney_;
  TimeAway offlineAway_;
  int32_t tempExp_ = 0;
  bool isSongLab_ = false;
  bool isMinigame_ = false;
  bool isUpgrade_ = false;
};
