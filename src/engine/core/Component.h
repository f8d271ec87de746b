#pragma once
// Behaviour attached to a GameObject. The engine calls the hooks in the documented frame order:
// Awake when added, OnEnable/OnDisable on activation in the hierarchy, Start before the first
// FixedUpdate or Update pass that finds it active and enabled, then Update / FixedUpdate /
// LateUpdate, and OnDisable + OnDestroy at once when Destroy marks it (memory goes at frame end).
// Pointer, trigger and collision callbacks are interfaces of the modules that deliver them
// (engine/ui, engine/physics); a component opts in by also deriving from them.
#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class Engine;
class GameObject;
class Scene;
class Transform;

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Engine& engine() const;
  Scene& scene() const;

  // A disabled component gets no Update/FixedUpdate/LateUpdate (Behaviour.enabled).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Starts `routine` at once, up to its first wait. It ends when it returns, when stopped, or
  // when this component is destroyed or its object is deactivated.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle& handle);
  void StopAllRoutines();

  // Defers destruction of this component to the end of the frame.
  void Destroy();

 protected:
  Component() = default;
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void Start() {}
  // The base hooks note that they were reached, so the scene stops calling a hook that a
  // component never overrode (most components override none of the three).
  virtual void Update() { unusedHooks_ |= kNoUpdate; }
  virtual void FixedUpdate() { unusedHooks_ |= kNoFixedUpdate; }
  virtual void LateUpdate() { unusedHooks_ |= kNoLateUpdate; }
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;
  friend class Engine;
  friend class RoutineScheduler;
  // Runs one hook; an exception is logged with the hook and object path, never passed on.
  void Invoke(void (Component::*hook)(), const char* name);
  static constexpr uint8_t kNoUpdate = 1, kNoFixedUpdate = 2, kNoLateUpdate = 4;
  GameObject* owner_ = nullptr;
  int routineCount_ = 0;  // running routines hosted here (lets StopAllRoutines skip the scan)
  bool enabled_ = true;
  bool started_ = false;
  bool awoken_ = false;
  bool enabledCalled_ = false;  // OnEnable ran without a matching OnDisable
  bool destroyPending_ = false;
  uint8_t unusedHooks_ = 0;  // kNo* bits: that hook is the base's empty one
};

}  // namespace engine
