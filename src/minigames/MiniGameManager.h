#pragma once
// Owns the 36 loaded templates and the one spawned set. It decides at start which sets can be
// played to their end (the set check), starts a set in the mini-game world with its camera as
// the main camera, and runs the win: one second after the last member finishes, the reward is
// fixed in the game manager and the result opens.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/SceneSingleton.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "minigames/MiniGameCatalog.h"
#include "minigames/SetCheck.h"
#include "roles/IMiniGames.h"

class B_MiniGame;
class IAdOffers;
class IMusic;
class ISoundEffects;
namespace engine {
class Transform;
}

class MiniGameManager : public SceneSingleton<MiniGameManager>, public IMiniGames {
 public:
  static constexpr const char* MINI_GAMES_PATH = "Prefabs/MiniGames";
  static constexpr float kWinSeconds = 1.0f;

  std::array<engine::TemplateRef, TOTAL_MINI_GAMES> miniGames;  // entry n - 1 is template n
  engine::Ref<B_MiniGame> currentMiniGame;
  engine::Ref<engine::Transform> parentMiniGames;
  std::array<std::string, TOTAL_MINI_GAMES> objectives;       // by id - 1
  std::array<std::string, TOTAL_MINI_GAMES> objectivesShort;  // by id - 1
  int32_t miniGame = 1;     // the mini-game played now; after a win, the last of the chain
  bool isGameplay = false;  // a mini-game takes input
  engine::RoutineHandle IWin;

  // "Prefabs/MiniGames/minigame" + id.
  static std::string TemplatePath(int32_t id);

  // Loads the templates and checks every set once.
  void Init() override;
  // The id chosen in the studio, and spawning it once the transition is black.
  void SetCurrentMiniGame(int32_t id) override { miniGame = id; }
  void PlayChosenMiniGame() override { PlayMiniGames(miniGame); }
  // Spawns and starts set `game`; above 36 a complete set is drawn. An id that cannot be
  // played is logged and the studio comes back.
  void PlayMiniGames(int32_t game);
  void ClearMiniGames();
  void Win(bool useWinMusic);
  void SetQuickPlay(std::function<void()> play);

  // The music, the ads and the sound effects the mini-games use; null ones until the composition
  // root connects them.
  void Connect(IMusic* music, IAdOffers* ads, ISoundEffects* sound = nullptr);
  IMusic& music() const;
  IAdOffers& ads() const;
  ISoundEffects& sound() const;

  // The player left the set (home).
  void Leave();
  // From a win until the next set starts.
  bool winning() const { return winning_; }
  // Counts the sets started; a timed step remembers it to know whether its set is still played.
  uint64_t playSerial() const { return serial_; }
  bool IsPlaying(uint64_t serial) const { return serial == serial_ && playing_; }

  const MiniGameCatalog& catalog() const;
  // The check of set `id` as Init found it (incomplete for ids outside 1..36).
  const SetCheckResult& Check(int32_t id) const;
  bool IsComplete(int32_t id) const { return Check(id).complete; }
  std::vector<int32_t> CompleteIds() const;
  // Checks every set again, as Init does once: a template lost since is then held back.
  void CheckSets();

 protected:
  void Awake() override;

 private:
  // Logs why and brings the studio back once the transition that brought us here is through.
  void ReturnToStudio(const std::string& why);
  engine::Routine WinRoutine(uint64_t serial);

  IMusic* music_ = nullptr;
  IAdOffers* ads_ = nullptr;
  ISoundEffects* sound_ = nullptr;
  std::array<SetCheckResult, TOTAL_MINI_GAMES> checks_;
  bool checked_ = false;
  bool winning_ = false;
  bool playing_ = false;
  uint64_t serial_ = 0;
};
