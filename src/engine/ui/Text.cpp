/*
 * Turns a label's string into screen quads in two cached steps: parsing the tags, which depends on
 * the text alone, and laying out the runs, which also depends on style and box size. Populate lays
 * out for the rectangle it is handed, while Layout and the preferred sizes use the rect
 * transform's own size. They share a single cache entry, so alternating between two sizes lays the
 * text out again on each call.
 */
#include "engine/ui/Text.h"

#include "engine/core/Engine.h"
#include "engine/text/Font.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
bool SameStyle(const TextStyle& a, const TextStyle& b) {
  return a.fontSize == b.fontSize && a.lineSpacing == b.lineSpacing && a.alignH == b.alignH && a.alignV == b.alignV &&
         a.wrap == b.wrap && a.bestFit == b.bestFit && a.minSize == b.minSize && a.maxSize == b.maxSize &&
         a.bold == b.bold && a.color == b.color;
}
}  // namespace

bool Text::CacheKey::Matches(const std::string& t, const TextStyle& s, Vec2 b) const {
  return text == t && box == b && SameStyle(style, s);
}

TextStyle Text::StyleFor(const Text& label) {
  TextStyle style;
  style.fontSize = label.fontSize;
  style.lineSpacing = label.lineSpacing;
  // TextAnchor counts row by row, three to a row, so its order matters here: MiddleRight is 5,
  // giving column 5 % 3 = 2 and row 5 / 3 = 1.
  int a = static_cast<int>(label.alignment);
  style.alignH = static_cast<TextAlignH>(a % 3);
  style.alignV = static_cast<TextAlignV>(a / 3);
  style.wrap = label.wrap;
  style.bestFit = label.bestFit;
  style.minSize = label.minSize;
  style.maxSize = label.maxSize;
  style.bold = label.bold;
  // Colour is applied when drawing; the layout keeps tag colours and plain text apart.
  style.color = Color::White();
  return style;
}

Font& Text::font() const {
  if (UiSystem* ui = engine().Get<UiSystem>()) return ui->font();
  return Font::Default();
}

const TextLayoutResult& Text::LayoutFor(Vec2 box) {
  TextStyle style = StyleFor(*this);
  if (cached_ && key_.Matches(text, style, box)) return layout_;
  // A new size or style keeps the parsed runs. The flag is needed because parsedText_ starts empty
  // and would otherwise match an empty label that was never parsed.
  if (!parsed_ || parsedText_ != text) {
    runs_ = ParseRichText(text);
    parsedText_ = text;
    parsed_ = true;
  }
  layout_ = LayoutText(font(), runs_, style, box);
  key_ = {text, style, box};
  cached_ = true;
  // The reference points at the single cached layout, so a later call with another key overwrites
  // what it shows.
  return layout_;
}

const TextLayoutResult& Text::Layout() { return LayoutFor(rectTransform().size()); }

float Text::preferredWidth() { return Layout().contentSize.x; }
float Text::preferredHeight() { return Layout().contentSize.y; }

void Text::Populate(const DrawContext& context, std::vector<UiQuad>& out) {
  Color base = Multiply(color, context.multiply);
  if (base.a <= 0 || text.empty()) return;
  const Rect& r = context.placement.rect;
  const TextLayoutResult& layout = LayoutFor({r.width, r.height});
  const Affine2& m = context.placement.toScreen;
  // Glyphs are requested at their on-screen size: 36 canvas units at a scale of 2 ask for 72
  // pixels. The size comes from the layout, not from the label's field.
  float pixelSize = layout.fontSize * m.UniformScale();
  Font& f = font();
  float top = r.y + r.height;
  for (const LaidGlyph& g : layout.glyphs) {
    UiQuad q;
    q.clip = context.clip;
    if (g.sprite >= 0) {
      // Layout y runs down from the top edge while the rectangle's y runs up, hence the
      // subtraction. With top 50, a sprite at 10 that is 20 high spans 20 to 40.
      Corners(m, r.x + g.spriteMin.x, top - g.spriteMin.y - g.spriteSize.y, r.x + g.spriteMin.x + g.spriteSize.x,
              top - g.spriteMin.y, q.corners);
      SetIcon(context, g.sprite, q);
      // Inline icons keep their own colours; just the opacity of the label and the run reaches
      // them.
      q.color = Color::White().WithAlpha(base.a * g.color.a);
      out.push_back(q);
      continue;
    }
    const AtlasGlyph* glyph = f.Glyph(g.code, g.bold, pixelSize);
    if (!glyph) continue;
    // Scales atlas measurements to canvas units: at font size 32 and tier size 64, a glyph 40 wide
    // covers 20. The screen scale is left to the matrix, so it must not be included here.
    float k = layout.fontSize / glyph->tierSize;
    float gx0 = r.x + g.origin.x + glyph->left * k;
    float gyTop = top - (g.origin.y + glyph->top * k);
    Corners(m, gx0, gyTop - glyph->height * k, gx0 + glyph->width * k, gyTop, q.corners);
    q.uvMin = glyph->uvMin;
    q.uvMax = glyph->uvMax;
    q.texture = context.ui ? context.ui->atlasTexture() : 0;
    q.alphaTexture = true;
    // A tag colour replaces the label's RGB, so the context's tint has to be applied again; base.a
    // already includes the context's alpha.
    q.color = g.colored ? Color{g.color.r * context.multiply.r, g.color.g * context.multiply.g,
                                g.color.b * context.multiply.b, g.color.a * base.a}
                        : base;
    out.push_back(q);
  }
}

}  // namespace engine::ui
