#pragma once
// Haptic feedback. A desktop has no vibrator: each request is logged and recorded, so tests
// and scripts can see what the player would have felt.
#include <vector>

class Vibration {
 public:
  // Switched by the settings screen; off means no request reaches the device.
  static inline bool vibrationEnabled = true;

  static void Vibrate(int milliseconds);

  // Durations of the vibrations performed so far (the most recent few thousand), oldest first.
  static const std::vector<int>& Requests();
  static void ClearRequests();
};
