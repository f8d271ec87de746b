/*
 * Measures text in em units and rasterises glyphs on demand into one atlas that pictures can
 * share. Glyph picks a raster tier and looks in the caches, and Rasterise runs only for a glyph
 * not met before. Rasterise and Place both get their room from Pack, which fills the atlas in
 * shelves and calls Grow when the height runs out. Growing changes texture coordinates but not
 * pixel positions, so the stored glyphs are rescaled while placed pictures need no change. Until a
 * face is loaded, metrics are fixed values and no glyphs are given out.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {
// The atlas starts 512 high and doubles, so 4096 is the last height it can reach.
constexpr int kMaxAtlasHeight = 4096;
constexpr int kPadding = 2;
std::string g_regularPath;
std::string g_boldPath;

// The character sits above bit 8, bold is bit 4 and the tier fills the low four bits, so a tier
// must stay below 16. Bold 'A' in tier 2 gives 0x4112.
uint64_t Key(char32_t c, bool bold, int tier) {
  return (static_cast<uint64_t>(c) << 8) | (bold ? 0x10 : 0) | static_cast<uint64_t>(tier);
}
}  // namespace

struct Font::Faces {
  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
  ~Faces() {
    // Faces must be released before the library, which would otherwise destroy them itself.
    if (bold && bold != regular) FT_Done_Face(bold);
    if (regular) FT_Done_Face(regular);
    if (library) FT_Done_FreeType(library);
  }
  FT_Face Face(bool wantBold) const { return wantBold && bold ? bold : regular; }
};

Font::Font() : atlas_(kAtlasWidth, 512) {
  // White everywhere so the atlas tints correctly whether coverage is read from alpha or rgb.
  for (size_t i = 0; i < atlas_.rgba.size(); i += 4) atlas_.rgba[i] = atlas_.rgba[i + 1] = atlas_.rgba[i + 2] = 255;
}

// Defined here because deleting the faces needs the complete Faces type.
Font::~Font() = default;

bool Font::loaded() const { return faces_ && faces_->regular; }

bool Font::Load(const std::string& regularPath, const std::string& boldPath) {
  // Loaded into a local first, so a failed call leaves the current faces, metrics and caches as
  // they were.
  auto faces = std::make_unique<Faces>();
  if (FT_Init_FreeType(&faces->library) != 0) {
    Log::Error("Font: FreeType could not start; text is laid out but not drawn");
    return false;
  }
  if (FT_New_Face(faces->library, regularPath.c_str(), 0, &faces->regular) != 0) {
    faces->regular = nullptr;
    Log::Error("Font: cannot read '" + regularPath + "'; text is laid out but not drawn");
    return false;
  }
  if (boldPath.empty() || FT_New_Face(faces->library, boldPath.c_str(), 0, &faces->bold) != 0) {
    faces->bold = nullptr;
    if (!boldPath.empty()) Log::Warning("Font: cannot read bold face '" + boldPath + "'; using the regular one");
  }
  // Line metrics come from the regular face alone, so bold text shares its baseline and line
  // height. An ascender of 1536 in a 2048-unit em is 0.75.
  FT_Face face = faces->regular;
  float em = static_cast<float>(face->units_per_EM);
  ascender_ = static_cast<float>(face->ascender) / em;
  descender_ = static_cast<float>(face->descender) / em;
  lineHeight_ = static_cast<float>(face->height) / em;
  faces_ = std::move(faces);
  // These entries describe the old faces. Glyph pointers given out earlier become invalid, while
  // the atlas pixels and placed pictures stay and new glyphs are packed after them.
  advances_.clear();
  glyphs_.clear();
  missing_.clear();
  return true;
}

void Font::SetDefaultPaths(std::string regular, std::string bold) {
  g_regularPath = std::move(regular);
  g_boldPath = std::move(bold);
}

std::string Font::DefaultRegularPath() {
  if (!g_regularPath.empty()) return g_regularPath;
  if (const char* env = std::getenv("STUDIO_FONT")) return env;
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::string Font::DefaultBoldPath() {
  if (!g_boldPath.empty()) return g_boldPath;
  if (const char* env = std::getenv("STUDIO_FONT_BOLD")) return env;
  // A custom regular font without a bold one gets an empty path, so Load uses the custom face for
  // bold too instead of mixing in DejaVu.
  if (std::getenv("STUDIO_FONT")) return {};
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

Font& Font::Default() {
  static Font font;
  // Loading is tried once, even if it fails, so paths set afterwards do not reach this font.
  static bool tried = false;
  if (!tried) {
    tried = true;
    font.Load(DefaultRegularPath(), DefaultBoldPath());
  }
  return font;
}

float Font::Advance(char32_t c, bool bold) const {
  if (!loaded()) return c == U' ' ? 0.3f : 0.55f;
  // Advances do not depend on the raster size, so 0xF stands in the tier bits.
  uint64_t key = Key(c, bold, 0xF);
  if (auto it = advances_.find(key); it != advances_.end()) return it->second;
  FT_Face face = faces_->Face(bold);
  FT_Fixed advance = 0;
  FT_UInt index = FT_Get_Char_Index(face, c);
  float value = 0;
  // Unscaled advances come in font units, unaffected by the pixel size Rasterise last set on the
  // face. A failed lookup is cached as zero.
  if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) == 0)
    value = static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
  advances_[key] = value;
  return value;
}

float Font::Kerning(char32_t left, char32_t right, bool bold) const {
  if (!loaded()) return 0;
  FT_Face face = faces_->Face(bold);
  if (!FT_HAS_KERNING(face)) return 0;
  FT_Vector delta{};
  if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED,
                     &delta) != 0)
    return 0;
  return static_cast<float>(delta.x) / static_cast<float>(face->units_per_EM);
}

int Font::TierFor(float pixelSize) {
  constexpr int count = static_cast<int>(std::size(kTierSizes));
  // A tier may be enlarged by up to about 5% before the next is used: size 20.5 stays with 20, 30
  // takes 40, and 100 falls through to 80 and is scaled up.
  for (int i = 0; i < count; ++i)
    if (pixelSize <= static_cast<float>(kTierSizes[i]) * 1.05f) return i;
  return count - 1;
}

// The pointer stays valid as more glyphs are added, since unordered_map does not move its
// elements, but only until the next successful Load. Growth rewrites the coordinates in place, so
// a copy made earlier goes stale.
const AtlasGlyph* Font::Glyph(char32_t c, bool bold, float pixelSize) {
  if (!loaded() || c == U' ' || c == U'\t' || c == 0xA0) return nullptr;
  int tier = TierFor(pixelSize);
  uint64_t key = Key(c, bold, tier);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  // Failures are remembered, so a glyph that could not be drawn or packed is not rasterised again
  // each frame.
  if (missing_.count(key)) return nullptr;
  return Rasterise(c, bold, tier);
}

const AtlasGlyph* Font::Rasterise(char32_t c, bool bold, int tier) {
  uint64_t key = Key(c, bold, tier);
  FT_Face face = faces_->Face(bold);
  int size = kTierSizes[tier];
  // Unhinted outlines: the glyph is scaled at draw time, so hinting for the tier would only
  // distort it at the size it really appears.
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0 ||
      FT_Load_Char(face, c, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0 || face->glyph->bitmap.width == 0) {
    missing_[key] = true;
    return nullptr;
  }
  const FT_Bitmap& bitmap = face->glyph->bitmap;
  int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
  int x = 0, y = 0;
  if (!Pack(w, h, x, y)) {
    if (!atlasFullLogged_) Log::Warning("Font: glyph atlas is full; further glyphs are skipped");
    atlasFullLogged_ = true;
    missing_[key] = true;
    return nullptr;
  }
  // Only alpha is written, as the colour is already white. Rows are found by pitch because it can
  // differ from the width.
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col)
      atlas_.Pixel(x + col, y + row)[3] = bitmap.buffer[row * bitmap.pitch + col];
  ++atlasVersion_;
  AtlasGlyph glyph;
  glyph.left = static_cast<float>(face->glyph->bitmap_left);
  // FreeType measures the top upwards from the baseline and the atlas box has y down, hence the
  // sign: 30 above becomes -30.
  glyph.top = -static_cast<float>(face->glyph->bitmap_top);
  glyph.width = static_cast<float>(w);
  glyph.height = static_cast<float>(h);
  glyph.tierSize = static_cast<float>(size);
  // Read after Pack, which may have grown the atlas; the earlier height would give wrong
  // coordinates.
  float aw = static_cast<float>(atlas_.width), ah = static_cast<float>(atlas_.height);
  glyph.uvMin = {static_cast<float>(x) / aw, static_cast<float>(y) / ah};
  glyph.uvMax = {static_cast<float>(x + w) / aw, static_cast<float>(y + h) / ah};
  return &(glyphs_[key] = glyph);
}

ImageRect Font::Place(const std::string& key, const Image& image) {
  if (auto it = placed_.find(key); it != placed_.end()) return it->second;
  int x = 0, y = 0;
  // A failure is not recorded, so a later call with the same key tries again.
  if (image.empty() || !Pack(image.width, image.height, x, y)) return {};
  const size_t row = static_cast<size_t>(image.width) * 4;
  for (int r = 0; r < image.height; ++r) std::copy_n(image.Pixel(0, r), row, atlas_.Pixel(x, y + r));
  ++atlasVersion_;
  return placed_[key] = ImageRect{x, y, image.width, image.height};
}

// Places boxes left to right on a shelf as tall as its tallest box. With shelfX_ at 1000, a box 30
// wide passes 1024 and opens a new shelf below, at x = 2.
bool Font::Pack(int w, int h, int& x, int& y) {
  if (w + 2 * kPadding > atlas_.width) return false;
  if (shelfX_ + w + kPadding > atlas_.width) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = kPadding;
    shelfHeight_ = 0;
  }
  // One tall box may need several doublings.
  while (shelfY_ + h + kPadding > atlas_.height) {
    if (atlas_.height * 2 > kMaxAtlasHeight) return false;
    Grow();
  }
  x = shelfX_;
  y = shelfY_;
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h);
  return true;
}

void Font::Grow() {
  Image bigger(atlas_.width, atlas_.height * 2);
  for (size_t i = 0; i < bigger.rgba.size(); i += 4) bigger.rgba[i] = bigger.rgba[i + 1] = bigger.rgba[i + 2] = 255;
  // The width is unchanged, so the old pixels are exactly the first rows of the new picture and
  // keep their positions.
  std::copy(atlas_.rgba.begin(), atlas_.rgba.end(), bigger.rgba.begin());
  // The height doubles, so this is one half: row 256 was v 0.5 of 512 and is now 0.25 of 1024. The
  // horizontal coordinates still hold.
  float scale = static_cast<float>(atlas_.height) / static_cast<float>(bigger.height);
  for (auto& [key, glyph] : glyphs_) {
    glyph.uvMin.y *= scale;
    glyph.uvMax.y *= scale;
  }
  atlas_ = std::move(bigger);
}

}  // namespace engine
