#pragma once
// The production screens as the rest of the game sees them: the hiring screen and the song
// maker made from their templates by the screen manager, and the song-lab tab inside the main
// menu, all over one song desk on the song and catalogue managers.
#include <memory>

#include "engine/core/Object.h"
#include "production/SongDesk.h"
#include "roles/ISongScreens.h"

class UIManager;
class UIHiring;
class UISongMaker;
class UISongLab;

class SongScreens final : public ISongScreens {
 public:
  // `desk` null: the song manager and the catalogue manager of the scene, found when the
  // loading sequence builds the screens.
  explicit SongScreens(UIManager& screens, std::unique_ptr<SongDesk> desk = nullptr);
  ~SongScreens() override;

  void InitSongScreens() override;
  void OpenHiring() override;
  void OpenSongMaker() override;
  void RefreshHiring() override;
  void RefreshSongMaker() override;
  void SongLabEnableUI() override;
  void SongLabCheckTutorial(int32_t id) override;
  bool SongLabPointerShown() const override;
  void HideSongLabPointer() override;

  UIHiring* hiring() const { return hiring_.Get(); }
  UISongMaker* songMaker() const { return songMaker_.Get(); }
  UISongLab* songLab() const { return songLab_.Get(); }
  SongDesk* desk() const { return desk_.get(); }

 private:
  // The tab is built into the main menu's song-lab content, once the menu exists.
  void BuildSongLab(UIManager& screens);
  engine::Ref<UIManager> screens_;
  std::unique_ptr<SongDesk> desk_;
  engine::Ref<UIHiring> hiring_;
  engine::Ref<UISongMaker> songMaker_;
  engine::Ref<UISongLab> songLab_;
};
