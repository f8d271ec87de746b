/*
 * Converts the notation choice to and from its stored text and keeps it in the preferences, where
 * Load falls back to the short form rather than failing.
 */
#include "economy/MoneyNotation.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;

std::string MoneyNotationKey::Name(MoneyNotation notation) {
  return notation == MoneyNotation::SCIENTIFIC ? "scientific" : "short";
}

std::optional<MoneyNotation> MoneyNotationKey::FromName(std::string_view name) {
  if (name == "short") return MoneyNotation::SHORT;
  if (name == "scientific") return MoneyNotation::SCIENTIFIC;
  return std::nullopt;
}

MoneyNotation MoneyNotationKey::Load() {
  if (!PlayerPrefs::HasKey(kKey)) return MoneyNotation::SHORT;
  const std::string text = PlayerPrefs::GetString(kKey);
  // The match is case-sensitive, so "Short" also ends in the warning; the unknown text stays
  // stored until Store replaces it.
  if (auto notation = FromName(text)) return *notation;
  engine::Log::Warning(std::string("MoneyNotation: the saved notation \"") + text + "\" is unknown; using the short form");
  return MoneyNotation::SHORT;
}

void MoneyNotationKey::Store(MoneyNotation notation) {
  PlayerPrefs::SetString(kKey, Name(notation));
  PlayerPrefs::Save();
}
