/*
 * Ties the hiring screen, the song maker and the song-lab tab to one desk and passes the game's
 * calls on to them. `InitSongScreens` has to run first: it finds the desk and the three screens,
 * and until then the calls do nothing and the pointer query answers false. When a song is
 * published in the maker or changes in the lab, a callback makes the hiring screen check its locks
 * again.
 */
#include "production/SongScreens.h"

#include "production/SongManagerDesk.h"
#include "production/ProductionTemplates.h"
#include "production/UIHiring.h"
#include "production/UISongLab.h"
#include "production/UISongMaker.h"
#include "screens/UIManager.h"
#include "songs/KestruneManager.h"
#include "songs/SongManager.h"

SongScreens::SongScreens(UIManager& screens, std::unique_ptr<SongDesk> desk)
    : screens_(&screens), desk_(std::move(desk)) {}

SongScreens::~SongScreens() = default;

// Without a screen manager, or without both song managers when no desk was given, it leaves before
// touching a screen, so it can be called again later.
void SongScreens::InitSongScreens() {
  UIManager* screens = screens_.Get();
  if (!screens) return;
  if (!desk_) {
    SongManager* songs = SongManager::Instance();
    KestruneManager* catalogue = KestruneManager::Instance();
    if (!songs || !catalogue) return;
    desk_ = std::make_unique<SongManagerDesk>(*songs, *catalogue);
  }
  if (screens->hire) hiring_.Reset(screens->hire->GetComponent<UIHiring>());
  // The manager's `songLab` object holds the song maker; the tab of that name is found under the
  // main menu instead.
  if (screens->songLab) songMaker_.Reset(screens->songLab->GetComponent<UISongMaker>());
  if (UISongMaker* maker = songMaker_.Get()) {
    maker->music = screens->roles.music;
    // The callback captures `this` and looks `hiring_` up when it fires, so it works although the
    // hiring screen is initialised after the maker.
    maker->published = [this] {
      if (UIHiring* h = hiring_.Get()) h->CheckLocked();
    };
    maker->Init(*desk_);
  }
  if (UIHiring* h = hiring_.Get()) h->Init(*desk_);
  BuildSongLab(*screens);
}

void SongScreens::BuildSongLab(UIManager& screens) {
  engine::GameObject* content = screens.mainMenu ? screens.mainMenu->Find("Tabs/SongLab/Panel/Content") : nullptr;
  if (!content) return;
  UISongLab* lab = content->GetComponent<UISongLab>();
  // A tab already on the content is used again, so a second run does not build its widgets twice.
  if (!lab) lab = ProductionTemplates::BuildSongLab(*content);
  songLab_.Reset(lab);
  lab->currentSong = screens.currentSong;
  lab->songsChanged = [this] {
    if (UIHiring* h = hiring_.Get()) h->CheckLocked();
  };
  lab->InitSong(*desk_);
  if (UIMenu* menu = screens.uiMenu.Get()) menu->uiSongLab.Reset(lab);
}

void SongScreens::OpenHiring() {
  UIHiring* h = hiring_.Get();
  if (!h) return;
  h->EnableUI();
  // Songs published or downloaded elsewhere (the song-lab tab) free their pages here too.
  h->CheckLocked();
  h->CheckTutorial();
}

void SongScreens::OpenSongMaker() {
  if (UISongMaker* maker = songMaker_.Get()) maker->EnableUI();
}

// Unlike `OpenHiring`, this neither rechecks the locks nor starts the tutorial.
void SongScreens::RefreshHiring() {
  if (UIHiring* h = hiring_.Get()) h->EnableUI();
}

void SongScreens::RefreshSongMaker() {
  if (UISongMaker* maker = songMaker_.Get()) maker->EnableUI();
}

void SongScreens::SongLabEnableUI() {
  if (UISongLab* lab = songLab_.Get()) lab->EnableUI();
}

void SongScreens::SongLabCheckTutorial(int32_t id) {
  if (UISongLab* lab = songLab_.Get()) lab->CheckTutorial(id);
}

bool SongScreens::SongLabPointerShown() const {
  UISongLab* lab = songLab_.Get();
  return lab && lab->PointerShown();
}

void SongScreens::HideSongLabPointer() {
  if (UISongLab* lab = songLab_.Get()) lab->HidePointers();
}
