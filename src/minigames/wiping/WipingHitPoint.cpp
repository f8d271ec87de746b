/*
 * Turns a held pointer over the surface into strokes on the game's paint mask. OnMouseOver decides
 * each time whether to paint; an open mouse button, a hit outside the member's shape, a mouse exit
 * and a mouse up all go through Lift, which clears the shared isSwipe flag and ends the stroke, so
 * the next press does not join up with the last point.
 */
#include "minigames/wiping/WipingHitPoint.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/interaction/WorldPointerSystem.h"
#include "engine/ui/UiSystem.h"
#include "minigames/MiniGameManager.h"
#include "minigames/wiping/WipingGame.h"

void WipingHitPoint::OnMouseOver() {
  WipingGame* g = game.Get();
  MiniGameManager* manager = MiniGameManager::Instance();
  if (!g || !manager || !manager->isGameplay) return;
  auto* ui = engine().Get<engine::ui::UiSystem>();
  if (!ui || !ui->input().GetMouseButton()) {
    Lift();
    return;
  }
  auto* pointer = engine().Get<engine::WorldPointerSystem>();
  const auto* hit = pointer ? &pointer->pointer().hit() : nullptr;
  const bool here = hit && *hit && (*hit)->gameObject() == &gameObject();
  // Past a round surface's edge the finger is off it, though still over the square it sits in.
  if (here && g->member && !g->member->Covers((*hit)->textureCoord)) {
    Lift();
    return;
  }
  g->isSwipe = true;
  engine::PaintableSurface* surface = g->counterPaint.Get();
  if (!surface || !g->isPlayThis || !here) return;
  // Without a member the radius falls back to 20, the same as WipingMember's default.
  surface->PaintTo((*hit)->textureCoord, g->member ? g->member->brushRadius : 20);
}

void WipingHitPoint::OnMouseExit() { Lift(); }

void WipingHitPoint::OnMouseUp() { Lift(); }

void WipingHitPoint::Lift() {
  WipingGame* g = game.Get();
  if (!g) return;
  g->isSwipe = false;
  if (engine::PaintableSurface* surface = g->counterPaint.Get()) surface->EndStroke();
}
