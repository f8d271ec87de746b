/*
 * Ages a label each frame, raising and fading it through Apply, and deactivates it once kSeconds
 * have passed.
 */
#include "world/MoneyPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "world/FollowWorldPoint.h"

void MoneyPopup::Restart() {
  age_ = 0;
  Apply();
}

void MoneyPopup::Update() {
  age_ += engine().time().deltaTime;
  if (age_ >= kSeconds) {
    gameObject().SetActive(false);
    return;
  }
  Apply();
}

void MoneyPopup::Apply() {
  const float t = age_ / kSeconds;
  if (auto* follow = gameObject().GetComponent<FollowWorldPoint>()) follow->offset = {0, startHeight + kRise * t};
  // The square keeps the text readable early on: halfway, alpha is still 0.75.
  if (auto* text = gameObject().GetComponent<engine::ui::Text>()) text->color.a = 1 - t * t;
}
