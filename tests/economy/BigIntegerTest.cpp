/*
 * Checks BigInteger's parsing, conversion, arithmetic and comparison, largely through tables of
 * decimal text, because many of the values exceed 64 bits. Bad input doesn't throw. TryParse
 * returns false, Parse gives zero with a warning, as do non-finite floats, and division by zero
 * gives zero with an error. LogCapture counts these messages, so both the result and the report
 * are checked.
 */
#include "economy/BigInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"

namespace {

// In failing rows printed is left empty and isn't read.
struct ParseCase {
  const char* text;
  bool ok;
  const char* printed;  // ToString of the parsed value when ok
};

TEST(BigIntegerText, ParseIsStrictDecimal) {
  // The row ending in 809 is one below the smallest int64_t, so it can't pass through a 64-bit
  // integer on the way.
  const ParseCase cases[] = {
      {"0", true, "0"},
      {"100", true, "100"},
      {"-42", true, "-42"},
      {"-0", true, "0"},
      {"007", true, "7"},  // decimal, never octal
      {"010", true, "10"},
      {"000", true, "0"},
      {"1000000000000000000000000000000", true, "1000000000000000000000000000000"},
      {"-9223372036854775809", true, "-9223372036854775809"},
      {"", false, ""},
      {"-", false, ""},
      {"+5", false, ""},
      {" 5", false, ""},
      {"5 ", false, ""},
      {"1,000", false, ""},
      {"1e3", false, ""},
      {"0x10", false, ""},
      {"12.5", false, ""},
      {"--1", false, ""},
      {"abc", false, ""},
  };
  for (const ParseCase& c : cases) {
    // 77 is the result of no row, so a failed parse that wrote zero or the digits read so far
    // would be noticed.
    BigInteger v(77);
    EXPECT_EQ(BigInteger::TryParse(c.text, v), c.ok) << '"' << c.text << '"';
    if (c.ok)
      EXPECT_EQ(v.ToString(), c.printed) << c.text;
    else
      EXPECT_EQ(v, 77) << "a failed parse must leave the target alone: " << c.text;
  }
}

TEST(BigIntegerText, ParseOfGarbageWarnsAndGivesZero) {
  engine::LogCapture log;
  EXPECT_EQ(BigInteger::Parse("12x"), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "12x"), 1);
  EXPECT_EQ(BigInteger::Parse("-123456789012345678901234567890").ToString(), "-123456789012345678901234567890");
}

TEST(BigIntegerConvert, FromFloatTruncatesTowardZero) {
  struct Case {
    float in;
    const char* out;
  };
  // The expected text is the exact value of the stored float, not of the literal: 3.0e38f has no
  // exact float, so the digits are those of its nearest neighbour. Fractions are dropped on both
  // sides of zero, so -0.99 gives 0 and not -1.
  const Case cases[] = {
      {0.0f, "0"},         {-0.0f, "0"},          {0.99f, "0"},        {-0.99f, "0"},
      {2.9f, "2"},         {-2.9f, "-2"},         {16777217.0f, "16777216"},  // nearest float
      {1e10f, "10000000000"},                      {-123456.75f, "-123456"},
      {3.0e38f, "300000000549775575777803994281145270272"},
  };
  for (const Case& c : cases) EXPECT_EQ(BigInteger::FromFloat(c.in).ToString(), c.out) << c.in;
}

