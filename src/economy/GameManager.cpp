/*
 * Runs the studio's economy on one player record held in memory. Preload loads the record, settles
 * the time away and sets doneLoad; from then on Update counts time and hands each due payout to
 * PayoutTick, which changes money, boost and fans through the same setters other code uses. Those
 * setters store the change before they publish a signal, so listeners read the new value. Without
 * a record the getters give fallbacks and record changes are dropped. Restore puts the manager
 * back into that unloaded state and reloads the scene.
 */
#include "economy/GameManager.h"

#include <cmath>
#include <string>
#include <utility>

#include "economy/BigIntegerFormatter.h"
#include "economy/IncomeRules.h"
#include "economy/OfflineSettlement.h"
#include "economy/OfflineStamp.h"
#include "economy/SaveTransfer.h"
#include "economy/Upgrader.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"

namespace {

// The position in this table is the room id that UpgradeLevel and SetUpgradeLevel index with, so
// reordering it would tie rooms to other rooms' saved levels. An entry too few would leave a null
// member pointer at the end, since the size is fixed by kRoomCount.
constexpr std::array<int32_t UserData::*, IncomeRules::kRoomCount> kRoomFields{
    &UserData::upgradeVocal,     &UserData::upgradeGuitar,     &UserData::upgradePiano,
    &UserData::upgradeBass,      &UserData::upgradeDrum,       &UserData::upgradeStorage,
    &UserData::upgradeProduction, &UserData::upgradeMarketing, &UserData::upgradeHRD,
    &UserData::upgradeManagement,
};

// In degrees. Start converts it to the vertical angle that limits the zoom on the current screen
// shape.
constexpr float kWidestHorizontalFov = 40.0f;
constexpr int32_t kTargetFrameRate = 60;


}  // namespace

// --- record properties -------------------------------------------------------------------

template <class V>
V GameManager::Read(V UserData::*field, V fallback) const {
  return userData ? userData.get()->*field : fallback;
}

// Stores one field and saves the record at once. The result tells the setters whether anything was
// stored, so those with a signal stay silent when the change was dropped.
template <class V>
bool GameManager::Write(V UserData::*field, V value) {
  if (!userData) {
    engine::Log::Warning("GameManager: the player record is not loaded yet; change dropped");
    return false;
  }
  userData.get()->*field = std::move(value);
  userData->Save();
  return true;
}

bool GameManager::Sound() const { return Read(&UserData::sound, true); }
void GameManager::SetSound(bool value) { Write(&UserData::sound, value); }
bool GameManager::BGM() const { return Read(&UserData::BGM, true); }
void GameManager::SetBGM(bool value) { Write(&UserData::BGM, value); }
bool GameManager::Vibrate() const { return Read(&UserData::vibrate, true); }
void GameManager::SetVibrate(bool value) { Write(&UserData::vibrate, value); }
// Nothing may treat a player as past a tutorial before the record says so.
bool GameManager::Tutorial() const { return Read(&UserData::tutorial, true); }
void GameManager::SetTutorial(bool value) { Write(&UserData::tutorial, value); }
bool GameManager::TutorialHiring() const { return Read(&UserData::tutorialHiring, true); }
void GameManager::SetTutorialHiring(bool value) { Write(&UserData::tutorialHiring, value); }
bool GameManager::TutorialSongLab() const { return Read(&UserData::tutorialSongLab, true); }
void GameManager::SetTutorialSongLab(bool value) { Write(&UserData::tutorialSongLab, value); }
bool GameManager::TutorialFirstSongLab() const { return Read(&UserData::tutorialFirstSongLab, true); }
void GameManager::SetTutorialFirstSongLab(bool value) { Write(&UserData::tutorialFirstSongLab, value); }
bool GameManager::TutorialStatistic() const { return Read(&UserData::tutorialStatistic, true); }
void GameManager::SetTutorialStatistic(bool value) { Write(&UserData::tutorialStatistic, value); }
bool GameManager::TutorialFirstStatistic() const { return Read(&UserData::tutorialFirstStatistic, true); }
void GameManager::SetTutorialFirstStatistic(bool value) { Write(&UserData::tutorialFirstStatistic, value); }

BigInteger GameManager::Money() const { return userData ? userData->money : BigInteger(); }
// Money does not go through Write because it is saved by SaveBigInteger, not Save. The signal
// reads the record's copy, since value has been moved from by then.
void GameManager::SetMoney(BigInteger value) {
  if (!userData) {
    engine::Log::Warning("GameManager: the player record is not loaded yet; money change dropped");
    return;
  }
  userData->money = std::move(value);
  userData->SaveBigInteger();
  signals.money.Publish(userData->money);
}

