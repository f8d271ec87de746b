#pragma once
// Money: an arbitrary-precision signed integer. A thin value type over cpp_int so the rest of the
// game reads like plain arithmetic (money + income, cost <= money) and never sees the library.
//
// Decimal text is strict: an optional leading '-' and one or more ASCII digits, nothing else
// (no '+', no spaces, no separators, no exponent). Leading zeros are accepted ("007" is 7).
// Division truncates toward zero; dividing by zero logs an error and gives 0 (for / and %),
// because a money rule must never take the frame down.
// The library header is the one heavy include here; nothing else is pulled in.
#include <boost/multiprecision/cpp_int.hpp>

#include <compare>
#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

class BigInteger {
 public:
  using Int = boost::multiprecision::cpp_int;

  BigInteger() = default;
  BigInteger(int32_t v) : value_(v) {}  // NOLINT: implicit, money mixes freely with int amounts
  BigInteger(int64_t v) : value_(v) {}  // NOLINT
  // Any other integer type (long long, unsigned...) without ambiguity.
  template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, int32_t> && !std::same_as<T, int64_t>)
  BigInteger(T v) : value_(v) {}  // NOLINT
  explicit BigInteger(Int v) : value_(std::move(v)) {}
  // Out of line so the library's code is generated in one place only.
  BigInteger(const BigInteger& o);
  BigInteger(BigInteger&& o) noexcept;
  BigInteger& operator=(const BigInteger& o);
  BigInteger& operator=(BigInteger&& o) noexcept;
  ~BigInteger();

  // Truncates toward zero (2.9 -> 2, -2.9 -> -2). NaN and infinities give 0 with a warning.
  static BigInteger FromFloat(float f);
  static BigInteger FromDouble(double d);
  // Strict decimal (see above). On failure `out` is left unchanged.
  static bool TryParse(std::string_view text, BigInteger& out);
  // Like TryParse; text that is not a decimal integer gives 0 with a warning.
  static BigInteger Parse(std::string_view text);

  std::string ToString() const;
  // Nearest representable value; beyond the range of the type, +/- infinity.
  double ToDouble() const;
  float ToFloat() const;

  bool IsZero() const { return value_.is_zero(); }
  int Sign() const { return value_.sign(); }
  BigInteger Abs() const;
  const Int& value() const { return value_; }

  BigInteger operator-() const;
  BigInteger& operator+=(const BigInteger& o);
  BigInteger& operator-=(const BigInteger& o);
  BigInteger& operator*=(const BigInteger& o);
  BigInteger& operator/=(const BigInteger& o);
  BigInteger& operator%=(const BigInteger& o);

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator*(BigInteger a, const BigInteger& b) { return a *= b; }
  friend BigInteger operator/(BigInteger a, const BigInteger& b) { return a /= b; }
  friend BigInteger operator%(BigInteger a, const BigInteger& b) { return a %= b; }

  friend bool operator==(const BigInteger& a, const BigInteger& b) { return a.value_ == b.value_; }
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    return a.value_.compare(b.value_) <=> 0;
  }

  // Decimal text, so test failures and logs show the amount.
  friend std::ostream& operator<<(std::ostream& os, const BigInteger& v);

 private:
  Int value_;
};
