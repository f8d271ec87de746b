#pragma once
// An entry button that comes up after a short random wait and starts its mini-game when
// tapped. Each time it is set up it is given an open room that no other button holds (the game
// manager keeps which), though it shows in its own place beside the studio. It walks its own
// shuffled order of ids, all of them before any repeats, offering only ids whose set can be
// played; one that has none stays hidden. The button that came up last is the quick-play target.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class ButtonMiniGame : public engine::Component {
 public:
  static constexpr int32_t kRooms = 10;

  int32_t gameLoaded = 0;
  std::vector<int32_t> miniGameIds;
  float timer = 0;
  int32_t placement = 0;
  engine::Ref<engine::ui::Button> button;
  engine::Ref<engine::ui::Text> labelGame;
  int32_t gamePlayed = 0;
  std::vector<int32_t> currentMiniGamesOrder;
  std::mt19937 rnd;
  int32_t btnID = 0;
  engine::RoutineHandle _LoadGame;

  void Init();
  // The upgrade level of room `id` (0 for other ids); a room above 0 is open.
  static int32_t Type(int32_t id);
  // No other button stands over room `id`.
  bool CanPlace(int32_t id) const;
  void PlayGames();
  bool shown() const;

 protected:
  void Awake() override;

 private:
  engine::Routine LoadGame();
  void Shuffle();
  // The ids of miniGameIds whose set is complete, in the order they are listed.
  std::vector<int32_t> Offered() const;
  int32_t ChooseRoom();
  std::vector<int32_t> offeredFrom_;  // what the current order was shuffled from
};
