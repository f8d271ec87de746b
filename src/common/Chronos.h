#pragma once
// Runs an action once after a delay of game time (stops while timeScale is 0) or of real time.
// The actions live on one hidden host object; they are not cancellable, and end with the host
// (a scene load that clears it drops them rather than running them on a scene that is gone).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class Chronos : public engine::Component {
 public:
  static void WaitOnSecond(std::function<void()> act, float delay);
  static void WaitOnRealtimeSecond(std::function<void()> act, float delay);

  static engine::Ref<Chronos> instance;  // the host
  static bool chronosInit;              // set when the first delayed action has run

 protected:
  void Awake() override;

 private:
  static Chronos* Host();
  static void Schedule(std::function<void()> act, float delay, bool realtime);
  engine::Routine Run(std::function<void()> act, float delay, bool realtime);
};
