#pragma once
// The simulated player. Each frame it looks at the game as a player sees it and presses what
// its strategy wants through the buttons' own click path (Button::Press runs what a tap runs):
// the welcome-back and level-up screens are claimed, the result is continued without an ad,
// an entry button that shows is taken, the next song is made once its musicians are affordable,
// and the cheapest affordable row or unlock sign is bought. A mini-game set is won through the
// framework's win, the path its last member takes.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "sim/SongProducer.h"
#include "sim/Strategy.h"

class ButtonMiniGame;
class GameManager;
class MiniGameManager;
class UIManager;
class UnlockStudio;

namespace engine {
class Scene;
}

namespace sim {

class SimBot {
 public:
  explicit SimBot(const Strategy& strategy) : strategy_(strategy) {}

  // A new launch: the studio's signs and entry buttons are looked up again once it has loaded.
  void Relaunched();
  // The game manager of the studio now running; null until the main scene is there.
  GameManager* game() const;
  // The loading sequence has run: the record is loaded and the screens are built.
  bool loaded() const;

  // One look and whatever presses it calls for. True while something is under way (loading, a
  // screen change, a mini-game, a screen waiting to be claimed); false in the settled studio.
  // `now` is the simulated time in seconds.
  bool Act(engine::Scene& scene, double now);

  int64_t purchases() const { return purchases_; }
  int64_t miniGamesWon() const { return miniGamesWon_; }

 private:
  bool FindManagers(engine::Scene& scene);
  // The signs and entry buttons are made during loading and live as long as the studio does.
  void FindStudioParts(engine::Scene& scene);
  bool ClaimScreens(UIManager& ui);
  void PlayMiniGame(UIManager& ui, double now);
  bool StartMiniGame();
  // The cheapest purchase the strategy allows and the money covers; false when there is none.
  bool BuyCheapest(GameManager& gm, UIManager& ui);

  const Strategy& strategy_;
  engine::Ref<GameManager> gm_;
  engine::Ref<UIManager> ui_;
  engine::Ref<MiniGameManager> miniGames_;
  std::vector<engine::Ref<UnlockStudio>> signs_;
  std::vector<engine::Ref<ButtonMiniGame>> entries_;
  SongProducer songs_;
  bool found_ = false;
  uint64_t playing_ = 0;     // the serial of the set being played; 0 for none
  double playStart_ = 0;
  int64_t purchases_ = 0;
  int64_t miniGamesWon_ = 0;
};

}  // namespace sim
