#pragma once
// The game's switchable log and its boolean flags over the preferences store.
#include <string>
#include <string_view>

class MDL {
 public:
  // Information and warnings are written only while this is set; errors always.
  static inline bool isDebugBuild = true;

  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);

  // Stored as integer 1 (true) or 0 (false).
  static void SetBool(const std::string& name, bool value);
  // True exactly when the stored integer is 1; a missing key is false.
  static bool GetBool(const std::string& name);
  // A missing key gives `defaultValue`.
  static bool GetBool(const std::string& name, bool defaultValue);
};
