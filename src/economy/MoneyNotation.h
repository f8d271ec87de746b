#pragma once
// How large numbers are written on every screen: the short form with a suffix (1.5K) or the
// scientific form (1.5e3). The player picks one in the settings; it is kept under its own
// preferences key, beside the record, so the record's stored form stays as older builds wrote it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

enum class MoneyNotation : int32_t { SHORT = 0, SCIENTIFIC = 1 };

struct MoneyNotationKey {
  static constexpr const char* kKey = "MoneyNotation";

  // "short" or "scientific", as stored and as the save file carries it.
  static std::string Name(MoneyNotation notation);
  static std::optional<MoneyNotation> FromName(std::string_view name);
  // The stored choice; the short form when none was stored or the text is unknown.
  static MoneyNotation Load();
  static void Store(MoneyNotation notation);
};