int32_t GameManager::Experience() const { return Read(&UserData::experience, 0); }
void GameManager::SetExperience(int32_t value) {
  if (Write(&UserData::experience, value)) signals.experience.Publish(value);
}
float GameManager::SavedExperience() const { return Read(&UserData::savedExperience, 0.0f); }
void GameManager::SetSavedExperience(float value) { Write(&UserData::savedExperience, value); }
int32_t GameManager::Level() const { return Read(&UserData::level, 1); }
void GameManager::SetLevel(int32_t value) {
  if (Write(&UserData::level, value)) signals.level.Publish(value);
}
int32_t GameManager::Graphic() const { return Read(&UserData::graphic, 1); }
void GameManager::SetGraphic(int32_t value) { Write(&UserData::graphic, value); }
float GameManager::FansTotal() const { return Read(&UserData::fansTotal, 0.0f); }
void GameManager::SetFansTotal(float value) {
  if (Write(&UserData::fansTotal, value)) signals.fans.Publish(value);
}
int32_t GameManager::Milestone() const { return Read(&UserData::milestone, 1); }
void GameManager::SetMilestone(int32_t value) { Write(&UserData::milestone, value); }
int32_t GameManager::BoostTime() const { return Read(&UserData::boostTime, 0); }
void GameManager::SetBoostTime(int32_t value) {
  if (Write(&UserData::boostTime, value)) signals.boost.Publish(value);
}
std::string GameManager::OfflineTime() const { return Read(&UserData::offlineTime, std::string()); }
void GameManager::SetOfflineTime(std::string value) { Write(&UserData::offlineTime, std::move(value)); }
MoneyNotation GameManager::Notation() const { return BigIntegerFormatter::notation; }
// The notation lives in the formatter and under its own key, not in the record, so it can change
// before the record is loaded. It is set before the signal so that listeners who format again get
// the new form.
void GameManager::SetNotation(MoneyNotation value) {
  BigIntegerFormatter::notation = value;
  MoneyNotationKey::Store(value);
  signals.notation.Publish();
}

int32_t GameManager::UpgradeLevel(int32_t id) const {
  // The id is checked before it indexes the table: an unknown room reads as level 0, and
  // SetUpgradeLevel ignores it.
  return IncomeRules::IsRoom(id) ? Read(kRoomFields[static_cast<size_t>(id)], 0) : 0;
}
void GameManager::SetUpgradeLevel(int32_t id, int32_t value) {
  if (IncomeRules::IsRoom(id)) Write(kRoomFields[static_cast<size_t>(id)], value);
}

// --- backups -----------------------------------------------------------------------------

SaveBackups GameManager::Backups() const { return SaveBackups(engine().dataDir()); }

std::optional<std::string> GameManager::BackUp(std::string& why) {
  if (!userData) {
    why = "the save is not loaded yet";
    return std::nullopt;
  }
  std::optional<std::string> name = Backups().Add(SaveFile::Capture(), engine().clock(), why);
  if (name) engine::Log::Info("GameManager: the save is backed up as " + Backups().folder().string() + "/" + *name);
  else engine::Log::Error("GameManager: the save could not be backed up: " + why);
  return name;
}

bool GameManager::Restore(const std::string& name, std::string& why) {
  const SaveBackups backups = Backups();
  const std::optional<std::filesystem::path> file = backups.FileOf(name);
  if (!file) {
    why = "there is no such backup";
    return false;
  }
  // Replace hands back the name under which the current save was backed up, or nothing on failure.
  // The record in memory is dropped only after it succeeds, so a failed restore leaves the game
  // running as before.
  const std::optional<std::string> previous = SaveTransfer::Replace(*file, backups, engine().clock(), why);
  if (!previous) {
    engine::Log::Error("GameManager: the backup " + name + " was not restored: " + why + "; nothing was changed");
    return false;
  }
  engine::Log::Info("GameManager: restored the backup " + name + "; the save it replaced is backed up as " + *previous);
  // What is in memory is the replaced save: nothing may write it back before the studio is
  // built again from the store, as at a launch.
  userData.reset();
  // Keeps Update idle until Preload has run to its end again.
  doneLoad = false;
  engine().LoadScene(engine().activeSceneIndex());
  return true;
}

// --- formulas ----------------------------------------------------------------------------

float GameManager::CalculateIncome(int32_t id) const {
  // The boost is part of each room's income, so the sums built on this change when the boost runs
  // out.
  return IncomeRules::CalculateIncome(id, UpgradeLevel(id), BoostTime());
}

