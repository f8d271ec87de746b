/*
 * Tells a tap on a room from a longer press and answers the tap with a camera flight and the info
 * panel. Press, drag and release share canZoom and timer: a press arms the tap, drag time can
 * cancel it, and release acts on what is left.
 */
#include "world/ZoomStudio.h"

#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "world/MainCameraIdle.h"
#include "world/ResourceManager.h"

void ZoomStudio::OnMouseDown() {
  canZoom = true;
  timer = 0;
}

void ZoomStudio::OnMouseDrag() {
  timer += engine().time().deltaTime;
  // At 60 frames a second, seven drag frames add about 0.117 s and still count as a tap; the
  // eighth, at 0.133 s, cancels it.
  if (timer > kTapSeconds) canZoom = false;
}

void ZoomStudio::OnMouseUp() {
  if (!canZoom) return;
  ResourceManager* resources = ResourceManager::Instance();
  if (resources && (resources->screens->MenuBusy() || resources->screens->LevelUpShowing())) return;
  canZoom = false;
  // Cleared first, so the panel opens only if ZoomCamera finds the room owned on this tap.
  isZoom = false;
  ZoomCamera();
}

void ZoomStudio::ZoomCamera() {
  GameManager* manager = GameManager::Instance();
  ResourceManager* resources = ResourceManager::Instance();
  if (manager && manager->UpgradeLevel(type - 1) > 0) {
    if (MainCameraIdle* camera = MainCameraIdle::Current()) {
      camera->UpdateBound();
      camera->FlyToRoom(type);
    }
    isZoom = true;
  }
  if (!isZoom || !resources) return;
  if (EnviBox* box = resources->envi.Get()) box->HidePanels();
  for (auto& income : resources->moneyPerSec)
    if (income) income->UpdateIncome();
  if (manager && !manager->Tutorial())
    if (EnviBox* box = resources->envi.Get()) box->ShowPanel(type - 1);
}
