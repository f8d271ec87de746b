#include "economy/BigIntegerFormatter.h"


std::vector<std::string> BigIntegerFormatter::suffixes;
int32_t BigIntegerFormatter::suffixesCounterForGeneration = 0;
MoneyNotation BigIntegerFormatter::notation = MoneyNotation::SHORT;

namespace {

// Money is never negative in the game, but a negative amount must not lose its sign or be
// mistaken for a longer number: the sign is set aside and the digits are shortened alone.
bool SplitSign(std::string_view& text) {
  if (text.empty() || text.front() != '-') return false;
  text.remove_prefix(1);
  return true;
}

std::string WithSign(bool negative, std::string body) { return negative ? "-" + body : body; }

}  // namespace

std::string BigIntegerFormatter::Format(const BigInteger& value) { return Format(value, notation); }

std::string BigIntegerFormatter::Format(const BigInteger& value, MoneyNotation chosen) {
  if (chosen == MoneyNotation::SHORT) return FormatWithSuffix(value);
  // "1.500e3" reads as more precise than it is beside the short form's "1.5K".
  std::string text = FormatScientific(value);
  const size_t e = text.find('e');
  if (e == std::string::npos) return text;
  size_t end = e;
  while (text[end - 1] == '0') --end;
  if (text[end - 1] == '.') --end;
  return text.erase(end, e - end);
}

std::string BigIntegerFormatter::FormatWithSuffix(const BigInteger& value) {
  return FormatNumberWithSuffixString(value.ToString());
}

std::string BigIntegerFormatter::FormatNumberWithSuffixString(std::string_view text) {
  const bool negative = SplitSign(text);
  const size_t n = text.size();
  if (n < 4) return WithSign(negative, std::string(text));
  const size_t lead = ((n - 1) % 3) + 1;
  std::string out;
  out.reserve(lead + 8);
  out.append(text.substr(0, lead));
  out.push_back('.');
  out.append(text.substr(lead, 2));
  while (!out.empty() && out.back() == '0') out.pop_back();
  while (!out.empty() && out.back() == '.') out.pop_back();
  out += GetSuffixForNumber(static_cast<int32_t>((n - 1) / 3));
  return WithSign(negative, std::move(out));
}

std::string BigIntegerFormatter::GetSuffixForNumber(int32_t index) {
  if (index < 0) return "";
  if (suffixes.empty()) suffixes = CreateSuffixesList();
  if (static_cast<int64_t>(suffixes.size()) - 1 < index) FillSuffixesList(suffixes, index);
  return suffixes[static_cast<size_t>(index)];
}

std::vector<std::string> BigIntegerFormatter::CreateSuffixesList() { return {"", "K", "M", "B", "Q"}; }

void BigIntegerFormatter::FillSuffixesList(std::vector<std::string>& list, int32_t index) {
  while (static_cast<int64_t>(list.size()) - 1 < index) {
    if (suffixesCounterForGeneration == 0) {
      // A single k would read as the thousands of the first names.
      for (char c = 'a'; c <= 'z'; ++c)
        if (c != 'k') list.emplace_back(1, c);
    } else {
      const size_t length = static_cast<size_t>(suffixesCounterForGeneration) + 1;
      for (char c = 'a'; c <= 'z'; ++c) list.emplace_back(length, c);
    }
    ++suffixesCounterForGeneration;
  }
}

std::string BigIntegerFormatter::FormatScientific(const BigInteger& value) {
  return FormatNumberScientificString(value.ToString());
}

std::string BigIntegerFormatter::FormatNumberScientificString(std::string_view text) {
  const bool negative = SplitSign(text);
  const size_t n = text.size();
  if (n <= 3) return WithSign(negative, std::string(text));
  // "{0}.{1}e{2}": the first digit, the next three, the power of ten.
  std::string out(text.substr(0, 1));
  out += '.';
  out += text.substr(1, 3);
  out += 'e';
  out += std::to_string(n - 1);
  return WithSign(negative, std::move(out));
}

std::string BigIntegerFormatter::PerSecond(const BigInteger& value) {
  // Appended, not "+" + ...: g++ 12 warns falsely (-Wrestrict) about literal + temporary.
  std::string text = "+";
  text += Format(value);
  text += "/s";
  return text;
}
