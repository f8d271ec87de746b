#pragma once
// The key-value preferences store. Changes live in memory until Save or Flush, which write the
// whole store to a temporary file in the same folder, sync it, rename it over the old file and
// sync the folder: after a crash the file holds the last or the previous write, never a mix.
// Save only hands a copy to a writer thread, so the game never waits for the disk; Flush also
// waits until it is written (pause, quit, relaunch).
// A store that cannot be read is moved aside (never deleted), the reason is logged once, and
// whatever could be read is kept.
#include <atomic>
#include <filesystem>
#include <memory>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class PreferencesWriter;

enum class PrefsType { None, Int, Float, String };

class Preferences {
 public:
  // The store's file in a data folder.
  static constexpr const char* kFileName = "prefs.json";

  // Reads `file` if it exists.
  explicit Preferences(std::filesystem::path file);
  ~Preferences();  // waits for the writer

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
  // Every key, in order.
  std::vector<std::string> Keys() const;

  // Hands a copy of the store to the writer thread and returns at once; the thread writes the
  // newest copy it holds (older ones still waiting are dropped). A failed write is logged and
  // leaves the store dirty.
  void Save();
  // While held, Save only marks the store dirty and nothing goes to the writer until a Flush:
  // a run that changes the store thousands of times a second (the economy simulator) writes it
  // once at its end instead of serialising it on every change.
  void HoldSaves(bool held) { held_ = held; }
  bool savesHeld() const { return held_; }
  // Until every save handed over is on disk; false when the last write failed.
  bool WaitForSaves();
  // Save and wait: returns false (and logs) when the write failed; the old file is then untouched.
  bool Flush();
  bool dirty() const { return dirty_ || writeFailed_; }
  const std::filesystem::path& file() const { return file_; }

 private:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value>;
  void Read();
  void Submit();
  static std::string Serialize(const Values& values);
  // Temporary file, sync, rename, sync of the folder. Runs on the writer thread only (the
  // temporary name it may move to is its own state).
  bool Write(const std::string& text);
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
  Values values_;
  bool dirty_ = false;
  bool held_ = false;
  std::atomic<bool> writeFailed_{false};
  // Last: it goes first, finishing its writes while what they use is still here.
  std::unique_ptr<PreferencesWriter> writer_;
};

}  // namespace engine
