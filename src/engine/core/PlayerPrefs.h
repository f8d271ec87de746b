#pragma once
// The game's view of the preferences store: static calls that forward to the store the engine
// bound at start-up. With nothing bound (a unit test without an engine, or after shutdown)
// reads give their defaults and writes are dropped, with one warning until a store is bound.
#include <string>
#include <vector>

#include "engine/core/Preferences.h"

namespace engine {

class PlayerPrefs {
 public:
  static void Bind(Preferences* store);  // nullptr unbinds
  static Preferences* Bound();

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static PrefsType TypeOf(const std::string& key);
  static void DeleteKey(const std::string& key);
  static std::vector<std::string> Keys();
  static void DeleteAll();
  // Hands the store to its writer thread (see Preferences::Save); false when nothing is bound.
  // A write that fails is logged and retried by the next flush (pause, quit).
  static bool Save();
};

}  // namespace engine
