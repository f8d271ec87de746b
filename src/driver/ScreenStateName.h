#pragma once
// Screen states by the names scenarios and dumps use ("MENU", "SONGLAB").
#include <optional>
#include <string_view>

#include "common/UISTATE.h"

namespace driver {

const char* ScreenStateName(UISTATE state);
// A name (any letter case) or the state's number; nothing for anything else.
std::optional<UISTATE> ScreenStateFromName(std::string_view name);
// "MENU, LEAVE, ..." for messages.
const char* ScreenStateNames();

}  // namespace driver
