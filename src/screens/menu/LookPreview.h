#pragma once
// A room at upgrade level 9 or 19 can show its next look before it is bought: tapping its row
// puts the next look on, tapping a row again (or leaving for a mini-game) puts the current one
// back. One room at a time, and a short guard between taps so a double tap does not undo it.
#include <cstdint>

#include "engine/core/Component.h"
#include "roles/IStudioWorld.h"

class LookPreview {
 public:
  static constexpr float kGuard = 0.6f;

  static bool Offered(int32_t level) { return level == 9 || level == 19; }

  bool Running() const { return running_; }
  int32_t Room() const { return room_; }
  bool Showing(int32_t id) const { return running_ && room_ == id; }

  // A fresh menu takes the first tap at once.
  void OpenTaps() { tapOpen_ = true; }
  // False while the guard after the last tap lasts; otherwise starts a new guard on `host`.
  bool TakeTap(engine::Component& host);
  void Start(int32_t id, IStudioWorld& world);
  // Puts room `id`'s current look back (the transition asks on every mini-game, running or not).
  void PutBack(int32_t id, IStudioWorld& world);
  // The previewed look was bought: it stays, and the preview is over.
  void Keep() { running_ = false; }

 private:
  bool running_ = false;
  int32_t room_ = 0;
  bool tapOpen_ = true;
};
