#pragma once
// A CPU-side RGBA8 picture: glyph atlases, icon sheets and screenshots.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows top to bottom

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<size_t>(w) * h * 4, 0) {}
  uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  Color At(int x, int y) const;
  void Set(int x, int y, Color c);
  bool SavePng(const std::string& path) const;  // false and one log line on failure
  // Any PNG, converted to RGBA8; nothing and one log line when it cannot be read.
  static std::optional<Image> LoadPng(const std::string& path);
  void Fill(Color c);
  bool empty() const { return width <= 0 || height <= 0; }
};

// A rectangle of an image's pixels, x to the right and y down its rows.
struct ImageRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool Inside(const Image& image) const {
    return x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= image.width && y + height <= image.height;
  }
};

}  // namespace engine