// Rooms alone, without songs or the level multiplier; the payout uses IncreaseMoneyPerSec instead.
float GameManager::IncomePerSec() const {
  float sum = 0;
  for (int32_t id = 0; id < IncomeRules::kRoomCount; ++id) sum += CalculateIncome(id);
  return sum;
}

float GameManager::IncreaseMoneyPerSec() const {
  float sum = 0;
  roles.songs->ForEachSong([&sum](const SongEconomy& song) {
    if (song.isSongUnlocked) sum += static_cast<float>(song.MoneyReward);
  });
  // The multiplier is passed on for rooms only. Song rewards were added above as they are, so a
  // higher level does not raise them through this factor.
  const float multiplier = IncomeRules::LevelMultiplier(Level());
  for (int32_t id = 0; id < IncomeRules::kRoomCount; ++id) sum += IncomeRules::RoomTerm(CalculateIncome(id), multiplier);
  return sum;
}

float GameManager::IncreaseFansPerSec() const {
  float sum = 0;
  roles.songs->ForEachSong([&sum](const SongEconomy& song) {
    if (song.isSongUnlocked) sum += IncomeRules::FansPerSecond(song.FansIncrement);
  });
  return sum;
}

float GameManager::NeededExp() const { return IncomeRules::NeededExp(Level()); }
bool GameManager::IncreaseLevel() const { return IncomeRules::IncreaseLevel(Experience(), Level()); }

BigInteger GameManager::GetMoneyMiniGame() const {
  // Half a minute of income. The fraction is cut before multiplying: 12.9 per second gives 12 * 30
  // = 360, not 387.
  return BigInteger::FromFloat(IncreaseMoneyPerSec()) * BigInteger(30);
}

int32_t GameManager::TotalStudio() const {
  int32_t count = 0;
  for (int32_t id = 0; id < IncomeRules::kRoomCount; ++id)
    if (CalculateIncome(id) > 0) ++count;
  return count;
}

int32_t GameManager::TotalSong() const {
  int32_t count = 0;
  roles.songs->ForEachSong([&count](const SongEconomy& song) {
    if (song.isSongUnlocked) ++count;
  });
  return count;
}

// --- life cycle --------------------------------------------------------------------------

void GameManager::Awake() { gameObject().SetName("GameManager"); }

void GameManager::Start() {
  roles.display->SetMultiTouch(allowMultiTouch);
  // The aspect ratio is read here once, and the limit is handed to the camera straight away.
  maxFov = CalcVertivalFOV(kWidestHorizontalFov, roles.camera->Aspect());
  roles.camera->SetZoomUpperBound(maxFov);
  roles.display->SetTargetFrameRate(kTargetFrameRate);
}

// A coroutine that spreads the loading over several fixed steps. During the waits userData already
// exists while doneLoad is still false, and that flag is what holds back payouts until the
// upgrader and the offline settlement are done.
engine::Routine GameManager::Preload() {
  userData = std::make_unique<UserData>(UserData::Load());
  userData->LoadBigInteger();
  BigIntegerFormatter::notation = MoneyNotationKey::Load();
  roles.songs->InitSongs();
  co_await engine::NextFixedStep{};

  // A component already on the object is adopted before a new one is added, so a repeated load
  // does not stack up a second Upgrader.
  if (!upgrader) {
    Upgrader* found = gameObject().GetComponent<Upgrader>();
    upgrader.Reset(found ? found : gameObject().AddComponent<Upgrader>());
  }
  co_await engine::NextFixedStep{};

  if (fpsScreenOptimizing) scrOps.Reset(roles.world->AddScreenOptimizer(gameObject()));
  co_await engine::NextFixedStep{};

  // The old stamp must be settled before WriteStamp replaces it, or the absence would be lost. An
  // empty stamp means there is no earlier time to measure from, so only the new one is written.
  if (!Tutorial()) {
    roles.camera->EnableController(true);
    if (!OfflineTime().empty()) SettleOfflineTime();
    WriteStamp();
  }
  doneLoad = true;
  nextGetMoney = engine().time().time;
  // Comes after the record is loaded because ChangeCamera asks Tutorial, which answers true
  // without a record.
  ChangeEnvironment(true);
}

