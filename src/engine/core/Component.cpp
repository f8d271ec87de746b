/*
 * Carries a component's enabling, routines and destruction, and keeps OnEnable and OnDisable
 * paired. enabledCalled_ records which of the two ran last; both this code and GameObject's
 * activation walk check and change it before calling a hook. The hooks called here go through
 * Invoke, so one that throws does not cut short the steps after it.
 */
#include "engine/core/Component.h"

#include <exception>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Engine& Component::engine() const { return owner_->engine(); }
Scene& Component::scene() const { return owner_->scene(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || owner_->transform_ == this) return;
  enabled_ = enabled;
  owner_->scene_->NoteChange();
  // On an inactive object only the flag changes; GameObject::SetHierarchyActive calls OnEnable
  // later if it is still set.
  if (destroyPending_ || !owner_->activeInHierarchy()) return;
  if (enabled && !enabledCalled_) {
    enabledCalled_ = true;
    Invoke(&Component::OnEnable, "OnEnable");
  } else if (!enabled && enabledCalled_) {
    enabledCalled_ = false;
    Invoke(&Component::OnDisable, "OnDisable");
  }
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && !destroyPending_ && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // enabled_ is not asked: a disabled component on an active object can still run routines.
  if (destroyPending_ || !owner_->activeInHierarchy()) {
    Log::Warning("Routine not started: " + owner_->Path() + " is inactive or destroyed");
    return {};
  }
  return engine().routines().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllRoutines() {
  if (routineCount_ > 0) engine().routines().StopAll(this);
}

void Component::Destroy() {
  if (destroyPending_ || owner_->destroyPending_) return;  // an object's Destroy covers its parts
  if (owner_->transform_ == this) {
    Log::Warning("A Transform is not destroyed on its own; destroy its object " + owner_->Path());
    return;
  }
  // Set before any hook runs, so a Destroy from OnDisable or OnDestroy returns at the top and
  // StartRoutine refuses.
  destroyPending_ = true;
  owner_->ForgetLookups();
  owner_->scene_->NoteChange();
  owner_->scene_->MarkDestroyed(this);
  if (enabledCalled_) {
    enabledCalled_ = false;
    Invoke(&Component::OnDisable, "OnDisable");
  }
  StopAllRoutines();
  Invoke(&Component::OnDestroy, "OnDestroy");
  // Comes last, so the component is not yet marked dead inside its own OnDestroy.
  MarkDead();
}

void Component::Invoke(void (Component::*hook)(), const char* name) {
  try {
    (this->*hook)();
  } catch (const std::exception& e) {
    Log::Error(std::string("Exception in ") + name + " of " + owner_->Path() + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Exception in ") + name + " of " + owner_->Path());
  }
}

}  // namespace engine
