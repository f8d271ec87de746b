#pragma once
// A cable's plug. Pressed while loose it follows the finger in the plug board's plane at the
// depth it was picked up; let go over a free socket it plugs in there for good and counts once
// (decided once the physics step after the release has seen where it is),
// anywhere else it drops back to where it lay. Wiggling it in and out of sockets while held
// counts nothing: only the release does.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/MouseListener.h"
#include "engine/physics/PhysicsListener.h"
#include "minigames/PointerDrag.h"

class CableGame;
class CableSocket;
namespace engine {
class Transform;
}

class CableEnd : public engine::Component, public engine::MouseListener, public engine::PhysicsListener {
 public:
  engine::Ref<engine::Transform> startCable;  // where the loose plug lies
  engine::Ref<engine::Transform> endCable;    // where it sits once plugged: its socket
  int32_t key = 0;                            // 1-based
  engine::Ref<CableGame> game;
  bool isCorrect = false;  // plugged
  bool canMove = true;
  engine::Vec3 startPos;
  PointerDrag drag;
  engine::Ref<engine::GameObject> hand;
  std::vector<engine::Ref<CableSocket>> socketsUnder;  // the sockets it is over now

  bool held() const { return held_; }
  // Back to its rest, loose.
  void Loosen();

  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  void Update() override;

 private:
  engine::Routine Settle();
  CableSocket* FreeSocketUnder() const;
  void ShowHand(bool shown);

  bool held_ = false;
  bool settling_ = false;
};
