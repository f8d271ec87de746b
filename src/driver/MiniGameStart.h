#pragma once
// Starts a mini-game set as an entry button over the studio does when it offers that set, so a
// scenario reaches any complete set whatever the buttons happen to draw.
#include <cstdint>
#include <optional>
#include <string>

#include "common/UISTATE.h"

namespace engine {
class Engine;
}

namespace driver {

class MiniGameStart {
 public:
  // "" when set `id` is on its way in (the transition into it runs, as after a tap on a button),
  // else why it cannot start: the set cannot be played to its end, or the studio is not there to
  // start it from.
  static std::string Start(engine::Engine& engine, std::optional<UISTATE> state, int32_t id);
};

}  // namespace driver
