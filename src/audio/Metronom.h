#pragma once
// The click loop of the rhythm mini-games. Each time one is shown it starts a loop picked at
// random from its clips; the first loop is the double-time one and swings the pendulum to match.
// It follows the music switch, since the click belongs to the music rather than the effects.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"

class Metronom : public engine::Component {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  static constexpr const char* kDoubleState = "MetronomDouble";
  static constexpr int kShippedLoops = 3;

  engine::Ref<engine::AudioSource> source;
  std::vector<Clip> clip;
  engine::Ref<engine::ui::Animator> animator;

  // The loops the game ships ("Audio/Metronom/Metronom0" ...), for the builders that set one up.
  static std::vector<Clip> ShippedClips();

  // Called by the mini-game when it ends.
  void Stop();

 protected:
  void Start() override;
};
