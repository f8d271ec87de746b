/*
 * Scores the throwing game and moves its hand. Init points each bin back at this game and lets the
 * thrower start; the bins then call GetPoint, which reports progress until the target closes the
 * thrower and finishes.
 */
#include "minigames/throwing/ThrowingGame.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "minigames/PointerDrag.h"
#include "minigames/throwing/ThrowBall.h"
#include "minigames/throwing/TrashCan.h"

void ThrowingGame::Init(const MiniGameParam& param) {
  Init(static_cast<int32_t>(param.Number(6)));
}

void ThrowingGame::Init(int32_t target) {
  SetGameplay(false);
  // At least 1, because GetPoint divides by it.
  targetPoint = target > 0 ? target : 1;
  currentPoint = 0;
  for (auto& bin : trashCans)
    if (TrashCan* b = bin.Get()) b->game.Reset(this);
  if (ThrowBall* t = thrower.Get()) t->SetGameStart(true);
  Begin();
}

void ThrowingGame::GetPoint() {
  if (!Playing()) return;
  ++currentPoint;
  // With a target of 6 the second hit reports 2/6, and the sixth reports 1 before the game
  // finishes.
  ReportProgress(static_cast<float>(currentPoint) / static_cast<float>(targetPoint));
  if (currentPoint < targetPoint) return;
  if (ThrowBall* t = thrower.Get()) t->SetGameStart(false);
  Finish();
}

void ThrowingGame::Update() {
  engine::GameObject* h = hand.Get();
  auto* world = engine().Get<engine::PhysicsWorld>();
  const engine::Camera* camera = engine::Camera::main();
  const engine::Input* input = PointerDrag::Pointer(engine());
  if (!Playing() || !h || !world || !camera || !input) return;
  for (const engine::RaycastHit& hit : world->RaycastAll(camera->ScreenPointToRay(input->mousePosition()))) {
    // Whatever else the ray meets is passed over; if it misses the area, the hand stays where it
    // last was.
    if (!hit.collider || hit.collider->gameObject().name() != kThrowArea) continue;
    h->SetActive(true);
    h->transform().SetPosition(hit.point);
    return;
  }
}
