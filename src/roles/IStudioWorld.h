#pragma once
// The studio building as the economy, the main menu and the unlock signs see it: its start-up
// load, a room shown at its next look (or back at its current one), a room just opened, the
// camera flown to a room, the money effect of a payout, and the resolution scaler that rides on
// the game manager.
#include <cstdint>

#include "engine/core/Routine.h"
#include "roles/NullRole.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

class IStudioWorld {
 public:
  virtual ~IStudioWorld() = default;
  virtual engine::Routine Preload() = 0;
  // type 1..10 (UPGRADE_TYPE); backPreview puts the current look back after a preview.
  virtual void ShowLook(int32_t type, bool backPreview) = 0;
  // type 1..10: the room was unlocked; its locked look goes and its first look shows.
  virtual void OpenRoom(int32_t type) = 0;
  // zoomIndex selects one of the room focus targets.
  virtual void FocusRoom(int32_t zoomIndex) = 0;
  virtual void ShowMoneyEffect() = 0;
  virtual engine::Component* AddScreenOptimizer(engine::GameObject& owner) = 0;
};

// No studio: loading ends at once and nothing is shown.
class NullStudioWorld : public IStudioWorld, public NullRole<NullStudioWorld> {
 public:
  engine::Routine Preload() override { co_return; }
  void ShowLook(int32_t, bool) override {}
  void OpenRoom(int32_t) override {}
  void FocusRoom(int32_t) override {}
  void ShowMoneyEffect() override {}
  engine::Component* AddScreenOptimizer(engine::GameObject&) override { return nullptr; }
};
