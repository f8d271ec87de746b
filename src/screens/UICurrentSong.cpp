/*
 * Turns the strip's buttons into calls on the music role and shows the title and animations of the
 * song it is told about. isPlay holds the toggle's state and picks the sprite.
 */
#include "screens/UICurrentSong.h"

#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "screens/UIManager.h"

void UICurrentSong::Start() {
  // Binding twice would make one tap skip two songs.
  if (bound_) return;
  bound_ = true;
  if (next) next->onClick.AddListener([this] { Next(); });
  if (prev) prev->onClick.AddListener([this] { Prev(); });
  if (play) play->onClick.AddListener([this] { Play(); });
}

void UICurrentSong::Feedback() {
  UIManager::Click();
}

bool UICurrentSong::MusicOn() {
  GameManager* gm = GameManager::Instance();
  return gm && gm->BGM();
}

void UICurrentSong::ShowToggle() {
  if (playImg) playImg->sprite = playSpr[isPlay ? 1 : 0];
}

void UICurrentSong::Play() {
  Feedback();
  // isPlay still holds the state before the tap here: true means playing, so it mutes, and only
  // then flips.
  music->MuteBGM(isPlay);
  isPlay = !isPlay;
  ShowToggle();
}

void UICurrentSong::Play(const std::string& state) {
  if (animator && animator->HasState(state)) animator->Play(state);
}

void UICurrentSong::Next() {
  Feedback();
  music->PlayNextSong(true, false, false);
}

void UICurrentSong::Prev() {
  Feedback();
  music->PlayNextSong(true, true, false);
}

void UICurrentSong::EnableUI(const std::string& title) {
  // With the music setting off, the strip still appears with its title, but nothing is unmuted or
  // animated.
  const bool musicOn = MusicOn();
  if (musicOn) music->MuteBGM(false);
  isPlay = true;
  ShowToggle();
  gameObject().SetActive(true);
  if (musicOn) Play("CurrentSong");
  if (songTitle) songTitle->SetText(title);
}

void UICurrentSong::ChangeSong(const std::string& title) {
  if (MusicOn()) Play("ChangeSong");
  if (songTitle) songTitle->SetText(title);
}

void UICurrentSong::DisableUI() {
  if (animator) animator->Stop();
}
