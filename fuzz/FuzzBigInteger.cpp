// Any text as a money amount: parsing accepts exactly the decimal integers, printing gives the
// canonical form back, and the short form shown in labels stays short.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "economy/BigInteger.h"
#include "economy/BigIntegerFormatter.h"
#include "economy/UserData.h"

namespace {

// "-"? digits, nothing else.
bool IsDecimal(std::string_view s) {
  if (!s.empty() && s.front() == '-') s.remove_prefix(1);
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

std::string Canonical(std::string_view s) {
  const bool negative = s.front() == '-';
  if (negative) s.remove_prefix(1);
  while (s.size() > 1 && s.front() == '0') s.remove_prefix(1);
  return (negative && s != "0" ? "-" : "") + std::string(s);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Saved money longer than this is refused before parsing; the fuzzer stays within it.
  if (size > UserData::kMaxMoneyDigits + 1) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  BigInteger value;
  const bool parsed = BigInteger::TryParse(text, value);
  FUZZ_CHECK(parsed == IsDecimal(text));
  if (!parsed) return 0;
  FUZZ_CHECK(value.ToString() == Canonical(text));
  BigInteger back;
  FUZZ_CHECK(BigInteger::TryParse(value.ToString(), back) && back == value);
  // Suffix names grow with the number, but far slower than its digits.
  FUZZ_CHECK(BigIntegerFormatter::FormatWithSuffix(value).size() <= 16 + text.size() / 8);
  return 0;
}
