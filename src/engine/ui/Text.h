#pragma once
// A rich-text label (see engine/text/RichText.h for the tags). Laid out in its rectangle with
// wrap, alignment and best fit; the layout is cached until the text, the style or the size
// changes. Labels do not take hits unless raycastTarget is set, so a caption never steals a
// touch from the button or card beneath it.
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Font;
}

namespace engine::ui {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class Text : public Graphic {
 public:
  Text() { raycastTarget = false; }

  std::string text;
  float fontSize = 36;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;
  bool bestFit = false;
  float minSize = 10;
  float maxSize = 72;
  float lineSpacing = 1;
  bool bold = false;

  void SetText(std::string value) { text = std::move(value); }
  // The layout in canvas units (box-local, origin top left, y down).
  const TextLayoutResult& Layout();
  float preferredWidth();   // width of the widest line at the current size
  float preferredHeight();

  void Populate(const DrawContext& context, std::vector<UiQuad>& out) override;

  static TextStyle StyleFor(const Text& label);

 private:
  Font& font() const;
  const TextLayoutResult& LayoutFor(Vec2 box);

  struct CacheKey {
    std::string text;
    TextStyle style;
    Vec2 box;
    bool Matches(const std::string& t, const TextStyle& s, Vec2 b) const;
  };
  CacheKey key_;
  bool cached_ = false;
  std::vector<RichRun> runs_;
  std::string parsedText_;
  bool parsed_ = false;
  TextLayoutResult layout_;
};

}  // namespace engine::ui
