#pragma once
// The short form of money: at most three leading digits, up to two decimals, and the name of the
// power of a thousand (1.5K, 12.34M, 3a, 7bb). The suffix list starts with the usual names and
// grows on demand with generated letters; it lives for the whole run and only ever grows.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "economy/BigInteger.h"
#include "economy/MoneyNotation.h"

class BigIntegerFormatter {
 public:
  // Index i names 1000^i. Filled on first demand.
  static std::vector<std::string> suffixes;
  // How many passes of generated suffixes have been added.
  static int32_t suffixesCounterForGeneration;

  // The notation Format writes in: the player's choice, set by the game manager.
  static MoneyNotation notation;

  // Every number a screen shows goes through here: the short form or the scientific one with
  // the trailing zeros of its mantissa dropped (1500 gives 1.5K or 1.5e3).
  static std::string Format(const BigInteger& value);
  static std::string Format(const BigInteger& value, MoneyNotation notation);

  static std::string FormatWithSuffix(const BigInteger& value);
  // An income as the labels show it: "+" + the amount in the chosen notation + "/s".
  static std::string PerSecond(const BigInteger& value);
  // For a text of decimal digits; a leading '-' is kept in front of the short form.
  static std::string FormatNumberWithSuffixString(std::string_view text);
  static std::string GetSuffixForNumber(int32_t index);
  static std::vector<std::string> CreateSuffixesList();
  static void FillSuffixesList(std::vector<std::string>& list, int32_t index);

  // 12345 gives 1.234e4; texts of three digits or fewer are returned unchanged.
  static std::string FormatScientific(const BigInteger& value);
  static std::string FormatNumberScientificString(std::string_view text);
};
