/*
 * Extracts an address's scheme and tests it against the short list that may be fetched.
 */
#include "engine/net/UrlScheme.h"

#include <cctype>

namespace engine {

namespace {

bool IsSchemeChar(char c, bool first) {
  const auto u = static_cast<unsigned char>(c);
  if (std::isalpha(u)) return true;
  return !first && (std::isdigit(u) || c == '+' || c == '-' || c == '.');
}

}  // namespace

std::string UrlScheme(std::string_view url) {
  const auto end = url.find(':');
  if (end == std::string_view::npos || end == 0) return {};
  std::string scheme;
  for (std::size_t i = 0; i < end; ++i) {
    if (!IsSchemeChar(url[i], i == 0)) return {};
    scheme += static_cast<char>(std::tolower(static_cast<unsigned char>(url[i])));
  }
  return scheme;
}

// Compares exactly, so pass UrlScheme's lower-case result.
bool IsAllowedScheme(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "file";
}

}  // namespace engine
