#pragma once
// Stops the game's clock and sound while a full-screen ad is on screen, and puts both back as
// they were afterwards. Both steps do nothing when the network settings say not to pause.
namespace engine {
class Engine;
}

class GamePause {
 public:
  void Pause(engine::Engine& engine);
  void Resume(engine::Engine& engine);
  bool paused() const { return paused_; }

 private:
  static bool PauseGameSound();
  float gameTimeScale_ = 1;
  bool soundPause_ = false;
  bool paused_ = false;
};
