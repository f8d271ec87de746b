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
  g->isSwipe = true;
  auto* pointer = engine().Get<engine::WorldPointerSystem>();
  engine::PaintableSurface* surface = g->counterPaint.Get();
  if (!pointer || !surface || !g->isPlayThis) return;
  const auto& hit = pointer->pointer().hit();
  if (hit && hit->gameObject() == &gameObject()) surface->PaintTo(hit->textureCoord, g->member ? g->member->brushRadius : 20);
}

void WipingHitPoint::OnMouseExit() { Lift(); }

void WipingHitPoint::OnMouseUp() { Lift(); }

void WipingHitPoint::Lift() {
  WipingGame* g = game.Get();
  if (!g) return;
  g->isSwipe = false;
  if (engine::PaintableSurface* surface = g->counterPaint.Get()) surface->EndStroke();
}
