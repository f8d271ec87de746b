/*
 * Carries one plug from press to seat. A press sets held_, dragging moves the plug, and the
 * release starts Settle, which chooses from the list the trigger callbacks keep and tells the game
 * about a hit. A miss sends the plug back to its rest marker.
 */
#include "minigames/cables/CableEnd.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "minigames/cables/CableGame.h"
#include "minigames/cables/CableSocket.h"

namespace {
constexpr engine::Vec3 kHandOver{0, 0.35f, -0.25f};
}

void CableEnd::Loosen() {
  isCorrect = false;
  canMove = true;
  held_ = false;
  settling_ = false;
  // A Settle still waiting from an earlier release must not plug the cable in after the reset.
  // Stopped here, it never reaches the line that clears settling_, so the flag is cleared by hand
  // above.
  StopAllRoutines();
  endCable.Reset();
  socketsUnder.clear();
  if (const engine::Transform* rest = startCable.Get()) transform().SetPosition(rest->position());
  startPos = transform().position();
  ShowHand(false);
}

void CableEnd::ShowHand(bool shown) {
  if (engine::GameObject* h = hand.Get()) {
    h->SetActive(shown);
    h->transform().SetPosition(transform().position() + kHandOver);
  }
}

void CableEnd::OnMouseDown() {
  CableGame* g = game.Get();
  // Refusing a press while settling_ keeps the plug where it was let go until its release has been
  // decided.
  if (isCorrect || !canMove || settling_ || !g || !g->IsPlaying()) return;
  drag.PickUp(engine(), transform());
  held_ = true;
  ShowHand(true);
}

void CableEnd::OnMouseDrag() {
  if (!held_ || isCorrect) return;
  transform().SetPosition(drag.Follow(engine()));
  ShowHand(true);
}

void CableEnd::Update() {
  if (isCorrect) {
    if (const engine::Transform* seat = endCable.Get()) transform().SetPosition(seat->position());
    return;
  }
  // Free in the board's plane: depth stays the board's wherever the finger takes it.
  engine::Vec3 local = transform().localPosition();
  // Local z is measured from the parent board, so 0 is the board's own plane.
  if (local.z != 0) {
    local.z = 0;
    transform().SetLocalPosition(local);
  }
}

void CableEnd::OnMouseUp() {
  if (!held_) return;
  held_ = false;
  ShowHand(false);
  StartRoutine(Settle());
}

// The sockets are read after the next physics step: the last move before the release has not
// been seen by the triggers yet, and the plug belongs where it was let go, not where it passed.
engine::Routine CableEnd::Settle() {
  settling_ = true;
  co_await engine::NextFixedStep{};
  co_await engine::NextFixedStep{};
  settling_ = false;
  CableGame* g = game.Get();
  // The game is looked up again because it may have ended or gone during the two waits.
  CableSocket* socket = g && g->IsPlaying() ? FreeSocketUnder() : nullptr;
  if (!socket) {
    if (const engine::Transform* rest = startCable.Get()) transform().SetPosition(rest->position());
    co_return;
  }
  // The socket is taken and the plug seated before the game hears of it: Plugged places its effect
  // from the plug's position.
  socket->plugged.Reset(this);
  endCable.Reset(&socket->transform());
  isCorrect = true;
  canMove = false;
  transform().SetPosition(socket->transform().position());
  g->Plugged(*this);
}

CableSocket* CableEnd::FreeSocketUnder() const {
  // The list is in order of entry, so a plug touching two free sockets goes into the one it
  // reached first.
  for (const auto& s : socketsUnder)
    if (CableSocket* socket = s.Get(); socket && socket->free()) return socket;
  return nullptr;
}

void CableEnd::OnTriggerEnter(engine::Collider& other) {
  auto* socket = other.gameObject().GetComponent<CableSocket>();
  if (!socket || !other.CompareTag(CableSocket::kTag) || !canMove) return;
  socketsUnder.emplace_back(socket);
}

void CableEnd::OnTriggerExit(engine::Collider& other) {
  auto* socket = other.gameObject().GetComponent<CableSocket>();
  if (!socket) return;
  // Removes every entry for this socket, so an entry made twice leaves nothing behind.
  std::erase_if(socketsUnder, [socket](const engine::Ref<CableSocket>& s) { return s.Get() == socket; });
}
