#pragma once
// Plays named clips on its object. Enabling it (the component or its object) starts the
// default state (the first added, or SetDefaultState) from the beginning, which is how a
// screen replays its opening each time it is shown; disabling it stops it where it is.
// Each event of a clip fires once per play (once per cycle for a looping clip), the end
// actions once when a non-looping clip reaches its length.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"

namespace engine::ui {

class Animator : public Component {
 public:
  bool useUnscaledTime = false;
  float speed = 1;

  void AddState(AnimationClip clip);
  bool HasState(const std::string& name) const;
  void SetDefaultState(const std::string& name) { defaultState_ = name; }
  // Starts `state` from the beginning; an unknown state logs a warning and changes nothing.
  void Play(const std::string& state);
  void Stop();

  const std::string& currentState() const;
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  float normalizedTime() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  const AnimationClip* Clip(const std::string& name) const;
  void Apply(const AnimationClip& clip, float time);
  void Advance(float dt);
  std::vector<AnimationClip> clips_;
  std::string defaultState_;
  int current_ = -1;
  float time_ = 0;
  bool playing_ = false;
  bool firedStart_ = false;
  uint64_t playSerial_ = 0;
};

}  // namespace engine::ui
