#pragma once
// Runs a callback slot so that nothing a subscriber throws escapes a network event handler:
// the failure is logged as "Ads Analytics error: " + its message.
#include <exception>

#include "kit/core/Development.h"
#include "kit/core/Slot.h"

template <class... Slots, class... Args>
void GuardedInvoke(const Slot<Slots...>& slot, Args&&... args) {
  if (slot.empty()) return;
  try {
    slot.Invoke(std::forward<Args>(args)...);
  } catch (...) {
    KitLog("Ads Analytics error: " + ExceptionMessage(std::current_exception()), LOG_ERROR);
  }
}
