#pragma once
// The panel naming the song that plays, over the studio.
// Only its place in the screen states is here; its content arrives with its own feature.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

class UICurrentSong : public engine::Component {
 public:
  engine::Ref<engine::ui::Animator> anim;
  std::string title;
  void EnableUI(const std::string& song) { title = song; }
  void ChangeSong(const std::string& song) { title = song; }
  void DisableUI() {}
  // A state of the panel's animator ("MuteSong", "UnmuteSong"); a panel without one ignores it.
  void Play(const std::string& state) {
    if (anim && anim->HasState(state)) anim->Play(state);
  }
};
