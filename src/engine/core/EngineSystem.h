#pragma once
// Modules (physics, input, audio, rendering) plug into the frame as systems, so the core knows
// none of them. Each hook is called at its place in the frame order (see Engine::Tick).
namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void FixedStep(float /*fixedDeltaTime*/) {}  // after FixedUpdate and fixed-step routines
  virtual void DispatchInput() {}                      // before Update
  virtual void LateFrame() {}                          // after LateUpdate and deferred destroys
  virtual void Render() {}                             // last
  virtual void OnPause(bool /*paused*/) {}             // app lifecycle
  virtual void OnQuit() {}
};

// Components that want app lifecycle callbacks also derive from this.
class ApplicationListener {
 public:
  virtual ~ApplicationListener() = default;
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
};

}  // namespace engine
