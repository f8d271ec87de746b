#pragma once
// A texture the render device holds; ids start at 1 and 0 is the built-in plain white one.
#include <cstdint>

namespace engine {

using TextureId = uint32_t;

}  // namespace engine
