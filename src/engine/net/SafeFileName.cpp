#include "engine/net/SafeFileName.h"

namespace engine {

namespace {

constexpr std::size_t kMaxFileNameLength = 255;

bool IsForbiddenChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  // ':' would name a drive or an alternate stream elsewhere; keep names portable.
  return u < 0x20 || u == 0x7f || c == '/' || c == '\\' || c == ':';
}

}  // namespace

bool IsSafeFileName(std::string_view name) {
  if (name.empty() || name.size() > kMaxFileNameLength) return false;
  if (name.find_first_not_of('.') == std::string_view::npos) return false;  // ".", "..", "..."
  for (char c : name) {
    if (IsForbiddenChar(c)) return false;
  }
  return true;
}

}  // namespace engine
