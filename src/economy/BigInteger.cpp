// g++ 12 reports uninitialised limbs and overlapping copies deep inside the library's inlined
// code; both are false positives of its optimiser, and all of that code is instantiated here.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include "economy/BigInteger.h"

#include <cmath>
#include <ostream>

#include "engine/core/Log.h"

namespace {

bool IsDecimal(std::string_view text) {
  // Only one sign is taken off, so "--5" fails on its second '-' and a lone "-" fails as empty.
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

BigInteger::BigInteger(const BigInteger& o) = default;
BigInteger::BigInteger(BigInteger&& o) noexcept = default;
BigInteger& BigInteger::operator=(const BigInteger& o) = default;
BigInteger& BigInteger::operator=(BigInteger&& o) noexcept = default;
BigInteger::~BigInteger() = default;

// Widening a float to double is exact, so one conversion serves both types.
BigInteger BigInteger::FromFloat(float f) { return FromDouble(static_cast<double>(f)); }

BigInteger BigInteger::FromDouble(double d) {
  // Must come first: a NaN or an infinity has no usable exponent, and casting one to int64_t is
  // undefined.
  if (!std::isfinite(d)) {
    engine::Log::Warning("BigInteger: a non-finite amount was converted to 0");
    return {};
  }
  // A truncated double is an integer m * 2^e with a 53-bit m: shift it exactly.
  int exponent = 0;
  // For 10.7: trunc gives 10, which frexp splits into 0.625 * 2^4. The mantissa is 0.625 * 2^53
  // and the exponent becomes 4 - 53 = -49, so dividing by 2^49 gives 10 again. Zero comes out as 0
  // / 2^53.
  double fraction = std::frexp(std::trunc(d), &exponent);
  auto mantissa = static_cast<int64_t>(std::ldexp(fraction, 53));
  Int v = mantissa;
  exponent -= 53;
  if (exponent >= 0)
    v <<= exponent;
  else
    v /= Int(1) << -exponent;  // exact: the dropped bits are zero
  return BigInteger(std::move(v));
}

bool BigInteger::TryParse(std::string_view text, BigInteger& out) {
  if (!IsDecimal(text)) return false;
  bool negative = text.front() == '-';
  // The sign goes before the zeros are stripped, so "-007" becomes "7" and then -7, while "-0"
  // ends as plain 0.
  if (negative) text.remove_prefix(1);
  // The library reads a leading 0 as octal: money text is always decimal.
  std::size_t first = text.find_first_not_of('0');
  text = first == std::string_view::npos ? std::string_view("0") : text.substr(first);
  Int v(std::string{text});
  // Negating a cpp_int can yield an expression object rather than a number; Int(...) gives both
  // branches the same type.
  out.value_ = negative ? Int(-v) : v;
  return true;
}

BigInteger BigInteger::Parse(std::string_view text) {
  BigInteger v;
  // v keeps its default 0 when TryParse fails. The log quotes at most 64 characters, so a huge bad
  // text cannot flood it.
  if (!TryParse(text, v))
    engine::Log::Warning("BigInteger: \"" + std::string(text.substr(0, 64)) + "\" is not a decimal integer; using 0");
  return v;
}

std::string BigInteger::ToString() const { return value_.str(); }

double BigInteger::ToDouble() const { return value_.convert_to<double>(); }

float BigInteger::ToFloat() const { return value_.convert_to<float>(); }

BigInteger BigInteger::Abs() const { return BigInteger(boost::multiprecision::abs(value_)); }

BigInteger BigInteger::operator-() const { return BigInteger(Int(-value_)); }

BigInteger& BigInteger::operator+=(const BigInteger& o) {
  value_ += o.value_;
  return *this;
}

BigInteger& BigInteger::operator-=(const BigInteger& o) {
  value_ -= o.value_;
  return *this;
}

BigInteger& BigInteger::operator*=(const BigInteger& o) {
  value_ *= o.value_;
  return *this;
}

BigInteger& BigInteger::operator/=(const BigInteger& o) {
  // Tested first because cpp_int throws on a zero divisor.
  if (o.IsZero()) {
    engine::Log::Error("BigInteger: division by zero; the result is 0");
    value_ = 0;
  } else {
    value_ /= o.value_;
  }
  return *this;
}

BigInteger& BigInteger::operator%=(const BigInteger& o) {
  if (o.IsZero()) {
    engine::Log::Error("BigInteger: remainder by zero; the result is 0");
    value_ = 0;
  } else {
    // The remainder takes the sign of the dividend, in step with truncating division: -7 / 3 is -2
    // and -7 % 3 is -1, so quotient * divisor + remainder gives -7 back.
    value_ %= o.value_;
  }
  return *this;
}

std::ostream& operator<<(std::ostream& os, const BigInteger& v) { return os << v.ToString(); }
