#pragma once
// The menu's three tabs (upgrades, statistics, song lab): panels side by side one canvas width
// apart (at anchors 0.5, 1.5, 2.5 of the tab area) that slide to the tab chosen, the tab buttons' looks, their locks (the song lab opens at
// level 2, the statistics at 5, each after its introduction), and which music goes with a tab.
#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "roles/IMusic.h"
#include "screens/menu/UiLook.h"

class GameManager;

class MenuTabs {
 public:
  static constexpr int32_t kTabs = 3;  // 0 upgrades, 1 statistics, 2 song lab
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr int32_t kSongLabLevel = 2;
  static constexpr int32_t kStatisticLevel = 5;

  std::array<engine::Ref<engine::ui::Button>, kTabs> menuTabBtn;
  std::array<engine::Ref<engine::ui::RectTransform>, kTabs> menuTab;
  std::array<engine::Ref<engine::ui::Image>, kTabs> icon;
  std::array<engine::Ref<engine::ui::Image>, kTabs> upgradeBackgroundImg;  // the buttons' faces
  std::array<UiLook, 6> iconUpgrade;   // per tab: normal, selected
  std::array<UiLook, 2> selectUpgrade; // tab selected, not selected

  int32_t Current() const { return current_; }
  // Where a panel stands, in canvas widths from the left edge (0.5: in view).
  float Slot(int32_t panel) const;
  bool PlaylistPlaying() const { return playlistPlaying_; }

  // The panels at the upgrades tab's slots.
  void Place();
  void RefreshLocks(const GameManager& gm);
  // A tab button wears its padlock exactly while it cannot be pressed.
  void ShowPadlocks();
  void SlideTo(int32_t id);
  void SetCurrent(int32_t id) { current_ = id; }
  // Back from the song lab: its player stops and the playlist plays on.
  void RestartPlaylist(IMusic& music, bool statistic);
  // Into the song lab: the playlist stops for the lab's own player.
  void StopPlaylist(IMusic& music);

 private:
  void SetLooks(int32_t id);

  int32_t current_ = 0;
  bool playlistPlaying_ = true;
};
