/*
 * Puts a studio character somewhere and starts an idle animation when its component is enabled. A
 * place is drawn at random from dest, and PlaceFor turns it into one the character may use. The
 * move comes before the animation is picked.
 */
#include "world/CharacterMove.h"

#include <string>

#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

constexpr int32_t kManagementRoom = 9;

bool Owned(int32_t room) {
  GameManager* manager = GameManager::Instance();
  return manager && manager->UpgradeLevel(room) > 0;
}

}  // namespace

void CharacterMove::Start() {
  if (!anim) anim.Reset(gameObject().GetComponentInChildren<engine::ui::Animator>(true));
  if (!gameObject().activeInHierarchy()) SetEnabled(false);
}

void CharacterMove::OnEnable() {
  if (!anim) anim.Reset(gameObject().GetComponentInChildren<engine::ui::Animator>(true));
  MoveCharacter();
  // The upper end of Range is exclusive, so the + 1 is needed to reach Idle6.
  const int idle = engine().random().Range(1, kIdleStates + 1);
  if (auto* animator = anim.Get(); animator && animator->HasState("Idle" + std::to_string(idle)))
    animator->Play("Idle" + std::to_string(idle));
}

// The player's own place 7 follows the management room; as written, place 7 of anyone else
// follows its own room (marketing).
int32_t CharacterMove::PlaceFor(int32_t drawn) const {
  if (drawn == kPlayerSpecialPlace && isPlayer) return Owned(kManagementRoom) ? kPlayerSpecialPlace : 0;
  // Rooms not yet owned fall back to place 0: with room 2 the sole purchase, drawing 2 stays 2 and
  // drawing 5 gives 0.
  return drawn == 0 || Owned(drawn) ? drawn : 0;
}

void CharacterMove::MoveCharacter() {
  if (dest.empty()) return;
  const int32_t drawn = engine().random().Range(0, static_cast<int>(dest.size()));
  const int32_t place = PlaceFor(drawn);
  if (place >= 0 && place < static_cast<int32_t>(dest.size())) transform().SetPosition(dest[static_cast<size_t>(place)]);
}
