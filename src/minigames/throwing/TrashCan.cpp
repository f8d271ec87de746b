/*
 * Turns a ball entering the bin's mouth into a hit, an effect, a sound and a point for the game.
 */
#include "minigames/throwing/TrashCan.h"

#include "roles/ISoundEffects.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "minigames/MiniGameManager.h"
#include "minigames/throwing/Ball.h"
#include "minigames/throwing/ThrowingGame.h"

namespace {
constexpr engine::Vec3 kEffectAt{0, 0, -1};
constexpr float kEffectScale = 5;
}  // namespace

void TrashCan::OnTriggerEnter(engine::Collider& other) {
  MiniGameManager* manager = MiniGameManager::Instance();
  // Outside gameplay the ball is left unmarked, so it can still score later.
  if (!other.CompareTag(Ball::kTag) || !(manager && manager->isGameplay)) return;
  if (Ball* ball = other.gameObject().GetComponent<Ball>()) {
    // The mark is on the ball, so having scored in one bin it counts in no other.
    if (ball->scored) return;
    ball->scored = true;
  }
  ++hits;
  if (GameManager* gm = GameManager::Instance())
    gm->SpawnVfxCorrect(&transform(), kEffectAt, {kEffectScale, kEffectScale, kEffectScale});
  if (MiniGameManager* manager = MiniGameManager::Instance()) manager->sound().PlaySFX(sfx);
  if (ThrowingGame* g = game.Get()) g->GetPoint();
}