TEST(BigIntegerConvert, NonFiniteFloatGivesZeroWithWarning) {
  engine::LogCapture log;
  EXPECT_EQ(BigInteger::FromFloat(std::numeric_limits<float>::quiet_NaN()), 0);
  EXPECT_EQ(BigInteger::FromFloat(std::numeric_limits<float>::infinity()), 0);
  EXPECT_EQ(BigInteger::FromFloat(-std::numeric_limits<float>::infinity()), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
}

TEST(BigIntegerConvert, ToFloatingPoint) {
  EXPECT_EQ(BigInteger(123).ToFloat(), 123.0f);
  EXPECT_EQ(BigInteger(-7).ToDouble(), -7.0);
  EXPECT_EQ(BigInteger::Parse("1000000000000000000000000000000").ToDouble(), 1e30);
  // Two to the power of 53 ends the range in which a double holds every integer exactly.
  EXPECT_EQ(BigInteger(int64_t{1} << 53).ToDouble(), 9007199254740992.0);
  // Float conversion rounds to nearest, like the 32-bit income rules expect.
  EXPECT_EQ(BigInteger(16777217).ToFloat(), 16777216.0f);
  // 16777219 lies halfway between the floats 16777218 and 16777220. The tie goes to the even
  // mantissa, which is the upper one here and the lower one for 16777217.
  EXPECT_EQ(BigInteger(16777219).ToFloat(), 16777220.0f);
  // Ten to the power of 40 is above the largest float, about 3.4e38, so the result is infinity.
  EXPECT_TRUE(std::isinf(BigInteger::Parse("1" + std::string(40, '0')).ToFloat()));
}

TEST(BigIntegerArithmetic, Table) {
  struct Case {
    const char* a;
    char op;
    const char* b;
    const char* result;
  };
  // 18446744073709551615 is the largest unsigned 64-bit value, so adding 1 must carry beyond 64
  // bits. Division and remainder have to agree: -7 / 3 is -2 with remainder -1, and -2 * 3 - 1 is
  // -7 again.
  const Case cases[] = {
      {"100", '+', "23", "123"},
      {"-5", '+', "3", "-2"},
      {"18446744073709551615", '+', "1", "18446744073709551616"},
      {"5", '-', "8", "-3"},
      {"-18446744073709551616", '-', "1", "-18446744073709551617"},
      {"1000000000000000", '*', "1000000000000000", "1000000000000000000000000000000"},
      {"-3", '*', "4", "-12"},
      {"7", '/', "2", "3"},
      {"-7", '/', "2", "-3"},  // truncates toward zero
      {"7", '/', "-2", "-3"},
      {"1000000000000000000000000000000", '/', "1000", "1000000000000000000000000000"},
      {"7", '%', "3", "1"},
      {"-7", '%', "3", "-1"},  // sign follows the dividend
  };
  for (const Case& c : cases) {
    BigInteger a = BigInteger::Parse(c.a), b = BigInteger::Parse(c.b), r;
    // A copy of the left operand runs through the compound operator, so both forms are checked
    // against each other for each row.
    BigInteger compound = a;
    switch (c.op) {
      case '+': r = a + b; compound += b; break;
      case '-': r = a - b; compound -= b; break;
      case '*': r = a * b; compound *= b; break;
      case '/': r = a / b; compound /= b; break;
      case '%': r = a % b; compound %= b; break;
    }
    EXPECT_EQ(r.ToString(), c.result) << c.a << ' ' << c.op << ' ' << c.b;
    EXPECT_EQ(compound, r) << c.a << ' ' << c.op << "= " << c.b;
  }
}

TEST(BigIntegerArithmetic, DivisionByZeroLogsAndGivesZero) {
  engine::LogCapture log;
  EXPECT_EQ(BigInteger(5) / 0, 0);
  EXPECT_EQ(BigInteger(5) % BigInteger(), 0);
  // One error comes from the division and one from the remainder.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST(BigIntegerArithmetic, MixesWithBuiltInIntegers) {
  BigInteger money = 100;
  money += 50;
  // 150 * 3 - 1 = 449.
  money = money * int64_t{3} - 1;
  EXPECT_EQ(money, 449);
  EXPECT_EQ(2 * money, 898);
  EXPECT_EQ(-money, -449);
  EXPECT_EQ(BigInteger(-449).Abs(), 449);
  // 4000000000 is above the int32_t maximum of 2147483647, so an unsigned value squeezed into a
  // signed 32-bit one would come out negative.
  EXPECT_EQ(BigInteger(4000000000u), BigInteger::Parse("4000000000"));
}

TEST(BigIntegerCompare, OrderAndSign) {
  const BigInteger big = BigInteger::Parse("1000000000000000000000000000000");
  EXPECT_LT(BigInteger(-1), BigInteger(0));
  // The 31-digit value and its negation must sort outside the whole int64_t range, so the
  // comparison can't narrow either side to 64 bits.
  EXPECT_GT(big, BigInteger(std::numeric_limits<int64_t>::max()));
  EXPECT_LT(-big, std::numeric_limits<int64_t>::min());
  EXPECT_TRUE(big >= big);
  EXPECT_TRUE(BigInteger(5) != 6);
  EXPECT_TRUE(5 < BigInteger(6));
  EXPECT_EQ(BigInteger(3) <=> BigInteger(3), std::strong_ordering::equal);
  EXPECT_EQ(big.Sign(), 1);
  EXPECT_EQ((-big).Sign(), -1);
  EXPECT_EQ(BigInteger().Sign(), 0);
  EXPECT_TRUE(BigInteger().IsZero());
  EXPECT_FALSE(big.IsZero());
}

}  // namespace
