#pragma once
// The songs part of a state dump: each song's flags, its stems on the device and in memory, the
// playlist with the song playing and its position, and the eight layer cutoffs (the song lab's
// four and the playlist's four, drum, guitar, piano, vocal).
#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace driver {

nlohmann::json SongsDump(engine::Engine& engine);

}  // namespace driver
