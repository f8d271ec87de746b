/*
 * Turns one swipe of the first touch into one push on a rigid body. Update notes time and place
 * when the touch begins, and on its end passes the difference to Force and applies the result.
 * After that `thrown` blocks further swipes.
 */
#include "minigames/throwing/FlickThrower.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Input.h"
#include "minigames/PointerDrag.h"

void FlickThrower::Start() {
  // Without settings the default strengths stay, and rb has to be assigned from outside.
  if (settings) {
    throwForceInXandY = settings->throwForceInXandY;
    throwForceInZ = settings->throwForceInZ;
  }
  if (settings && settings->findsOwnBody) rb.Reset(gameObject().GetComponent<engine::Rigidbody>());
}

engine::Vec3 FlickThrower::Force(engine::Vec2 swipe, float interval) const {
  const float seconds = std::max(interval, engine().time().fixedDeltaTime);
  // The swipe is start minus end, hence the minus signs: moving up by 200 gives y = -200 and a
  // push of +200 at strength 1. Forward push grows as time shrinks: 50 over 0.1 s gives 500.
  return {-swipe.x * throwForceInXandY, -swipe.y * throwForceInXandY, throwForceInZ / seconds};
}

void FlickThrower::Update() {
  const engine::Input* input = PointerDrag::Pointer(engine());
  if (!input || input->touches().empty() || thrown) return;
  const engine::Touch& touch = input->touches().front();
  // Swipes are read with y up, so a swipe up the screen throws upwards.
  const engine::Vec2 at{touch.position.x, static_cast<float>(input->screenHeight()) - touch.position.y};
  if (touch.phase == engine::PointerPhase::Began) {
    touchTimeStart = engine().time().time;
    startPos = at;
  } else if (touch.phase == engine::PointerPhase::Ended) {
    touchTimeFinish = engine().time().time;
    timeInterval = touchTimeFinish - touchTimeStart;
    endPos = at;
    direction = startPos - endPos;
    engine::Rigidbody* body = rb.Get();
    // Returning before `thrown` is set leaves a later swipe free to try again.
    if (!body) return;
    // A kinematic body does not respond to forces, so this has to come before the push.
    body->SetIsKinematic(false);
    body->AddForce(Force(direction, timeInterval));
    thrown = true;
  }
}
