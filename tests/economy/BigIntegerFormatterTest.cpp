/*
 * Checks how BigInteger amounts become short text with a suffix (1.5K) or scientific text (1.5e3).
 * The suffix is picked by the number of three-digit groups from a static list, which grows in
 * passes when a larger index is asked for. The list and the chosen notation are shared by all
 * tests in the process, so a test that depends on either sets it first.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/BigIntegerFormatter.h"

namespace {

// Builds the number as text, so powers far above 64 bits stay exact: 3 gives "1000". The exponent
// must not be negative, because front() needs at least one digit.
BigInteger PowerOfTen(int exponent) {
  std::string digits(static_cast<size_t>(exponent) + 1, '0');
  digits.front() = '1';
  return BigInteger::Parse(digits);
}

// The list lives for the whole run; cases that watch it being built start from scratch.
class SuffixList : public testing::Test {
 protected:
  void SetUp() override {
    // The list and its pass counter go back together, since the counter tells how many passes the
    // list already holds.
    BigIntegerFormatter::suffixes.clear();
    BigIntegerFormatter::suffixesCounterForGeneration = 0;
  }
};

TEST(BigIntegerFormatter, ShortFormKeepsThreeLeadDigitsAndTwoCutDecimals) {
  // Decimals are cut, never rounded: 1999 gives 1.99K, and 999999 stays 999.99K instead of
  // becoming 1M. Trailing zeros are dropped, so 1100 gives 1.1K. The last row has 31 digits, hence
  // suffix index 30 / 3 = 10, which is "f".
  const std::pair<const char*, const char*> cases[] = {
      {"0", "0"},          {"7", "7"},           {"999", "999"},        {"1000", "1K"},
      {"1001", "1K"},      {"1010", "1.01K"},    {"1100", "1.1K"},      {"1234", "1.23K"},
      {"1500", "1.5K"},    {"1999", "1.99K"},    {"12345", "12.34K"},   {"123456", "123.45K"},
      {"100000", "100K"},  {"999999", "999.99K"}, {"1000000", "1M"},    {"2500000000", "2.5B"},
      {"1000000000000", "1Q"}, {"4200000000000000000000000000000", "4.2f"},
  };
  for (const auto& [digits, shortForm] : cases) {
    EXPECT_EQ(BigIntegerFormatter::FormatNumberWithSuffixString(digits), shortForm) << digits;
    EXPECT_EQ(BigIntegerFormatter::FormatWithSuffix(BigInteger::Parse(digits)), shortForm) << digits;
  }
}

TEST(BigIntegerFormatter, GeneratedLetterSuffixesSkipTheSingleK) {
  // The suffix index is the exponent divided by three: 42 gives 14, "j", and 45 gives 15, "l".
  // Only the single letter k is left out; 120 gives 40, "kk".
  const std::pair<int, const char*> cases[] = {
      {15, "1a"}, {42, "1j"}, {45, "1l"}, {87, "1z"}, {90, "1aa"}, {120, "1kk"}, {243, "1zzz"}, {246, "1aaaa"},
  };
  for (const auto& [exponent, shortForm] : cases)
    EXPECT_EQ(BigIntegerFormatter::FormatWithSuffix(PowerOfTen(exponent)), shortForm) << "10^" << exponent;
}

TEST(BigIntegerFormatter, NegativeAmountsKeepTheirSign) {
  EXPECT_EQ(BigIntegerFormatter::FormatWithSuffix(BigInteger(-1500)), "-1.5K");
  EXPECT_EQ(BigIntegerFormatter::FormatWithSuffix(BigInteger(-999)), "-999");
  // The digits are cut toward zero, so the negative amount reads -1.234 and not -1.235.
  EXPECT_EQ(BigIntegerFormatter::FormatScientific(BigInteger(-12345)), "-1.234e4");
}

TEST(BigIntegerFormatter, ScientificForm) {
  EXPECT_EQ(BigIntegerFormatter::FormatNumberScientificString("12345"), "1.234e4");
  EXPECT_EQ(BigIntegerFormatter::FormatNumberScientificString("1000"), "1.000e3");
  EXPECT_EQ(BigIntegerFormatter::FormatNumberScientificString("999"), "999");
  EXPECT_EQ(BigIntegerFormatter::FormatScientific(PowerOfTen(300)), "1.000e300");
}

TEST_F(SuffixList, AVeryLargeFirstIndexBuildsFourPassesThenReusesThem) {
  // Index 300 / 3 = 100. The list grows from 5 fixed entries to 30, 56, 82 and 108, so four passes
  // are needed, and 100 - 82 = 18 counts from "aaaa" to "ssss".
  EXPECT_EQ(BigIntegerFormatter::FormatWithSuffix(PowerOfTen(300)), "1ssss");
  EXPECT_EQ(BigIntegerFormatter::suffixesCounterForGeneration, 4);
  const auto& list = BigIntegerFormatter::suffixes;
  ASSERT_EQ(list.size(), 5u + 25 + 26 * 3);
  const std::pair<size_t, const char*> entries[] = {
      {0, ""},    {4, "Q"},    {5, "a"},     {14, "j"},    {15, "l"},      {29, "z"},
      {30, "aa"}, {40, "kk"},  {55, "zz"},   {56, "aaa"},  {81, "zzz"},    {82, "aaaa"}, {107, "zzzz"},
  };
  for (const auto& [index, suffix] : entries) EXPECT_EQ(list[index], suffix) << index;

  EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(20), "q");
  EXPECT_EQ(BigIntegerFormatter::suffixesCounterForGeneration, 4);
  EXPECT_EQ(list.size(), 108u);
}

TEST_F(SuffixList, GrowsOnePassAtATime) {
  EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(3), "B");
  EXPECT_EQ(BigIntegerFormatter::suffixesCounterForGeneration, 0);
  // Index 29 is the last entry of the first pass, so 30 is the first that needs a second one.
  EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(29), "z");
  EXPECT_EQ(BigIntegerFormatter::suffixesCounterForGeneration, 1);
  EXPECT_EQ(BigIntegerFormatter::GetSuffixForNumber(30), "aa");
  EXPECT_EQ(BigIntegerFormatter::suffixesCounterForGeneration, 2);
}

}  // namespace

// The two notations of the settings side by side: the scientific form keeps its three decimals
// only where they say something.
TEST(BigIntegerFormatter, NotationTable) {
  struct Case {
    const char* digits;
    const char* shortForm;
    const char* scientific;
  };
  const Case cases[] = {
      {"0", "0", "0"},
      {"999", "999", "999"},
      {"1000", "1K", "1e3"},
      {"1001", "1K", "1.001e3"},
      {"1500", "1.5K", "1.5e3"},
      {"12345", "12.34K", "1.234e4"},
      {"100000", "100K", "1e5"},
      {"2500000000", "2.5B", "2.5e9"},
      {"4200000000000000000000000000000", "4.2f", "4.2e30"},
      {"-1500", "-1.5K", "-1.5e3"},
  };
  for (const Case& c : cases) {
    const BigInteger value = BigInteger::Parse(c.digits);
    EXPECT_EQ(BigIntegerFormatter::Format(value, MoneyNotation::SHORT), c.shortForm) << c.digits;
    EXPECT_EQ(BigIntegerFormatter::Format(value, MoneyNotation::SCIENTIFIC), c.scientific) << c.digits;
  }
  EXPECT_EQ(BigIntegerFormatter::Format(PowerOfTen(300), MoneyNotation::SCIENTIFIC), "1e300");
}

TEST(BigIntegerFormatter, IncomesFollowTheChosenNotation) {
  BigIntegerFormatter::notation = MoneyNotation::SCIENTIFIC;
  const std::string scientific = BigIntegerFormatter::PerSecond(BigInteger(1500));
  // The notation is static, so the scientific text is kept in a local and SHORT is set again
  // before anything is checked.
  BigIntegerFormatter::notation = MoneyNotation::SHORT;
  EXPECT_EQ(scientific, "+1.5e3/s");
  EXPECT_EQ(BigIntegerFormatter::PerSecond(BigInteger(1500)), "+1.5K/s");
}
