#pragma once
// Booleans and doubles over the preferences store, which itself holds only ints, floats and text.
#include <string>

class PlayerPrefsExt {
 public:
  // Stored as integer 1 (true) or 0 (false).
  static void SetBool(const std::string& key, bool value);
  // True exactly when the stored integer is 1; a missing key is false.
  static bool GetBool(const std::string& key);
  static bool GetBool(const std::string& key, bool defaultValue);

  // Stored as the shortest decimal text that reads back to the same double.
  static void SetDouble(const std::string& key, double value);
  // A missing key gives `defaultValue`, an empty text 0, text that is not a number the default
  // (with a warning).
  static double GetDouble(const std::string& key, double defaultValue = 0);

  // The text form SetDouble stores.
  static std::string DoubleText(double value);
};
