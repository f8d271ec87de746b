#pragma once
// The local axis a capsule or cylinder stands along.
namespace engine {

enum class Axis { X = 0, Y = 1, Z = 2 };

}  // namespace engine
