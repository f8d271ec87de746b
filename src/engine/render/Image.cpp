/*
 * Converts between float colours and the 8-bit RGBA rows of a picture, and moves whole pictures to
 * and from PNG files through libpng's simplified API. Pixel access does no bounds check, so
 * callers keep x and y inside the picture. Both PNG calls report failure through their result and
 * the log.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <cmath>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Clamping first keeps the rounded value in 0..255, so the cast cannot wrap: 0.5 gives 127.5,
// which rounds to 128, and 1.7 gives 255.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

Color Image::At(int x, int y) const {
  const uint8_t* p = Pixel(x, y);
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Image::Set(int x, int y, Color c) {
  uint8_t* p = Pixel(x, y);
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

void Image::Fill(Color c) {
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) Set(x, y, c);
}

bool Image::SavePng(const std::string& path) const {
  // The fields are public and can disagree, and libpng would read past the end of a buffer shorter
  // than the stated size.
  if (empty() || rgba.size() != static_cast<size_t>(width) * height * 4) {
    Log::Error("SavePng: no picture to write to " + path);
    return false;
  }
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(width);
  png.height = static_cast<png_uint_32>(height);
  png.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&png, path.c_str(), 0, rgba.data(), width * 4, nullptr)) {
    Log::Error("SavePng: cannot write " + path + ": " + png.message);
    return false;
  }
  return true;
}

std::optional<Image> Image::LoadPng(const std::string& path) {
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) {
    Log::Warning("LoadPng: cannot read " + path + ": " + png.message);
    return std::nullopt;
  }
  // Set between the two read calls: the size is known by now, and the second call converts the
  // file's pixels to this format.
  png.format = PNG_FORMAT_RGBA;
  Image image(static_cast<int>(png.width), static_cast<int>(png.height));
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), image.width * 4, nullptr)) {
    Log::Warning("LoadPng: broken picture " + path + ": " + png.message);
    png_image_free(&png);
    return std::nullopt;
  }
  return image;
}

}  // namespace engine
