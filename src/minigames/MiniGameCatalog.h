#pragma once
// What every mini-game is, as data read once from assets/data/minigames.json: its texts, its
// progress display and hint, how it ends (win, or a hand-over through some owner's target
// list), the owners' target lists, which mini-games each of the 36 templates holds, and the
// entry buttons with the room positions they stand over. The rules that act on these tables
// (the set check, the hand-over, the buttons) live beside it; nothing here depends on the engine.
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "minigames/UI_MODE.h"

constexpr int32_t TOTAL_MINI_GAMES = 36;
constexpr bool IsMiniGameId(int32_t id) { return id >= 1 && id <= TOTAL_MINI_GAMES; }

// owner(index): ask `owner` to hand over to its target number `index`.
struct HandOverStep {
  int32_t owner = 0;
  int32_t index = 0;
  bool operator==(const HandOverStep&) const = default;
};

// How a mini-game ends. No step is the win; one step is a hand-over; several are drawn among
// uniformly. When `ifPresent` names a member, `steps` apply where that member is in the set and
// `otherwise` where it is not (the optional links).
struct MiniGameCompletion {
  std::vector<HandOverStep> steps;
  int32_t ifPresent = 0;
  std::vector<HandOverStep> otherwise;
  const std::vector<HandOverStep>& StepsFor(bool present) const { return ifPresent == 0 || present ? steps : otherwise; }
};

struct MiniGameInfo {
  int32_t id = 0;
  std::string objective;  // the gameplay screen's line
  std::string shortName;  // the entry button's label
  UI_MODE uiMode = UI_MODE::PROGRESS;
  int32_t hint = -1;  // index of the gesture hint, -1 none
  MiniGameCompletion completion;
  bool winMusic = true;
};

struct HandOverTarget {
  int32_t id = 0;
  std::optional<float> param;  // replaces the target's initial parameter when reached this way
  bool modeAtOnce = false;     // the progress display switches at once rather than on arrival
};

struct MiniGameSetInfo {
  int32_t templateId = 0;
  std::vector<int32_t> members;  // the first is the one the set starts with
  bool Has(int32_t id) const;
};

struct EntryButtonInfo {
  int32_t btnID = 0;
  std::vector<int32_t> ids;
};

class MiniGameCatalog {
 public:
  static constexpr int32_t kRooms = 10;

  std::array<MiniGameInfo, TOTAL_MINI_GAMES> games;  // by id - 1
  std::map<int32_t, std::vector<HandOverTarget>> handOvers;  // by owner
  std::array<MiniGameSetInfo, TOTAL_MINI_GAMES> sets;  // by template id - 1
  std::vector<std::string> hints;  // the gameplay screen's gesture hints, by hint index
  std::vector<EntryButtonInfo> buttons;
  std::array<engine::Vec3, kRooms> buttonPos{};

  const MiniGameInfo& Game(int32_t id) const { return games[static_cast<size_t>(id - 1)]; }
  const MiniGameSetInfo& Set(int32_t templateId) const { return sets[static_cast<size_t>(templateId - 1)]; }
  // Target `index` of `owner`; null when the owner has no such target.
  const HandOverTarget* Target(int32_t owner, int32_t index) const;

  // Reads the file; on any fault `error` says what and where, and nothing is returned.
  static std::optional<MiniGameCatalog> Load(const std::filesystem::path& file, std::string& error);
  static std::optional<MiniGameCatalog> Parse(const std::string& text, std::string& error);
  // The shipped file of the current engine's asset folder (or STUDIO_ASSET_DIR, or ./assets),
  // read once. A broken file is logged once and gives an empty catalogue, so no set is complete.
  static const MiniGameCatalog& Shipped();
  static std::filesystem::path ShippedPath();
};
