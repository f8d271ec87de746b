/*
 * Provides the tutorial's spoken lines and labels, with a full set built in. Current passes the
 * engine's data file to Load, which starts from Defaults and overwrites what the file supplies;
 * without an engine the defaults are returned as they are. BuildTutorial reads the result by panel
 * index, so the order of lines and next must follow the order of the panels.
 */
#include "screens/TutorialTexts.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using nlohmann::json;

TutorialTexts TutorialTexts::Defaults() {
  TutorialTexts t;
  // One inner list per panel; its strings are the lines that panel speaks in turn, starting with
  // the first.
  t.lines = {{
      {"Hi, welcome to your new studio! I'm Mia, and I'll help you get your first hits out.",
       "Shall we have a look around?"},
      {"Every hit starts with a voice. Tap the sign on the Vocal Studio to open it. It's on the house!"},
      {"Rooms earn money every few seconds, even while you're away."},
      {"Listen to that! Your Vocal Studio is open and earning money. Let's make it even better."},
      {"Upgrading a room raises its income. Tap Upgrade, this first one is free!",
       "Well done! Higher levels earn more and unlock new looks."},
      {"Up top you see your money, your fans and your level. Fans come from the songs you release.",
       "Tap the round note buttons beside your rooms to play quick studio jobs for bonus money."},
      {"That's all for now. Open more rooms, upgrade them and grow the biggest studio in town!"},
  }};
  // An empty label means TalkingPanel makes no Next button. That holds for panel 2, where the
  // player taps the sign, and panel 5, where MockUpgrade puts its Expand button in the same spot.
  t.next = {"Ok!", "", "Next", "Next", "", "Next", "Let's go!"};
  return t;
}

TutorialTexts TutorialTexts::Load(const std::filesystem::path& file) {
  TutorialTexts t = Defaults();
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    engine::Log::Warning("Tutorial texts: " + file.string() + " not found; using the built-in lines");
    return t;
  }
  json j = json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    engine::Log::Warning("Tutorial texts: " + file.string() + " is not a JSON object; using the built-in lines");
    return t;
  }
  // One try covers the whole file, so the first value of a wrong type ends the reading. What was
  // read before it stays and the rest keeps its defaults: a number under "free" means the panels
  // are not read at all.
  try {
    if (j.contains("speaker")) t.speaker = j.at("speaker").get<std::string>();
    if (j.contains("expand")) t.expand = j.at("expand").get<std::string>();
    if (j.contains("pressHere")) t.pressHere = j.at("pressHere").get<std::string>();
    if (j.contains("free")) t.free = j.at("free").get<std::string>();
    const json& panels = j.value("panels", json::array());
    // A shorter list leaves the later panels at their defaults, and entries beyond kPanels are
    // ignored.
    for (size_t i = 0; i < panels.size() && i < kPanels; ++i) {
      // The file's list replaces the panel's lines as a whole; it is not merged line by line. A
      // panel may override its lines and keep the default button label, or the reverse.
      if (panels[i].contains("lines")) t.lines[i] = panels[i].at("lines").get<std::vector<std::string>>();
      if (panels[i].contains("next")) t.next[i] = panels[i].at("next").get<std::string>();
    }
  } catch (const json::exception& e) {
    engine::Log::Warning(std::string("Tutorial texts: a value has the wrong type (") + e.what() + ")");
  }
  return t;
}

// Reads the file anew on each call, so callers should keep the result, as BuildTutorial does.
TutorialTexts TutorialTexts::Current() {
  engine::Engine* engine = engine::Engine::Current();
  return engine ? Load(engine->assetDir() / "data" / "tutorial.json") : Defaults();
}
