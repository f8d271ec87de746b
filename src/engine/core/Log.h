#pragma once
// The engine log: levelled lines to stderr, a ring of recent lines (for state dumps) and
// captures that tests install to read what was logged. Debug lines may carry what a user must
// not find in a dump or a shared log (identifiers from outside services): they reach captures,
// and stderr only when its level is set to Debug, never the ring.
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = -1, Info = 0, Warning = 1, Error = 2 };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Lines below this level are not printed to stderr (they still reach captures and the ring).
  static void SetConsoleLevel(LogLevel level);
  static void SetConsoleEnabled(bool enabled);

  // The most recent lines, oldest first (at most kRecentCapacity).
  static constexpr std::size_t kRecentCapacity = 200;
  static std::vector<LogLine> Recent();
};

// Records every line written while it lives. Safe from any thread.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // Number of lines at `level` that contain `fragment`.
  int Count(LogLevel level, std::string_view fragment = {}) const;
  int Count(std::string_view fragment) const;  // any level
  bool Contains(std::string_view fragment) const { return Count(fragment) > 0; }
  void Clear();

 private:
  friend class Log;
  void Add(LogLevel level, std::string_view text);
  mutable std::mutex mutex_;
  std::vector<LogLine> lines_;
};

}  // namespace engine
