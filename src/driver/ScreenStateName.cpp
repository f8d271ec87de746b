/*
 * Converts between screen states and their names, both ways, through the one table kStates. A
 * state the table lacks becomes "UNKNOWN", a word that does not convert back.
 */
#include "driver/ScreenStateName.h"

#include <array>
#include <cctype>
#include <string>

namespace driver {

namespace {

struct Entry {
  UISTATE state;
  const char* name;
};

constexpr std::array<Entry, 7> kStates{{
    {UISTATE::MENU, "MENU"},
    {UISTATE::LEAVE, "LEAVE"},
    {UISTATE::RESULT, "RESULT"},
    {UISTATE::INGAME, "INGAME"},
    {UISTATE::SETTINGS, "SETTINGS"},
    {UISTATE::HIRING, "HIRING"},
    {UISTATE::SONGLAB, "SONGLAB"},
}};

std::string Upper(std::string_view text) {
  std::string out(text);
  // toupper is undefined for negative values, so a char goes through unsigned char first.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

const char* ScreenStateName(UISTATE state) {
  for (const Entry& e : kStates)
    if (e.state == state) return e.name;
  return "UNKNOWN";
}

std::optional<UISTATE> ScreenStateFromName(std::string_view name) {
  const std::string upper = Upper(name);
  // Numbers are compared as decimal text, so a leading space fails.
  for (const Entry& e : kStates)
    if (upper == e.name || upper == std::to_string(static_cast<int>(e.state))) return e.state;
  return std::nullopt;
}

// Written out by hand: a new row in kStates needs its name here too.
const char* ScreenStateNames() { return "MENU, LEAVE, RESULT, INGAME, SETTINGS, HIRING, SONGLAB"; }

}  // namespace driver
