#pragma once
// What the studio manager says in the first-run tutorial, read from assets/data/tutorial.json.
// The built-in lines stand in for a missing or unreadable file (with one log line), so the
// tutorial always has something to say.
#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct TutorialTexts {
  static constexpr int kPanels = 7;

  std::string speaker = "Mia, studio manager";
  // Each panel's lines in the order they are typed, and the caption of its next button
  // (empty: the panel has none).
  std::array<std::vector<std::string>, kPanels> lines;
  std::array<std::string, kPanels> next;
  std::string expand = "Show me";
  std::string pressHere = "Tap the Vocal Studio sign";
  std::string free = "FREE";  // the mock upgrade's price before the free upgrade

  static TutorialTexts Defaults();
  // Defaults overlaid with what `file` says.
  static TutorialTexts Load(const std::filesystem::path& file);
  // The shipped file of the running engine, or the defaults without one.
  static TutorialTexts Current();
};
