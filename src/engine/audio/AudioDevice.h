#pragma once
// Where the mixer's output goes. The device decides which thread calls Mixer::Render.
namespace engine {

class Mixer;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool Start(Mixer& mixer) = 0;  // false: no sound (logged), the game goes on
  virtual void Stop() = 0;
  // Once a frame on the main thread with the real seconds that passed.
  virtual void Pump(double /*seconds*/) {}
};

}  // namespace engine
