/*
 * Mutes the background music on Hold and decides on Release whether it may sound again, both
 * through the mini-game manager's music or a null one without a manager.
 */
#include "minigames/PlaylistHold.h"

#include "economy/GameManager.h"
#include "minigames/MiniGameManager.h"
#include "roles/IMusic.h"
#include "screens/UICurrentSong.h"
#include "screens/UIManager.h"

namespace {

IMusic& HeldMusic() {
  MiniGameManager* manager = MiniGameManager::Instance();
  return manager ? manager->music() : NullMusic::Instance();
}

}  // namespace

bool PlaylistHold::MusicOn() {
  const GameManager* gm = GameManager::Instance();
  // Without a game manager the switch counts as on.
  return !gm || gm->BGM();
}

void PlaylistHold::Hold() {
  HeldMusic().MuteBGM(true);
  held_ = true;
}

void PlaylistHold::Release() {
  if (!held_) return;
  held_ = false;
  // With no panel to ask, the switch alone decides.
  bool panelPlays = true;
  if (UIManager* ui = UIManager::Instance())
    if (UICurrentSong* panel = ui->uiCurrentSong.Get()) panelPlays = panel->isPlay;
  HeldMusic().MuteBGM(!(MusicOn() && panelPlays));
}
