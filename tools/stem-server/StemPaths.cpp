/*
 * Turns a URL path into an existing regular file under a root folder, or into nothing. The
 * segments are checked and joined first; then links are resolved and the real paths compared, so a
 * link leading out of the root is refused.
 */
#include "StemPaths.h"

#include <system_error>

namespace {

bool IsSafeSegment(std::string_view segment) {
  if (segment == "." || segment == "..") return false;
  for (char c : segment) {
    if (c == '\\' || c == '\0' || c == ':') return false;
  }
  return true;
}

bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate) {
  auto r = root.begin();
  auto c = candidate.begin();
  for (; r != root.end(); ++r, ++c) {
    // Whole components are compared, so "/srv/stems2" is not inside "/srv/stems", though the text
    // begins the same.
    if (c == candidate.end() || *r != *c) return false;
  }
  return true;
}

}  // namespace

std::optional<std::filesystem::path> ResolveUnderRoot(const std::filesystem::path& root, std::string_view urlPath) {
  if (urlPath.empty() || urlPath.front() != '/') return std::nullopt;
  std::filesystem::path joined = root;
  std::size_t start = 1;
  while (start <= urlPath.size()) {
    std::size_t end = urlPath.find('/', start);
    if (end == std::string_view::npos) end = urlPath.size();
    const std::string_view segment = urlPath.substr(start, end - start);
    // Empty segments are skipped, so "/a//b/" gives a and b.
    if (!segment.empty()) {
      if (!IsSafeSegment(segment)) return std::nullopt;
      joined /= std::filesystem::path(std::string(segment));
    }
    start = end + 1;
  }
  std::error_code ec;
  const auto realRoot = std::filesystem::canonical(root, ec);
  if (ec) return std::nullopt;
  // canonical fails for a missing file, which also ends in nullopt.
  const auto realFile = std::filesystem::canonical(joined, ec);
  if (ec || !IsInside(realRoot, realFile) || !std::filesystem::is_regular_file(realFile, ec)) return std::nullopt;
  return realFile;
}
