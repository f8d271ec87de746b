#pragma once
// The menu's authored content, read from assets/data/menu.json and statistics.json: the rooms'
// names and icons in the upgrade list, the tab captions, the texts of the tab introductions and
// of the statistics introduction and banners. Built-in values stand in for a missing or
// unreadable file (with one log line), so the menu always has something to say.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

struct MenuRoom {
  std::string name;
  int icon = 0;  // icon sheet index
  engine::Color color = engine::Color::Hex(0xFF8A65);
};

struct MenuData {
  static constexpr int kRooms = 10;

  std::array<MenuRoom, kRooms> rooms;  // by room id
  std::array<std::string, 3> tabs{"Upgrades", "Statistics", "Song Lab"};
  std::string upgradesTitle = "Upgrades";
  std::string lockedRow = "Open this room in the studio";
  std::string buyLabel = "UPGRADE";
  std::string skip = "Skip";
  // Tab introductions: 0 song lab, 1 statistics.
  std::array<std::string, 2> introductions;

  // Statistics tab.
  std::array<std::string, 2> statisticIntroduction;
  std::string milestoneTitle = "Milestone";
  std::string claimLabel = "Claim";
  std::string claimBannerTitle = "Milestone reward!";
  std::string allClaimed = "Every milestone claimed!";
  std::string nextLabel = "Next";
  std::string doneLabel = "Got it!";

  static MenuData Defaults();
  // Defaults overlaid with what the two files in `dataDir` say.
  static MenuData Load(const std::filesystem::path& dataDir);
  // The shipped files of the running engine (read once per engine), or the defaults.
  static const MenuData& Current();
};
