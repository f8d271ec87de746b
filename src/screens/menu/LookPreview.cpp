/*
 * Switches a room between its next and current look and spaces out the taps it accepts.
 */
#include "screens/menu/LookPreview.h"

#include "common/Chronos.h"

bool LookPreview::TakeTap(engine::Component& host) {
  if (!tapOpen_) return false;
  tapOpen_ = false;
  engine::Ref<engine::Component> alive(&host);
  Chronos::WaitOnSecond([alive, this] { if (alive) tapOpen_ = true; }, kGuard);
  return true;
}

void LookPreview::Start(int32_t id, IStudioWorld& world) {
  room_ = id;
  running_ = true;
  // Room ids count from 0, the world's looks from 1: id 3 asks for 4.
  world.ShowLook(id + 1, false);
}

void LookPreview::PutBack(int32_t id, IStudioWorld& world) {
  running_ = false;
  world.ShowLook(id + 1, true);
}
