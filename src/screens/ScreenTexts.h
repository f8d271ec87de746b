#pragma once
// The texts of a small screen, read from one file of assets/data (a JSON object of strings).
// The screen's built-in table stands in for a missing file or key and for a value that is not
// text, with one log line, so a screen always has something to say.
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

class ScreenTexts {
 public:
  using Table = std::map<std::string, std::string>;

  // `defaults` overlaid with the strings of `file` for the keys the table knows.
  static ScreenTexts Load(const std::filesystem::path& file, Table defaults);
  // assets/data/<name>.json of the running engine, or the defaults without one.
  static ScreenTexts Current(const std::string& name, Table defaults);

  // The text of `key`; the key itself when the table has none, so a gap shows on screen.
  std::string operator[](const std::string& key) const;
  // The text of `key` with "{0}", "{1}", ... replaced by `args` in order.
  std::string Format(const std::string& key, std::initializer_list<std::string> args) const;

 private:
  Table texts_;
};
