/*
 * Fills the scene with a sample scene and one canvas that shows the UI widgets at fixed places.
 * BuildGallery creates the canvas and hands its root object to one helper per section, and each
 * helper adds its own objects without sharing state with the others. The middle sections give
 * canvas coordinates, which At turns into offsets from the centre, while the header and footer are
 * anchored to the canvas edges. The corner marks take their place and size from GalleryLayout.h,
 * so that the window test and the scene agree on them.
 */
#include "gallery/GalleryScene.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SampleScene.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiFactory.h"
#include "gallery/GalleryLayout.h"

namespace gallery {

using namespace engine;
using namespace engine::ui;
using engine::ui::Image;

namespace {

constexpr Color kPanel = Color::Hex(0xFFF3E0, 0.92f);
constexpr Color kInk = Color::Hex(0x3E2723);
// Half of the 720 x 1280 reference canvas. With y growing upwards, At({360, 1060}) gives {0, 420}:
// centred, 420 units above the middle.
constexpr Vec2 kCentre{360, 640};

// Anchored at the canvas centre; positions below are given in canvas coordinates.
Vec2 At(Vec2 canvas) { return canvas - kCentre; }

void Header(GameObject& canvas) {
  Image* bar = CreateImage(canvas, "Header", Color::Hex(0x5C6BC0), {}, {}, 0);
  // Anchored to both top corners, the bar takes its width from the canvas, so the 0 in sizeDelta
  // means no extra width and 110 is the height. The pivot on its top edge makes the bar hang down
  // from the canvas edge instead of straddling it.
  bar->rectTransform().SetAnchors({0, 1}, {1, 1});
  bar->rectTransform().pivot = {0.5f, 1};
  bar->rectTransform().sizeDelta = {0, 110};
  Text* title = CreateText(bar->gameObject(), "Title", "<b>Studio</b> widget gallery", 48, {}, {});
  title->rectTransform().Stretch(10);
}

void Labels(GameObject& canvas) {
  Image* panel = CreateImage(canvas, "Labels", kPanel, At({360, 1060}), {690, 170}, 24);
  Text* money = CreateText(panel->gameObject(), "Money", "<sprite=7> 1.25M   <sprite=25> 3.4K   <sprite index=18> 500",
                           38, {0, 45}, {660, 60}, kInk);
  money->alignment = TextAnchor::MiddleLeft;
  Text* more = CreateText(panel->gameObject(), "More",
                          "<sprite=5> 12K fans  <sprite=9> 40/h  <color=#00897B>teal</color>  <b>bold</b>\\n"
                          "Second line after a break",
                          26, {0, -35}, {660, 80}, kInk);
  more->alignment = TextAnchor::MiddleLeft;
}

void Icons(GameObject& canvas) {
  Image* panel = CreateImage(canvas, "Icons", Color::Hex(0x455A64, 0.9f), At({360, 880}), {690, 150}, 24);
  // Thirteen cells of 52 units run from x = -312 to -312 + 12 * 52 = 312, which keeps each row
  // centred. The two rows have room for indices 0 to 25; index 26 would land on the cell of index
  // 13, so a longer icon list needs a third row and a taller panel.
  const int perRow = 13;
  for (int i = 0; i <= icon::kFans; ++i) {
    float x = -312 + static_cast<float>(i % perRow) * 52;
    float y = i < perRow ? 32 : -32;
    Image* image = CreateImage(panel->gameObject(), "Icon" + std::to_string(i), Color::White(), {x, y}, {48, 48});
    image->sprite = Sprite::Icon(i);
    image->raycastTarget = false;
  }
}

void Buttons(GameObject& canvas) {
  Button* play = CreateButton(canvas, "Play", "Play", At({140, 730}), {200, 90}, Color::Hex(0x43A047));
  play->onClick.AddListener([] { Log::Info("gallery: Play clicked"); });
  Button* disabled = CreateButton(canvas, "Disabled", "Disabled", At({360, 730}), {200, 90});
  disabled->interactable = false;
  Button* settings = CreateButton(canvas, "Settings", "", At({580, 730}), {90, 90}, Color::Hex(0x8D6E63));
  Image* gear = CreateImage(settings->gameObject(), "Icon", Color::White(), {}, {64, 64});
  gear->sprite = Sprite::Icon(icon::kSettings);
  // The gear lies over the button, so it is kept out of hit testing and the pointer meets the
  // button itself.
  gear->raycastTarget = false;
  // A gentle pulse, to show the animator at work.
  auto* animator = settings->gameObject().AddComponent<Animator>();
  AnimationClip pulse("Pulse", true);
  // Scale finds its target by name, so "Icon" has to match the child created above. The curve ends
  // at the 1.0 it started from, so a repeat begins without a jump.
  pulse.Scale("Icon").Key(0, 1.0f).Key(0.6f, 1.15f, Ease::InOutSine).Key(1.2f, 1.0f, Ease::InOutSine);
  animator->AddState(std::move(pulse));
  animator->Play("Pulse");
}

void Toggles(GameObject& canvas) {
  // Both toggles have to join the same group object to act as one choice; it sits on the canvas,
  // their common parent.
  auto* group = canvas.AddComponent<ToggleGroup>();
  Toggle* music = CreateToggle(canvas, "Music", "Music", At({190, 630}), true);
  Toggle* sound = CreateToggle(canvas, "Sound", "Sound", At({500, 630}));
  music->SetGroup(group);
  sound->SetGroup(group);
  // This relies on CreateToggle giving each toggle a child called "Label" that carries a Text.
  for (Toggle* t : {music, sound}) t->gameObject().Find("Label")->GetComponent<Text>()->color = kInk;
}

void Sliders(GameObject& canvas) {
  Slider* volume = CreateSlider(canvas, "Volume", At({360, 545}), {560, 36});
  volume->SetValue(0.6f);
  Slider* progress = CreateSlider(canvas, "Progress", At({300, 470}), {440, 28}, false);
  progress->interactable = false;
  progress->SetValue(0.35f);
  Image* radial = CreateImage(canvas, "Radial", Color::Hex(0xFFB300), At({620, 470}), {70, 70}, 35);
  radial->fillMethod = FillMethod::Radial360;
  radial->fillAmount = 0.7f;
}

void ScrollList(GameObject& canvas) {
  // The content height follows from the rows: 12 steps of 70 plus 10 makes 850. Row 11 is centred
  // at -40 - 770 = -810 and is 60 high, so it ends at -840 and leaves the same gap of 10 as above
  // row 0. Change the row count here and in the loop together.
  ScrollRect* scroll = CreateScrollView(canvas, "List", At({230, 270}), {420, 300}, 12 * 70 + 10);
  for (int i = 0; i < 12; ++i) {
    std::string name = "Row" + std::to_string(i);
    Image* row = CreateImage(scroll->content()->gameObject(), name, i % 2 ? Color::Hex(0xFFE0B2) : Color::Hex(0xFFCC80),
                             {0, -40 - 70.0f * static_cast<float>(i)}, {370, 60}, 12);
    // Anchored to the top of the content, so the negative y values above count downwards from its
    // upper edge.
    row->rectTransform().SetAnchor({0.5f, 1});
    Text* label = CreateText(row->gameObject(), "Text", "Room " + std::to_string(i + 1) + "   <sprite=7> " +
                                                        std::to_string((i + 1) * 150),
                             28, {}, {350, 56}, kInk);
    label->alignment = TextAnchor::MiddleLeft;
  }
  scroll->verticalScrollbar()->SetValue(1);
}

void Paragraph(GameObject& canvas) {
  Image* panel = CreateImage(canvas, "Paragraph", kPanel, At({565, 270}), {270, 300}, 20);
  Text* text = CreateText(panel->gameObject(), "Text",
                          "Best fit shrinks this text until it fits its box, wrapping at blanks. "
                          "<color=#D81B60>Colour tags</color> and <sprite=0> icons ride along.",
                          40, {}, {250, 280}, kInk);
  // Best fit picks a size between minSize and maxSize, so the 40 passed at creation is not the
  // final size when the text is too long for its 250 x 280 box.
  text->bestFit = true;
  text->minSize = 14;
  text->maxSize = 40;
  text->alignment = TextAnchor::UpperLeft;
}

void Footer(GameObject& canvas) {
  // The layout constant counts leftwards from the right edge, hence the minus on x; y already
  // counts upwards. The centre lies 90 left of the corner and the square is 100 wide, so it covers
  // 40 to 140 units from the right edge.
  Image* swatch = CreateImage(canvas, "Swatch", kSwatchColor, {-kSwatchFromBottomRight.x, kSwatchFromBottomRight.y},
                              kSwatchSize);
  swatch->rectTransform().SetAnchor({1, 0});
  swatch->raycastTarget = false;
  Image* coin = CreateImage(canvas, "Coin", Color::White(), kCoinFromBottomLeft, kCoinSize);
  coin->rectTransform().SetAnchor({0, 0});
  coin->sprite = Sprite::Icon(icon::kCoin);
  Text* hint = CreateText(canvas, "Hint", "Tap, drag and scroll", 30, {0, 80}, {360, 60}, Color::White());
  hint->rectTransform().SetAnchor({0.5f, 0});
  hint->raycastTarget = false;
}

}  // namespace

void BuildGallery(Engine& engine) {
  BuildSampleScene(engine.scene());
  Canvas* canvas = CreateCanvas(engine.scene(), "Canvas");
  GameObject& root = canvas->gameObject();
  Header(root);
  Labels(root);
  Icons(root);
  Buttons(root);
  Toggles(root);
  Sliders(root);
  ScrollList(root);
  Paragraph(root);
  Footer(root);
}

}  // namespace gallery
