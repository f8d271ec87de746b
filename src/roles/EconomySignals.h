#pragma once
// What the economy tells the screens: each value of the player record that a label shows, as it
// changes, with the new value; the end of each payout tick, for what is polled rather than owned
// by the record (whether an ad is there to offer); and a change of the number notation. The game
// manager publishes; the composition root owns the signals and hands them to both sides.
#include <cstdint>

#include "economy/BigInteger.h"
#include "roles/Signal.h"

struct EconomySignals {
  Signal<const BigInteger&> money;
  Signal<float> fans;         // fans in total
  Signal<int32_t> level;
  Signal<int32_t> experience;
  Signal<int32_t> boost;      // seconds of income boost left
  Signal<> payout;            // a payout tick has run (after the values above were published)
  Signal<> notation;          // the number notation changed: every amount shown is written again
};
