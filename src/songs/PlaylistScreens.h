#pragma once
// What the playlist needs of the screens: the screen state it may advance in, and the
// current-song panel it names each song on. Without one the playlist advances freely and names
// nothing (tools, tests).
#include <string>

#include "common/UISTATE.h"

class PlaylistScreens {
 public:
  virtual ~PlaylistScreens() = default;
  virtual UISTATE CurrentState() const = 0;
  // `isChange`: the panel plays its change animation; otherwise it is shown afresh.
  virtual void ShowSongTitle(const std::string& title, bool isChange) = 0;
};
