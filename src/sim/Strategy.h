#pragma once
// How the simulated player plays: what it buys, whether it takes the mini-games, and whether it
// stays in the studio or only comes back now and then for the offline income. One row of a
// table per strategy; the bot reads the row, it has no code of its own per strategy.
#include <string>

namespace sim {

struct Strategy {
  std::string name;
  bool buysUpgrades = false;
  bool buysRooms = false;
  bool playsMiniGames = false;
  // Hires, produces and publishes each song that needs no download once its musicians are affordable.
  bool makesSongs = false;
  // How long the bot plays a mini-game set before it wins it, as a player needs some time for
  // the members of a set; the set is then won through the framework's win.
  double playSeconds = 0;
  // 0: the player never leaves. Otherwise it closes the game for this long after each visit.
  double awaySeconds = 0;
  // How long a visit lasts, counted from when the studio is ready.
  double visitSeconds = 0;

  // The strategy of that name; null for an unknown name.
  static const Strategy* Find(const std::string& name);
  // "greedy, save, idle".
  static std::string Names();
};

}  // namespace sim
