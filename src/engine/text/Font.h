#pragma once
// A FreeType face pair (regular and bold) with a shared glyph atlas. Layout works in em units
// (multiply by the font size), so it is the same at any scale; drawing asks for the glyph at
// the pixel size it will appear and gets the nearest larger raster tier, scaled down by the
// GPU. Three tiers keep text crisp from small captions to big titles on large windows.
// Glyphs are rasterised on first use; atlasVersion() changes when the atlas picture does.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

struct AtlasGlyph {
  Vec2 uvMin, uvMax;
  // Bitmap box relative to the pen on the baseline, in pixels of `tierSize` (y down).
  float left = 0, top = 0, width = 0, height = 0;
  float tierSize = 0;
};

class Font {
 public:
  static constexpr int kTierSizes[] = {20, 40, 80};
  static constexpr int kAtlasWidth = 1024;

  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // False (and one log line) when the regular face cannot be read; a missing bold face falls
  // back to the regular one. Without a face the metrics are a plain fixed pitch, nothing drawn.
  bool Load(const std::string& regularPath, const std::string& boldPath);
  bool loaded() const;

  // Process-wide font used by the UI; loads the configured paths on first use.
  static Font& Default();
  // Overrides the default paths (before first use of Default()); STUDIO_FONT / STUDIO_FONT_BOLD
  // in the environment do the same.
  static void SetDefaultPaths(std::string regular, std::string bold);
  static std::string DefaultRegularPath();
  static std::string DefaultBoldPath();

  // Em metrics: ascender above the baseline (positive), descender below (negative).
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float lineHeight() const { return lineHeight_; }
  float Advance(char32_t c, bool bold) const;
  float Kerning(char32_t left, char32_t right, bool bold) const;

  // The raster for drawing at `pixelSize`; null for blanks and glyphs the face lacks.
  const AtlasGlyph* Glyph(char32_t c, bool bold, float pixelSize);
  static int TierFor(float pixelSize);

  const Image& atlas() const { return atlas_; }
  uint64_t atlasVersion() const { return atlasVersion_; }
  // Copies a picture into the atlas once per key (later calls give where it went), so what is
  // drawn with the text can come from the same texture; empty when it does not fit. Its place
  // in pixels stays put when the atlas grows.
  ImageRect Place(const std::string& key, const Image& image);

 private:
  struct Faces;
  const AtlasGlyph* Rasterise(char32_t c, bool bold, int tier);
  bool Pack(int w, int h, int& x, int& y);
  void Grow();

  std::unique_ptr<Faces> faces_;
  float ascender_ = 0.8f, descender_ = -0.2f, lineHeight_ = 1.15f;
  mutable std::unordered_map<uint64_t, float> advances_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::unordered_map<uint64_t, bool> missing_;
  std::map<std::string, ImageRect> placed_;
  Image atlas_;
  uint64_t atlasVersion_ = 1;
  int shelfX_ = 1, shelfY_ = 1, shelfHeight_ = 0;
  bool atlasFullLogged_ = false;
};

}  // namespace engine
