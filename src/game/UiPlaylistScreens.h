#pragma once
// The screens as the playlist sees them: the screen manager's state, and its current-song panel.
#include <string>

#include "screens/UIManager.h"
#include "songs/PlaylistScreens.h"

class UiPlaylistScreens final : public PlaylistScreens {
 public:
  explicit UiPlaylistScreens(UIManager& screens) : screens_(&screens) {}
  UISTATE CurrentState() const override { return screens_ ? screens_->currState : UISTATE::MENU; }
  void ShowSongTitle(const std::string& title, bool isChange) override {
    if (screens_) screens_->ChangeSong(title, isChange);
  }

 private:
  engine::Ref<UIManager> screens_;
};
