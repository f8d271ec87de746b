/*
 * Converts text between UTF-8 bytes and 32-bit code points, one sequence at a time, keeping no
 * state between calls.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kReplacement = 0xFFFD;

// The lead byte's high bits give the length; 0 marks a byte that cannot start a sequence, such as
// a stray continuation byte.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = SequenceLength(lead);
    // Checked before the continuation bytes are read, so a sequence cut short never reads past the
    // end.
    if (length == 0 || i + length > text.size()) { out.push_back(kReplacement); ++i; continue; }
    // Keeps the lead's payload bits: for length 3 the mask is 0x0F, so 0xE2 gives 2.
    char32_t code = length == 1 ? lead : (lead & (0x7F >> length));
    bool valid = true;
    for (int k = 1; k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) { valid = false; break; }
      code = (code << 6) | (next & 0x3F);
    }
    // Skips only the lead, so the byte that broke the sequence is decoded afresh: 0xC3 0x41 gives
    // U+FFFD, then 'A'.
    if (!valid) { out.push_back(kReplacement); ++i; continue; }
    out.push_back(code);
    i += length;
  }
  return out;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      // Splits 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

}  // namespace engine
