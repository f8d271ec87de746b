#pragma once
// The strip on the main menu that names the song the playlist plays, with previous, next and a
// play/mute toggle. The mute is a temporary one: the stored music setting is left alone, and a
// song shown afresh (EnableUI) is audible again when music is on.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "roles/IMusic.h"

class UICurrentSong : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> songTitle;
  engine::Ref<engine::ui::Animator> animator;
  engine::Ref<engine::ui::Button> next, prev, play;
  bool isPlay = true;
  engine::Ref<engine::ui::Image> playImg;
  std::array<engine::ui::Sprite, 2> playSpr;  // 0 shown while muted, 1 while playing
  IMusic* music = &NullMusic::Instance();

  void EnableUI(const std::string& title);
  void ChangeSong(const std::string& title);
  void DisableUI();
  // The toggle: mutes or unmutes the playlist's players.
  void Play();
  // A state of the panel's animator ("MuteSong", "UnmuteSong", ...); a panel without it ignores it.
  void Play(const std::string& state);
  void Next();
  void Prev();

 protected:
  void Start() override;

 private:
  static void Feedback();
  static bool MusicOn();
  void ShowToggle();
  bool bound_ = false;
};
