/*
 * Decides whether a request path is matched by one of a list of globs.
 */
#include "StemFaults.h"

bool GlobMatch(std::string_view pattern, std::string_view text) {
  // Iterative matcher with one back-track point for the latest '*'.
  std::size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
  while (t < text.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == text[t])) {
      ++p;
      ++t;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = t;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      // The star takes one more character and matching resumes after it: for "*2.mp3" on "a22.mp3"
      // it first takes "a", fails at the second 2, then takes "a2" and matches.
      t = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool StemFaults::Matches(const std::vector<std::string>& patterns, std::string_view path) {
  const std::string_view bare = (!path.empty() && path.front() == '/') ? path.substr(1) : path;
  for (const auto& pattern : patterns) {
    if (GlobMatch(pattern, path) || GlobMatch(pattern, bare)) return true;
  }
  return false;
}
