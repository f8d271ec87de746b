/*
 * Stores booleans as integers and doubles as text in the preferences, with DoubleText and
 * from_chars as the matching pair.
 */
#include "common/PlayerPrefsExt.h"

#include <charconv>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;

void PlayerPrefsExt::SetBool(const std::string& key, bool value) { PlayerPrefs::SetInt(key, value ? 1 : 0); }

bool PlayerPrefsExt::GetBool(const std::string& key) { return PlayerPrefs::GetInt(key, 0) == 1; }

bool PlayerPrefsExt::GetBool(const std::string& key, bool defaultValue) {
  // The default serves only a missing key: a stored 2 reads as false even when the default is
  // true.
  return PlayerPrefs::HasKey(key) ? PlayerPrefs::GetInt(key, 0) == 1 : defaultValue;
}

std::string PlayerPrefsExt::DoubleText(double value) {
  char buffer[32];
  // Writes the shortest text that reads back as the same double, so 0.1 is stored as "0.1",
  // whatever the locale.
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

void PlayerPrefsExt::SetDouble(const std::string& key, double value) { PlayerPrefs::SetString(key, DoubleText(value)); }

double PlayerPrefsExt::GetDouble(const std::string& key, double defaultValue) {
  const std::string text = PlayerPrefs::GetString(key, DoubleText(defaultValue));
  // Empty text counts as 0, not as the default.
  if (text.empty()) return 0;
  double value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses partly numeric text such as "12abc".
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Warning("PlayerPrefsExt: \"" + key + "\" holds \"" + text.substr(0, 64) +
                         "\", which is not a number; using " + DoubleText(defaultValue));
    return defaultValue;
  }
  return value;
}
