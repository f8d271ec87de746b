#pragma once
// Names that come from data (catalogue entries, downloads) must name a file inside the folder
// they are joined to: no separators, no drive letters, no "." or "..", no control characters.
#include <string_view>

namespace engine {

bool IsSafeFileName(std::string_view name);

}  // namespace engine
