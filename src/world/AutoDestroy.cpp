/*
 * Deactivates the object without destroying it, so it can be reactivated.
 */
#include "world/AutoDestroy.h"

#include "engine/core/GameObject.h"

void AutoDestroy::DisableObject() { gameObject().SetActive(false); }
