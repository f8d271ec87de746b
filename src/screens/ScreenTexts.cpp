/*
 * Supplies a screen's texts by laying a JSON file over a table built into the code. Current finds
 * the file through the running engine and hands it to Load, which replaces defaults key by key;
 * the result is then read with operator[] or filled in with Format. The defaults decide which keys
 * exist, so a screen must list each key it reads. Trouble with the file costs a log warning, not
 * the screen.
 */
#include "screens/ScreenTexts.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <vector>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using nlohmann::json;

ScreenTexts ScreenTexts::Load(const std::filesystem::path& file, Table defaults) {
  ScreenTexts texts;
  texts.texts_ = std::move(defaults);
  std::ifstream in(file, std::ios::binary);
  // With exceptions turned off, broken JSON gives a discarded value and a missing file gives null.
  // Neither is an object, so both leave through the branch below with the defaults intact.
  const json j = in ? json::parse(in, nullptr, false) : json();
  if (!j.is_object()) {
    engine::Log::Warning("Screen texts: " + file.string() + (in ? " is not a JSON object" : " not found") +
                         "; using the built-in texts");
    return texts;
  }
  std::string wrong;
  // Walks the table, not the file, so keys the screen does not know are ignored. Keys with a wrong
  // type are gathered into one warning.
  for (auto& [key, text] : texts.texts_) {
    auto it = j.find(key);
    if (it == j.end()) continue;
    if (it->is_string()) text = it->get<std::string>();
    else wrong += (wrong.empty() ? "" : ", ") + key;
  }
  if (!wrong.empty())
    engine::Log::Warning("Screen texts: " + file.string() + ": " + wrong + " not text; using the built-in texts for them");
  return texts;
}

ScreenTexts ScreenTexts::Current(const std::string& name, Table defaults) {
  engine::Engine* engine = engine::Engine::Current();
  // Without an engine there is no asset folder to look in, so the defaults are used and nothing is
  // logged.
  if (!engine) {
    ScreenTexts texts;
    texts.texts_ = std::move(defaults);
    return texts;
  }
  return Load(engine->assetDir() / "data" / (name + ".json"), std::move(defaults));
}

std::string ScreenTexts::operator[](const std::string& key) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? key : it->second;
}

// With the text "Lvl {0}, {x}" and the argument "7", the first mark is filled, "{x}" is not a
// number and stays, and the result is "Lvl 7, {x}".
std::string ScreenTexts::Format(const std::string& key, std::initializer_list<std::string> args) const {
  const std::string text = (*this)[key];
  const std::vector<std::string> values(args);
  // One pass over the template: what an argument brings in is never read as a mark again.
  std::string out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t open = text.find('{', at);
    const size_t close = open == std::string::npos ? std::string::npos : text.find('}', open + 1);
    if (close == std::string::npos) break;
    const std::string_view digits(text.data() + open + 1, close - open - 1);
    // At most three digits, so the number is 999 or less and stoul can neither fail nor overflow.
    const bool isMark = !digits.empty() && digits.size() < 4 &&
                        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Anything that is not a mark gets an index one past the last argument, so it takes the same
    // path as a number with no argument.
    const size_t index = isMark ? std::stoul(std::string(digits)) : values.size();
    if (index < values.size()) {
      out.append(text, at, open - at);
      out += values[index];
      at = close + 1;
    } else {
      // Not a mark this call fills: kept as written, and scanning resumes just past the brace.
      out.append(text, at, open + 1 - at);
      // Moving one character, not past the closing brace, lets a mark inside be found: "{{0}"
      // gives "{" and then the argument.
      at = open + 1;
    }
  }
  // Adds the tail after the last mark, or the whole text when it has no braces.
  out.append(text, at, std::string::npos);
  return out;
}
