#pragma once
// The progress display a mini-game asks of the gameplay screen.
#include <cstdint>

enum class UI_MODE : int32_t { NONE = 0, PROGRESS = 1, DJ = 2 };
