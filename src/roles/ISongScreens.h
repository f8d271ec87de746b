#pragma once
// The song screens (hiring, song maker, the main menu's song-lab tab) as the screen manager, the
// main menu and the payout tick see them.
#include <cstdint>
#include "roles/NullRole.h"

class ISongScreens {
 public:
  virtual ~ISongScreens() = default;
  // Built once by the loading sequence, after the songs and the catalogue are in; then entering
  // the hiring screen (money, locks, musicians, its tutorial) and the song maker. Stand-ins that
  // only count refreshes may leave these out.
  virtual void InitSongScreens() {}
  virtual void OpenHiring() {}
  virtual void OpenSongMaker() {}
  // Refreshed by each payout tick while their screen is open.
  virtual void RefreshHiring() = 0;
  virtual void RefreshSongMaker() = 0;
  // The song-lab tab of the main menu: fill it as it opens, and start its introduction (id 0)
  // when it is due.
  virtual void SongLabEnableUI() = 0;
  virtual void SongLabCheckTutorial(int32_t id) = 0;
  // The pointer at the song-lab tab.
  virtual bool SongLabPointerShown() const = 0;
  virtual void HideSongLabPointer() = 0;
};

// No song screens: nothing to refresh and no pointer shown.
class NullSongScreens : public ISongScreens, public NullRole<NullSongScreens> {
 public:
  void RefreshHiring() override {}
  void RefreshSongMaker() override {}
  void SongLabEnableUI() override {}
  void SongLabCheckTutorial(int32_t) override {}
  bool SongLabPointerShown() const override { return false; }
  void HideSongLabPointer() override {}
};
