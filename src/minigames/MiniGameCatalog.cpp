/*
 * Reads the mini-game tables from JSON text and refuses the whole text at the first fault found.
 * Load() reads the file and passes its text to Parse(), which runs one reader per section over a
 * local catalogue and returns it only if all succeed. Readers report faults by throwing BadData,
 * or let the JSON library throw, and Parse() turns both into the error string. The games must be
 * read before the hints, whose check uses the stored indices. Shipped() keeps a single result for
 * the whole process.
 */
#include "minigames/MiniGameCatalog.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "minigames/Cat.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using nlohmann::json;

bool MiniGameSetInfo::Has(int32_t id) const { return std::find(members.begin(), members.end(), id) != members.end(); }

// The pointer leads into this catalogue's own list, so it holds only while the catalogue lives and
// that list is unchanged. An unknown owner, a negative index and one past the end all give null.
const HandOverTarget* MiniGameCatalog::Target(int32_t owner, int32_t index) const {
  auto it = handOvers.find(owner);
  if (it == handOvers.end() || index < 0 || index >= static_cast<int32_t>(it->second.size())) return nullptr;
  return &it->second[static_cast<size_t>(index)];
}

namespace {

// A fault in the file, with where it is.
struct BadData {
  std::string what;
};

// `where` only feeds the message. Past this check an id is within 1..36, which is why the readers
// can index arrays with id - 1 unchecked.
int32_t Id(const json& value, const std::string& where) {
  const int32_t id = value.get<int32_t>();
  if (!IsMiniGameId(id)) throw BadData{Cat(where, ": ", id, " is not a mini-game id 1..36")};
  return id;
}

UI_MODE Mode(const std::string& text, const std::string& where) {
  if (text == "NONE") return UI_MODE::NONE;
  if (text == "PROGRESS") return UI_MODE::PROGRESS;
  if (text == "DJ") return UI_MODE::DJ;
  throw BadData{where + ": uiMode \"" + text + "\" is not NONE, PROGRESS or DJ"};
}

// "win", "26:1" or "31:0|31:1".
std::vector<HandOverStep> Steps(const std::string& text, const std::string& where) {
  std::vector<HandOverStep> steps;
  // An empty list is how a win is stored.
  if (text == "win") return steps;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, '|')) {
    const size_t colon = part.find(':');
    char* end = nullptr;
    HandOverStep step;
    // Without a colon `end` stays null, so the test below checks for the missing colon before it
    // compares `end`.
    step.owner = colon == std::string::npos ? 0 : static_cast<int32_t>(std::strtol(part.c_str(), &end, 10));
    // The number must stop exactly at the colon: "26:1" stops at offset 2 and gives owner 26,
    // while "2x:1" stops at offset 1 and is refused.
    if (colon == std::string::npos || end != part.c_str() + colon || !IsMiniGameId(step.owner))
      throw BadData{where + ": \"" + text + "\" is neither \"win\" nor owner:index steps"};
    step.index = static_cast<int32_t>(std::strtol(part.c_str() + colon + 1, &end, 10));
    // Parsing must reach the end of the part, so "26:1x" is refused.
    if (*end != '\0' || step.index < 0) throw BadData{where + ": bad target index in \"" + text + "\""};
    steps.push_back(step);
  }
  return steps;
}

MiniGameCompletion CompletionOf(const json& next, const std::string& where) {
  MiniGameCompletion c;
  // A plain string leaves ifPresent at 0, which makes StepsFor() return `steps` whether or not a
  // member is present. Otherwise `next` must be an object with if, then and else, and a missing
  // key throws.
  if (next.is_string()) {
    c.steps = Steps(next.get<std::string>(), where);
    return c;
  }
  c.ifPresent = Id(next.at("if"), where + " if");
  c.steps = Steps(next.at("then").get<std::string>(), where + " then");
  c.otherwise = Steps(next.at("else").get<std::string>(), where + " else");
  return c;
}

void ReadGames(const json& j, MiniGameCatalog& c) {
  // Refusing repeats here and gaps in the closing loop means each of the 36 slots is filled
  // exactly once, whatever the order in the file.
  std::array<bool, TOTAL_MINI_GAMES> seen{};
  for (const json& g : j.at("games")) {
    const int32_t id = Id(g.at("id"), "games");
    const std::string where = Cat("game ", id);
    if (seen[static_cast<size_t>(id - 1)]) throw BadData{where + " is listed twice"};
    seen[static_cast<size_t>(id - 1)] = true;
    MiniGameInfo& info = c.games[static_cast<size_t>(id - 1)];
    info.id = id;
    info.objective = g.at("objective").get<std::string>();
    info.shortName = g.at("short").get<std::string>();
    // Only uiMode, hint and winMusic may be left out; the other keys are read with at(), which
    // throws when one is missing.
    info.uiMode = Mode(g.value("uiMode", std::string("PROGRESS")), where);
    info.hint = g.value("hint", -1);
    info.winMusic = g.value("winMusic", true);
    info.completion = CompletionOf(g.at("next"), where);
  }
  for (int32_t id = 1; id <= TOTAL_MINI_GAMES; ++id)
    if (!seen[static_cast<size_t>(id - 1)]) throw BadData{Cat("game ", id, " is missing")};
}