// Copies the current economy into an Input, lets OfflineSettlement work out the result, and then
// applies it. Room incomes are taken before the boost is reduced, so they reflect the boost as it
// stood in the save.
void GameManager::SettleOfflineTime() {
  const std::optional<double> away = OfflineStamp::SecondsSince(OfflineTime(), engine().clock());
  if (!away) return;  // already logged: an unreadable stamp settles nothing
  OfflineSettlement::Input in;
  in.secondsAway = *away;
  for (int32_t id = 0; id < IncomeRules::kRoomCount; ++id) in.roomIncome[static_cast<size_t>(id)] = CalculateIncome(id);
  in.level = Level();
  in.fansPerSec = IncreaseFansPerSec();
  in.fansTotal = FansTotal();
  in.boostTime = BoostTime();
  const OfflineSettlement::Result out = OfflineSettlement::Settle(in);
  if (out.clockSetBack)
    engine::Log::Warning("GameManager: the clock was set back " + std::to_string(-*away) +
                         " s since the last stamp; the absence counts as none");
  // The money is only set aside in tempMoney_ with the flag raised; the balance does not change
  // here. Fans, by contrast, are credited directly below.
  if (out.isOfflineIncome) {
    isOfflineIncome = true;
    tempMoney_ = out.tempMoney;
    offlineAway_ = out.away;
    engine::Log::Info("GameManager: away for " + TimeAway::Span(out.away.seconds) + " (" +
                      std::to_string(static_cast<int64_t>(out.away.seconds)) + " s), income counted for " +
                      TimeAway::Span(out.away.countedSeconds) + " (" +
                      std::to_string(static_cast<int64_t>(out.away.countedSeconds)) + " s): " +
                      out.tempMoney.ToString() + " to collect");
  }
  SetFansTotal(out.fansTotal);
  // With no boost running there is nothing to count down, so the save and the signal are spared.
  if (in.boostTime > 0) SetBoostTime(out.boostTime);
}

// Writes the time in the form that OfflineStamp::SecondsSince reads back in SettleOfflineTime.
void GameManager::WriteStamp() { SetOfflineTime(OfflineStamp::Now(engine().clock())); }

// --- payout loop -------------------------------------------------------------------------

UISTATE GameManager::CurrentState() const { return roles.screens->CurrentState(); }

void GameManager::Update() {
  if (!doneLoad || !userData || Tutorial()) return;
  const float frame = engine().time().deltaTime;
  // The timers run before the result screen check, so time spent on that screen still counts while
  // payouts wait.
  if (isSongLab_) songLabTimer += frame;
  if (isMinigame_) minigameTimer += frame;
  if (isUpgrade_) upgradeTimer += frame;
  if (CurrentState() == UISTATE::RESULT) return;
  const float now = engine().time().time;
  // At most one tick runs per frame. After a long frame or a stay on the result screen the missed
  // ticks are not made up: one runs, and the next is scheduled from the present time.
  if (!(now > nextPayoutTime)) return;
  PayoutTick(now);
}

void GameManager::PayoutTick(float now) {
  // The schedule's whole second decides the lump and the stamp. Each next time counts from when
  // the tick actually ran, so whole seconds drift and now and then a multiple of ten is skipped:
  // that lump is not paid and the next comes about ten seconds later.
  const int64_t second = static_cast<int64_t>(std::floor(nextPayoutTime));
  // A schedule of 20.4 floors to 20 and pays; 21.4 floors to 21 and does not. A schedule of 0
  // passes as well. The income is truncated before it is multiplied, so 12.9 per second pays 120.
  if (second % 10 == 0) {
    // Formed in BigInteger: ten seconds of a large studio's income would wrap 32 bits.
    SetMoney(Money() + BigInteger::FromFloat(IncreaseMoneyPerSec()) * BigInteger(10));
    // On a tick scheduled at 0 the time set by Preload is kept.
    if (nextPayoutTime > 0) nextGetMoney = nextPayoutTime;
    roles.world->ShowMoneyEffect();
  }
  // Counted in ticks, and lowered after the lump, so the last boosted tick still pays at the
  // boosted rate. The test stops it at 0.
  if (BoostTime() >= 1) SetBoostTime(BoostTime() - 1);
  // Fans grow by one second's worth on each tick, while money waits for the ten second lump.
  SetFansTotal(FansTotal() + IncreaseFansPerSec());
  const UISTATE state = CurrentState();
  // Refreshed after money, boost and fans have changed, so the open screen shows this tick's
  // values.
  if (state == UISTATE::HIRING)
    roles.songScreens->RefreshHiring();
  else if (state == UISTATE::SONGLAB)
    roles.songScreens->RefreshSongMaker();
  // True for multiples of four: 20 and 24 pass, 21 to 23 do not. Stamping during play leaves a
  // recent time to settle from even if the process ends without notice.
  if ((second & 3) == 0) WriteStamp();
  nextPayoutTime = now + interval;
  // Sent last, when the balances and the next payout time are all up to date.
  signals.payout.Publish();
}

