#pragma once
// Base of every manager: one instance per type, found in the scene or made on first use, and
// nothing once the app is shutting down or while a scene load tears the old scene down (so a
// manager asked for from an OnDestroy during teardown cannot bring a new object to life). A
// scene load hands over to the managers of the next scene.
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"

template <class T>
class SceneSingleton : public engine::Component {
 public:
  static T* Instance() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    std::lock_guard<std::recursive_mutex> guard(lock);
    ForgetPreviousEngine(*engine);
    if (applicationIsQuitting || engine->shuttingDown() || engine->clearingScene()) return nullptr;
    if (!instance) Acquire(engine->scene());
    return instance.Get();
  }

  // The class name without its namespace ("GameManager"); a made instance is named
  // "(singleton) " + this. A manager may hide it with its own TypeName().
  static std::string TypeName() { return engine::ShortTypeNameOf(typeid(T)); }

  static inline engine::Ref<T> instance;
  static inline std::recursive_mutex lock;  // re-entrant: T's Awake may ask for Instance()
  static inline bool applicationIsQuitting = false;

 protected:
  // Destruction happens when the app shuts down, or when a scene load replaces this manager by
  // the next scene's; a manager that overrides OnDestroy is still covered by the destructor.
  void OnDestroy() override { Gone(); }
  ~SceneSingleton() override { Gone(); }

 private:
  static void Acquire(engine::Scene& scene) {
    const auto found = scene.FindObjectsOfType<T>();
    if (!found.empty()) {
      instance = found.front();
      if (found.size() > 1) found.front()->gameObject().DontDestroyOnLoad();
      return;
    }
    engine::GameObject* host = scene.CreateObject("(singleton) " + T::TypeName());
    T* made = host->AddComponent<T>();
    instance = made;
    host->DontDestroyOnLoad();
  }

  static void Gone() {
    engine::Engine* engine = engine::Engine::Current();
    if (engine && engine->clearingScene() && !engine->shuttingDown()) instance.Reset();
    else applicationIsQuitting = true;
  }

  // The statics outlive an engine; a new engine (the next test, a restarted app) starts afresh.
  static void ForgetPreviousEngine(engine::Engine& engine) {
    static uint64_t generation = 0;
    if (generation == engine.generation()) return;
    generation = engine.generation();
    instance.Reset();
    applicationIsQuitting = false;
  }
};
