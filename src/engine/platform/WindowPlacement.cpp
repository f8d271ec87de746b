/*
 * Reads and writes a window's place as a small JSON object with four integers. Load gives back a
 * placement only when all four pass their checks, so callers never see a half-read one.
 */
#include "engine/platform/WindowPlacement.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {

bool Within(int value, int lo, int hi) { return value >= lo && value <= hi; }

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  // With exceptions off, broken JSON yields a discarded value that is no object, so the first read
  // below fails and the warning covers it too.
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  WindowPlacement p;
  // Positions may be negative (a display left of the first) but never wildly so.
  constexpr int64_t kFarthest = int64_t{kMaxSize} * 4;
  // The range, 4 x 16384 = 65536 either way, is checked in 64 bits before the cast to int. A
  // number with a fraction part, even 100.0, is refused.
  auto read = [&](const char* key, int& out) {
    auto it = j.is_object() ? j.find(key) : j.end();
    if (it == j.end() || !it->is_number_integer()) return false;
    const int64_t v = it->get<int64_t>();
    if (v < -kFarthest || v > kFarthest) return false;
    out = static_cast<int>(v);
    return true;
  };
  if (!read("x", p.x) || !read("y", p.y) || !read("width", p.width) || !read("height", p.height) ||
      !Within(p.width, kMinSize, kMaxSize) || !Within(p.height, kMinSize, kMaxSize)) {
    Log::Warning("Window: " + file.string() + " does not hold a window's place and size; opening it at the default");
    return std::nullopt;
  }
  return p;
}

bool WindowPlacement::Save(const std::filesystem::path& file) const {
  const nlohmann::json j = {{"x", x}, {"y", y}, {"width", width}, {"height", height}};
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // The flush pushes buffered text out, so a write that fails only then is still reported.
  if (out << j.dump() << "\n" && out.flush()) return true;
  Log::Warning("Window: cannot write " + file.string() + "; the next launch opens the window at the default");
  return false;
}

}  // namespace engine