void GameManager::OnApplicationPause(bool paused) {
  // Reports only on the way into a pause, not on the return. The timers are not cleared here, so a
  // second pause sends totals that include the time already reported by the first.
  if (!paused || !userData || Tutorial()) return;
  // Whole seconds, rounded down: 59.9 is sent as "59".
  auto seconds = [](float timer) { return std::to_string(static_cast<int64_t>(std::floor(timer))); };
  SendFirebaseAnalytics("MinigameTimeSpent", "seconds", seconds(minigameTimer));
  SendFirebaseAnalytics("UpgradeTimeSpent", "seconds", seconds(upgradeTimer));
  SendFirebaseAnalytics("SongLabTimeSpent", "seconds", seconds(songLabTimer));
  SendFirebaseAnalytics("TotalStudio", "unlocked", std::to_string(TotalStudio()));
  SendFirebaseAnalytics("TotalSong", "unlocked", std::to_string(TotalSong()));
}

// --- studio and mini-games ---------------------------------------------------------------

void GameManager::PlayMiniGame(int32_t minigame) {
  // The game is chosen and the experience of the last round cleared before the transition starts,
  // so nothing from the previous round carries over.
  roles.miniGames->SetCurrentMiniGame(minigame);
  SendFirebaseAnalytics("StartMiniGame", "minigame_id", std::to_string(minigame));
  roles.ads->LoadInterstitial();
  tempExp_ = 0;
  roles.screens->StartTransition(1, 0.0f);
}

void GameManager::InitButtonMiniGames() {
  // Both are reset before the callbacks run, so values from an earlier call are gone and whatever
  // the callbacks set still stands when SetQuickPlay is called.
  isReadyMiniGames = false;
  quickPlay = nullptr;
  for (const auto& init : buttonMiniGames)
    if (init) init();
  roles.screens->SetQuickPlay();
}

engine::GameObject* GameManager::SpawnVfxCorrect(engine::Transform* parent, engine::Vec3 position,
                                                 engine::Vec3 localScale) {
  engine::GameObject* vfx = engine().templates().Instantiate(vfxCorrect, parent);
  if (!vfx) return nullptr;
  // The position is relative to the parent, not to the world. It is set after Instantiate has
  // attached the copy.
  vfx->transform().SetLocalPosition(position);
  vfx->transform().SetLocalScale(localScale);
  return vfx;
}

// The two environments are switched as opposites. A reference that is not set is skipped, and the
// camera still follows.
void GameManager::ChangeEnvironment(bool isIdle) {
  if (auto* idle = idleGameEnvironment.Get()) idle->SetActive(isIdle);
  if (auto* mini = miniGameEnvironment.Get()) mini->SetActive(!isIdle);
  ChangeCamera(isIdle);
}

void GameManager::ChangeCamera(bool isIdle) {
  if (auto* camera = idleMainCamera.Get()) camera->SetActive(isIdle);
  if (isIdle) roles.camera->ResetPosition();
  // Runs after the reset so that the tutorial's view has the last word, in the mini-game
  // environment too.
  if (!userData || Tutorial()) roles.camera->TutorialCamera();
}

void GameManager::ChangeGraphic(int32_t id) {
  // An id outside the list keeps the current profile. The choice is only applied here; SetGraphic
  // is what stores it.
  if (id < 0 || id >= static_cast<int32_t>(profileGraphics.size())) return;
  roles.display->SetVolumeProfile(profileGraphics[static_cast<size_t>(id)]);
}

void GameManager::SendFirebaseAnalytics(const std::string& name, const std::string& id, const std::string& content) {
  roles.analytics->LogEvent(name, id, content);
}

// Halves the angle, divides its tangent by width over height, and doubles the result. For 40
// degrees at an aspect of 0.5: tan 20 is 0.364, divided by 0.5 is 0.728, whose arctangent is about
// 36, giving some 72 degrees. A narrower screen thus gets a larger vertical angle for the same
// width of view. The aspect must be above zero.
float GameManager::CalcVertivalFOV(float hFOVInDeg, float aspectRatio) {
  const float halfRadians = hFOVInDeg * 0.017453292f * 0.5f;
  const float halfVertical = std::atan(std::tan(halfRadians) / aspectRatio);
  return 2.0f * halfVertical * 57.29578f;
}
