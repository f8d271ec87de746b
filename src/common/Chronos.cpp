/*
 * Runs delayed actions as coroutines on one hidden component. Both Wait calls go through Schedule,
 * which takes the host from Host, made on first use, and starts Run on it.
 */
#include "common/Chronos.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

engine::Ref<Chronos> Chronos::instance;
bool Chronos::chronosInit = false;

namespace {
uint64_t g_hostEngine = 0;  // generation of the engine the statics belong to
}

void Chronos::WaitOnSecond(std::function<void()> act, float delay) { Schedule(std::move(act), delay, false); }

void Chronos::WaitOnRealtimeSecond(std::function<void()> act, float delay) { Schedule(std::move(act), delay, true); }

void Chronos::Schedule(std::function<void()> act, float delay, bool realtime) {
  engine::Engine* engine = engine::Engine::Current();
  if (engine && engine->shuttingDown()) return;  // the host is going away with everything else
  Chronos* host = Host();
  if (!host) {
    engine::Log::Error("Chronos: no engine to run the delayed action");
    return;
  }
  host->StartRoutine(host->Run(std::move(act), delay, realtime));
}

Chronos* Chronos::Host() {
  engine::Engine* engine = engine::Engine::Current();
  if (!engine) return nullptr;
  // The statics outlive an engine, so a changed generation drops the old host reference and lets
  // the init messages appear again.
  if (g_hostEngine != engine->generation()) {
    g_hostEngine = engine->generation();
    instance.Reset();
    chronosInit = false;
  }
  if (instance) return instance.Get();
  engine::Log::Info("Chronos usage detected!!");
  engine::Log::Info("Chronos Init...");
  engine::GameObject* object = engine->scene().CreateObject("[UTILITY]Chronos");
  object->hidden = true;
  object->AddComponent<Chronos>();
  // Awake, not this method, fills instance; if it were still empty here, Schedule would log an
  // error and drop the action.
  return instance.Get();
}

void Chronos::Awake() {
  if (instance && instance.Get() != this) {
    Destroy();  // one host only
    return;
  }
  instance = this;
}

engine::Routine Chronos::Run(std::function<void()> act, float delay, bool realtime) {
  if (realtime)
    co_await engine::WaitRealSeconds{delay};
  else
    co_await engine::WaitSeconds{delay};
  // Checked after the wait, so the message comes with the first action that falls due, not the
  // first one scheduled.
  if (!chronosInit) {
    engine::Log::Info("Chronos Init Done!");
    chronosInit = true;
  }
  // Calling an empty std::function would throw, so one is skipped.
  if (act) act();
}
