/*
 * Runs one round of tidying: Init displaces the objects and zeroes the count, then each accepted
 * tap sends one object home and raises the count, until it reaches the number of objects and the
 * room finishes.
 */
#include "minigames/rooms/TidyGame.h"

#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "minigames/rooms/TidyObject.h"
#include "screens/UIManager.h"

void TidyGame::Init(const MiniGameParam&) {
  OpenLayers(1);
  SetGameplay(false);
  for (size_t i = 0; i < envi.size(); ++i) {
    TidyObject* object = envi[i].Get();
    if (!object) continue;
    object->game.Reset(this);
    object->key = static_cast<int32_t>(i);
    object->Displace();
  }
  counter = 0;
  Begin();
}

void TidyGame::Tap(TidyObject& object) {
  const UIManager* ui = UIManager::Instance();
  if ((ui && ui->isTransition) || !Playing() || object.isCorrect) return;
  // Set before the glide starts, so a second tap during it is refused and the object counts only
  // once.
  object.isCorrect = true;
  engine::Transform& t = object.transform();
  engine::Tweens::LocalMove(t, object.correctPosition, kPutBackSeconds).SetTarget(&t);
  engine::Tweens::LocalRotate(t, object.correctRotation, kPutBackSeconds).SetTarget(&t);
  UpdateEnvironment();
  PlaySound(SFX::CORRECT_ANSWERR);
  const size_t key = static_cast<size_t>(object.key);
  if (key < vfxPlace.size())
    if (engine::Transform* anchor = vfxPlace[key].Get()) SpawnCorrect(*anchor, {0, 0, 0}, 1);
}

void TidyGame::UpdateEnvironment() {
  if (!isPlayThis) return;
  ++counter;
  const int32_t total = static_cast<int32_t>(envi.size());
  ReportProgress(total > 0 ? static_cast<float>(counter) / static_cast<float>(total) : 1);
  // The third object back opens layer count 4, the highest; later ones only move the progress, in
  // a room of five from 0.6 to 0.8 and 1.
  if (counter <= 3) OpenLayers(counter + 1);
  if (counter >= total) Finish();
}
