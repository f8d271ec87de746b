#pragma once
// The key-value preferences store. Changes live in memory until Flush, which writes the whole
// store to a temporary file in the same folder, syncs it, renames it over the old file and
// syncs the folder: after a crash the file holds the last or the previous flush, never a mix.
// A store that cannot be read is moved aside (never deleted), the reason is logged once, and
// whatever could be read is kept.
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace engine {

enum class PrefsType { None, Int, Float, String };

class Preferences {
 public:
  // The store's file in a data folder.
  static constexpr const char* kFileName = "prefs.json";

  // Reads `file` if it exists.
  explicit Preferences(std::filesystem::path file);

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  // A key of another type reads as the default.
  int GetInt(const std::string& key, int defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  // The type of the value stored under `key` (None when there is none).
  PrefsType TypeOf(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Returns false (and logs) when the write failed; the old file is then untouched.
  bool Flush();
  bool dirty() const { return dirty_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  void Read();
  std::string Serialize() const;
  // Parses `text`, keeping every entry that can be read; returns why the rest could not be
  // read, or an empty string when the whole text is sound.
  std::string Parse(const std::string& text);
  void KeepAside(const std::string& reason);
  // The temporary file of a flush, opened for writing; -1 (errno set) when it cannot be.
  int OpenTemp();
  template <class T>
  T Get(const std::string& key, T defaultValue) const;
  std::filesystem::path file_;
  std::filesystem::path temp_;
  std::map<std::string, Value> values_;
  bool dirty_ = false;
};

}  // namespace engine
