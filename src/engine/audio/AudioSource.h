#pragma once
// A sound player on a game object: one clip with play, pause, time, loop, mute and volume, plus
// one-shots that overlap it. A LowPassFilter on the same object filters everything it plays.
// Without an AudioSystem in the engine it keeps its settings and stays silent.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class Mixer;

class AudioSource : public Component {
 public:
  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void SetClip(std::shared_ptr<AudioClip> clip);  // stops what was playing

  void Play();
  void Pause();
  void UnPause();
  void Stop();
  bool isPlaying() const;
  float time() const;
  void SetTime(float seconds);

  bool loop() const { return loop_; }
  void SetLoop(bool loop);
  bool mute() const { return mute_; }
  void SetMute(bool mute);
  float volume() const { return volume_; }
  void SetVolume(float volume);

  void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

 protected:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class LowPassFilter;
  void SetCutoff(float hz);
  std::shared_ptr<Mixer> mixer() const { return mixer_.lock(); }
  std::weak_ptr<Mixer> mixer_;
  int channel_ = -1;
  std::shared_ptr<AudioClip> clip_;
  bool loop_ = false;
  bool mute_ = false;
  float volume_ = 1;
};

}  // namespace engine
