#pragma once
// Only web and local-file addresses are fetched; every other scheme is refused before any
// connection is made.
#include <string>
#include <string_view>

namespace engine {

// The scheme of `url` (what comes before the first ':') in lower case ("http"), or empty when
// the address has none ("127.0.0.1/x").
std::string UrlScheme(std::string_view url);
bool IsAllowedScheme(std::string_view scheme);

}  // namespace engine
