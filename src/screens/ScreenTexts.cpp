#include "screens/ScreenTexts.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using nlohmann::json;

ScreenTexts ScreenTexts::Load(const std::filesystem::path& file, Table defaults) {
  ScreenTexts texts;
  texts.texts_ = std::move(defaults);
  std::ifstream in(file, std::ios::binary);
  const json j = in ? json::parse(in, nullptr, false) : json();
  if (!j.is_object()) {
    engine::Log::Warning("Screen texts: " + file.string() + (in ? " is not a JSON object" : " not found") +
                         "; using the built-in texts");
    return texts;
  }
  std::string wrong;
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

std::string ScreenTexts::Format(const std::string& key, std::initializer_list<std::string> args) const {
  std::string text = (*this)[key];
  size_t index = 0;
  for (const std::string& arg : args) {
    // Appended, not "{" + ...: g++ 12 warns falsely (-Wrestrict) about literal + temporary.
    std::string mark = "{";
    mark += std::to_string(index++);
    mark += '}';
    // Replaced left to right past what was put in, so an argument holding a mark stays as it is.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + arg.size()))
      text.replace(at, mark.size(), arg);
  }
  return text;
}
