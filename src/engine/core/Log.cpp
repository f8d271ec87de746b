/*
 * Sends each line, under one process-wide mutex, to stderr, to a bounded queue of recent lines and
 * to the registered captures. A capture registers itself in its constructor and leaves in its
 * destructor under that same mutex, so it cannot be removed while a write is walking the list.
 * Each capture guards its own lines with a second mutex, which a write takes after the global one;
 * keep that order.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  std::deque<LogLine> recent;
  LogLevel consoleLevel = LogLevel::Info;
  bool consoleEnabled = true;
};

// Built on the first call, which C++ makes thread-safe, so logging also works from another file's
// static initialisers.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "[debug] ";
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // Levels compare by number: with the default Info (0), Debug (-1) is held back and Warning (1)
  // prints. The text is printed by length because a string_view need not end in a null.
  if (s.consoleEnabled && level >= s.consoleLevel)
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
  if (level != LogLevel::Debug) {
    s.recent.push_back({level, std::string(text)});
    // One line in, at most one out: the 201st pushes out the first.
    if (s.recent.size() > kRecentCapacity) s.recent.pop_front();
  }
  // Runs with the global mutex held, and it is not recursive: nothing called from here may log.
  for (LogCapture* c : s.captures) c->Add(level, text);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
}

void Log::SetConsoleEnabled(bool enabled) {
  std::lock_guard lock(State().mutex);
  State().consoleEnabled = enabled;
}

std::vector<LogLine> Log::Recent() {
  std::lock_guard lock(State().mutex);
  return {State().recent.begin(), State().recent.end()};
}

LogCapture::LogCapture() {
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& c = State().captures;
  c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

// Returns a copy made under the lock, so the caller can walk it while other threads log.
std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

// Counts lines, not occurrences: a line holding the fragment twice adds one. Case matters.
int LogCapture::Count(LogLevel level, std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(fragment) != std::string::npos;
  }));
}

int LogCapture::Count(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.text.find(fragment) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