void ReadHandOvers(const json& j, MiniGameCatalog& c) {
  for (const json& h : j.at("handOvers")) {
    const int32_t owner = Id(h.at("owner"), "handOvers");
    // File order gives the target index. A second entry for the same owner appends to its list:
    // after an entry with two targets, the next one's first target has index 2.
    std::vector<HandOverTarget>& targets = c.handOvers[owner];
    for (const json& t : h.at("targets")) {
      HandOverTarget target;
      target.id = Id(t.at("id"), Cat("hand-over of ", owner));
      // Testing for the key keeps a given 0 apart from no value; without one the target uses its
      // own initial parameter.
      if (t.contains("param")) target.param = t.at("param").get<float>();
      target.modeAtOnce = t.value("modeAtOnce", false);
      targets.push_back(target);
    }
  }
}

void ReadSets(const json& j, MiniGameCatalog& c) {
  for (const json& s : j.at("sets")) {
    const int32_t id = Id(s.at("template"), "sets");
    MiniGameSetInfo& set = c.sets[static_cast<size_t>(id - 1)];
    set.templateId = id;
    for (const json& m : s.at("members")) set.members.push_back(Id(m, Cat("set ", id)));
    // The first member starts the set, so it has to be the mini-game the template is named after.
    if (set.members.empty() || set.members.front() != id)
      throw BadData{Cat("set ", id, " must start with mini-game ", id)};
  }
}

void ReadHints(const json& j, MiniGameCatalog& c) {
  c.hints = j.at("hints").get<std::vector<std::string>>();
  // With five hints the highest valid index is 4; -1, meaning none, passes.
  for (const MiniGameInfo& g : c.games)
    if (g.hint >= static_cast<int32_t>(c.hints.size()))
      throw BadData{Cat("game ", g.id, " shows hint ", g.hint, ", which is not listed")};
}

void ReadButtons(const json& j, MiniGameCatalog& c) {
  for (const json& b : j.at("buttons")) {
    EntryButtonInfo button;
    button.btnID = b.at("btnID").get<int32_t>();
    for (const json& id : b.at("ids")) button.ids.push_back(Id(id, Cat("button ", button.btnID)));
    c.buttons.push_back(std::move(button));
  }
  const json& pos = j.at("buttonPos");
  // Checked before the loop because buttonPos has exactly kRooms slots and a longer list would
  // write past its end.
  if (pos.size() != MiniGameCatalog::kRooms) throw BadData{"buttonPos needs one position per room (10)"};
  for (size_t i = 0; i < pos.size(); ++i)
    c.buttonPos[i] = {pos[i].at(0).get<float>(), pos[i].at(1).get<float>(), pos[i].at(2).get<float>()};
}

}  // namespace

std::optional<MiniGameCatalog> MiniGameCatalog::Parse(const std::string& text, std::string& error) {
  // With exceptions turned off, malformed text yields a discarded value, which is tested next.
  const json j = json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = "not a JSON object";
    return std::nullopt;
  }
  // Filled locally, so a fault halfway through never exposes a partly read catalogue.
  MiniGameCatalog c;
  try {
    ReadGames(j, c);
    ReadHandOvers(j, c);
    ReadSets(j, c);
    ReadHints(j, c);
    ReadButtons(j, c);
  } catch (const BadData& bad) {
    error = bad.what;
    return std::nullopt;
  } catch (const json::exception& e) {
    error = std::string("a value is missing or has the wrong type (") + e.what() + ")";
    return std::nullopt;
  }
  return c;
}

std::optional<MiniGameCatalog> MiniGameCatalog::Load(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + " cannot be read";
    return std::nullopt;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::optional<MiniGameCatalog> c = Parse(text.str(), error);
  // Parse() sees only text, so the file name is added here.
  if (!c) error = file.string() + ": " + error;
  return c;
}

std::filesystem::path MiniGameCatalog::ShippedPath() {
  std::filesystem::path dir = "assets";
  // The environment variable is consulted only when no engine is current.
  if (engine::Engine* e = engine::Engine::Current()) dir = e->assetDir();
  else if (const char* env = std::getenv("STUDIO_ASSET_DIR")) dir = env;
  return dir / "data" / "minigames.json";
}

const MiniGameCatalog& MiniGameCatalog::Shipped() {
  // The path is settled by the first call; a later engine with another asset folder does not cause
  // a reload, and a failed load is not retried.
  static const MiniGameCatalog shipped = [] {
    std::string error;
    std::optional<MiniGameCatalog> c = Load(ShippedPath(), error);
    if (c) return *c;
    engine::Log::Error("Mini-games: " + error + "; no mini-game can be offered");
    return MiniGameCatalog{};
  }();
  return shipped;
}
