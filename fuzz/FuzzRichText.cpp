// Any bytes as a label's rich text: parsing never fails, runs are well formed, markup never
// adds visible characters, and printable text without markup shows exactly as written.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::vector<engine::RichRun> runs = engine::ParseRichText(text);
  for (const engine::RichRun& run : runs) {
    if (run.kind == engine::RichRun::Kind::Sprite) FUZZ_CHECK(run.sprite >= 0);
    if (run.kind != engine::RichRun::Kind::Text) FUZZ_CHECK(run.text.empty());
  }
  const std::u32string plain = engine::PlainText(runs);
  const std::u32string decoded = engine::DecodeUtf8(text);
  FUZZ_CHECK(plain.size() <= decoded.size());
  const bool printable = std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
  if (printable && text.find_first_of("<\\") == std::string_view::npos) FUZZ_CHECK(plain == decoded);
  return 0;
}
