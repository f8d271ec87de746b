#pragma once
// Haptic feedback, through the engine's platform (which records and logs it: a desktop has no
// vibrator). The requests are also kept here, so tests without a platform see what the player
// would have felt.
#include <vector>

class Vibration {
 public:
  // Switched by the settings screen; off means no request reaches the device.
  static inline bool vibrationEnabled = true;
  // The click every button gives.
  static constexpr int kClickMs = 25;

  static void Vibrate(int milliseconds);

  // Durations of the vibrations performed so far (the most recent few thousand), oldest first.
  static const std::vector<int>& Requests();
  static void ClearRequests();
};
