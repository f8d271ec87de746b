/*
 * Runs a locked room's sign: Add folds the sign away and unfolds the price panel, Close does the
 * reverse, and Unlock takes the price and opens the room. The price, name and words must be set
 * before Created, which writes them into the labels. Both directions animate the same two
 * transforms, so each first stops the tweens of the other.
 */
#include "screens/menu/UnlockStudio.h"

#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "screens/ButtonFeedback.h"

// A price of 0 with the word FREE gives the money icon followed by FREE; the icon stays in both
// cases.
std::string UnlockStudio::PriceText(int32_t value, const std::string& free) {
  return "<sprite=7> " + (value <= 0 ? free : BigIntegerFormatter::Format(BigInteger(value)));
}

void UnlockStudio::Created() {
  engine::Ref<UnlockStudio> self(this);
  if (add) add->onClick.AddListener([self] { if (self) self->Add(); });
  if (close_) close_->onClick.AddListener([self] { if (self) self->Close(true); });
  if (unlock) unlock->onClick.AddListener([self] { if (self) self->Unlock(); });
  if (priceText) priceText->SetText(PriceText(price, freeText));
  if (GameManager* gm = GameManager::Instance())
    notation_ = gm->signals.notation.Subscribe([self] {
      if (self && self->priceText) self->priceText->SetText(PriceText(self->price, self->freeText));
    });
  if (studioName && !roomName.empty()) studioName->SetText(roomName);
}

engine::Transform* UnlockStudio::PricePanel() const {
  return priceText ? priceText->transform().parent() : nullptr;
}

void UnlockStudio::StopTweens() {
  if (engine::Transform* panel = PricePanel()) engine::Tweens::Kill(panel);
  if (add) engine::Tweens::Kill(&add->transform());
}

void UnlockStudio::Add() {
  ButtonFeedback::Click(*roles.sound);
  // Every sign of the studio closes, this one too, so only one panel is ever open.
  for (UnlockStudio* sign : scene().FindObjectsOfType<UnlockStudio>(true)) sign->Close(false);
  // Closing all the signs has just started this one's closing tweens, which would work against the
  // opening ones below.
  StopTweens();
  GameManager* gm = GameManager::Instance();
  if (unlock) unlock->interactable = gm && gm->Money() >= BigInteger(price);
  // The pointer has done its work once the vocal studio's sign is tapped.
  if (type == UPGRADE_TYPE::VOCAL) roles.tutorial->HidePointer();
  if (engine::Transform* panel = PricePanel())
    engine::Tweens::Scale(*panel, kPanelScale, kTweenSeconds).SetEase(engine::Ease::Linear);
  if (add) engine::Tweens::Scale(add->transform(), 0.0f, kTweenSeconds).SetEase(engine::Ease::Linear);
}

// With act false the sign closes without a click sound, as when another sign's Add closes it.
void UnlockStudio::Close(bool act) {
  if (act) ButtonFeedback::Click(*roles.sound);
  StopTweens();
  if (engine::Transform* panel = PricePanel())
    engine::Tweens::Scale(*panel, 0.0f, kTweenSeconds).SetEase(engine::Ease::Linear);
  if (add) engine::Tweens::Scale(add->transform(), 1.0f, kTweenSeconds).SetEase(engine::Ease::Linear);
}

void UnlockStudio::Unlock() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  ButtonFeedback::Click(*roles.sound);
  const int32_t id = RoomIdOf(type);
  // The button was set when the panel opened; money spent since must not go below zero, and a
  // room already open must not be reset to level 1.
  if (gm->Money() < BigInteger(price) || gm->UpgradeLevel(id) > 0) {
    if (unlock) unlock->interactable = false;
    return;
  }
  gm->SetMoney(gm->Money() - BigInteger(price));
  // The level is what marks the room as open: the check above refuses any level over 0, so a
  // second tap cannot pay again.
  gm->SetUpgradeLevel(id, 1);
  if (type == UPGRADE_TYPE::VOCAL && roles.tutorial->Running()) roles.tutorial->Next();
  // The studio is asked by the UPGRADE_TYPE value, while the economy above uses the id from
  // RoomIdOf; the two must not be swapped.
  roles.world->OpenRoom(static_cast<int32_t>(type));
  gameObject().SetActive(false);
}
