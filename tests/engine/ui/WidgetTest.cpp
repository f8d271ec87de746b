/*
 * Drives the stock widgets and the UI tweens on a headless engine and checks the values they
 * report together with the parts that draw them. Each test builds its widgets under the fixture's
 * root canvas, then acts through pointer input, UI paths or direct setters. Listeners collect
 * change notifications where their order or absence matters. Frames advance only when the host
 * steps them, so looks and tweens are read after a step or a timed run. The canvas measures 720 x
 * 1280 units (450 / 0.625 by 800 / 0.625), which puts its centre at 360, 640.
 */
#include "UiFixture.h"

#include "engine/core/Tween.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiTweens.h"

namespace engine::ui {
namespace {

using WidgetTest = UiFixture;

TEST_F(WidgetTest, ASliderFollowsPressAndDragAndMovesItsFill) {
  Slider* slider = CreateSlider(root(), "Volume", {0, 0}, {400, 40});
  std::vector<float> changes;
  slider->onValueChanged.AddListener([&](float v) { changes.push_back(v); });
  // Canvas x 160..560 is the track.
  PointerDownAt(engine(), {260, 640});
  // The press alone sets the value: (260 - 160) / 400 = 0.25.
  EXPECT_NEAR(slider->value(), 0.25f, 0.01f);
  PointerMoveTo(engine(), {500, 640});
  PointerMoveTo(engine(), {700, 640});  // past the end: clamped
  PointerUpAt(engine(), {700, 640});
  EXPECT_FLOAT_EQ(slider->value(), 1);
  EXPECT_FLOAT_EQ(slider->fillRect()->anchorMax.x, 1);
  ASSERT_GE(changes.size(), 2u);
  EXPECT_FLOAT_EQ(changes.back(), 1);

  // The fill shows the value as a share of the range: 3.4 rounds to 3, and 3 / 10 puts the anchor
  // at 0.3.
  slider->SetMaxValue(10);
  slider->wholeNumbers = true;
  slider->SetValue(3.4f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  EXPECT_NEAR(slider->fillRect()->anchorMax.x, 0.3f, 1e-5f);
  slider->SetValueWithoutNotify(7);
  // The last notification is still the 3 from SetValue; the silent change to 7 adds none.
  EXPECT_FLOAT_EQ(changes.back(), 3);

  // A progress bar: not interactable, the pointer changes nothing.
  slider->interactable = false;
  // This point lies on the track at (200 - 160) / 400 = 0.1, so an interactable slider would leave
  // 7.
  PointerDownAt(engine(), {200, 640});
  PointerUpAt(engine(), {200, 640});
  EXPECT_FLOAT_EQ(slider->value(), 7);
}

TEST_F(WidgetTest, TogglesInAGroupKeepExactlyOneOn) {
  auto* group = root().AddComponent<ToggleGroup>();
  Toggle* a = CreateToggle(root(), "Music", "Music", {0, 200}, true);
  Toggle* b = CreateToggle(root(), "Sound", "Sound", {0, 0});
  a->SetGroup(group);
  b->SetGroup(group);
  std::vector<std::string> changes;
  // The listeners join after both toggles are in the group, so the journal holds only what the
  // taps cause.
  a->onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("a") + (on ? "1" : "0")); });
  b->onValueChanged.AddListener([&](bool on) { changes.push_back(std::string("b") + (on ? "1" : "0")); });

  ASSERT_TRUE(TapUi(engine(), "Canvas/Sound/Background"));
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  // The toggle losing its place reports before the one taking it, so a listener to b1 already
  // finds the other off.
  EXPECT_EQ(changes, (std::vector<std::string>{"a0", "b1"}));
  EXPECT_FLOAT_EQ(a->graphic()->canvasAlpha(), 0);
  EXPECT_FLOAT_EQ(b->graphic()->canvasAlpha(), 1);

  // Tapping the one that is on keeps it on.
  ASSERT_TRUE(TapUi(engine(), "Canvas/Sound/Background"));
  EXPECT_TRUE(b->isOn());
  // With switching off allowed, the same tap that was ignored above now clears the toggle and
  // leaves the group with none on.
  group->allowSwitchOff = true;
  ASSERT_TRUE(TapUi(engine(), "Canvas/Sound/Background"));
  EXPECT_FALSE(b->isOn());
  EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(WidgetTest, ScrollPositionOneIsTheTopAndTheScrollbarFollowsBothWays) {
  ScrollRect* scroll = CreateScrollView(root(), "Upgrades", {0, 0}, {500, 600}, 1800);
  Scrollbar* bar = scroll->verticalScrollbar();
  RectTransform* content = scroll->content();
  host.Step();
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
  // The handle's size is the visible share of the content, 600 of 1800, or one third.
  EXPECT_NEAR(bar->size(), 600.0f / 1800.0f, 1e-4f);

  scroll->SetVerticalNormalizedPosition(0);
  // The content can travel 1800 - 600 = 1200 units; position 0 moves it up by all of them, and 0.5
  // by 600.
  EXPECT_NEAR(content->anchoredPosition.y, 1200, 0.01f);  // the bottom shows
  EXPECT_NEAR(bar->value(), 0, 1e-4f);

  bar->SetValue(1);  // what the menu does to show the top rows
  EXPECT_NEAR(content->anchoredPosition.y, 0, 0.01f);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
  bar->SetValue(0.5f);
  EXPECT_NEAR(content->anchoredPosition.y, 600, 0.01f);

  // The wheel scrolls, never past the ends.
  Input& input = ui->input();
  // The pointer must rest over the view for the wheel to reach it. Scrolling starts from the
  // middle, where the bar left it, and a hundred notches are far more than the 600 units left to
  // the top.
  input.PointerMove(0, Screen({360, 640}));
  for (int i = 0; i < 100; ++i) { input.Wheel(1); host.Step(); }
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4f);
}

TEST_F(WidgetTest, ButtonsShowPressedAndDisabledLooksWithoutLosingTheirColour) {
  Button* button = CreateButton(root(), "Buy", "Buy", {0, 0}, {200, 100}, Color::Hex(0x4CAF50));
  Image* image = button->gameObject().GetComponent<Image>();
  // The state look lives in the tint, apart from the image's own colour, which is kept here to
  // compare at the end.
  Color own = image->color;
  host.Step();
  EXPECT_EQ(image->tint(), button->colors.normal);
  ui->input().PointerDown(0, Screen({360, 640}));
  // The tint is read after a frame has taken in the new state, here and after the release and the
  // disabling.
  host.Step();
  EXPECT_EQ(image->tint(), button->colors.pressed);
  ui->input().PointerUp(0, Screen({360, 640}));
  host.Step();
  button->interactable = false;
  host.Step();
  EXPECT_EQ(image->tint(), button->colors.disabled);
  EXPECT_EQ(image->color, own);
}

TEST_F(WidgetTest, UiTweensReachTheirEndAndStopWithTheirTarget) {
  Image* panel = CreateImage(root(), "Panel", Color::White(), {0, -162}, {400, 300});
  Slider* bar = CreateSlider(root(), "Bar", {0, 300}, {400, 30}, false);
  auto* group = panel->gameObject().AddComponent<CanvasGroup>();
  UiTweens::AnchorPosY(panel->rectTransform(), 226, 0.5f);
  UiTweens::Fade(*group, 0, 0.5f);
  UiTweens::ColorTo(*panel, Color::Hex(0xFF0000), 0.5f);
  UiTweens::Value(*bar, 0.8f, 0.5f);
  host.RunFor(0.25);
  float halfway = panel->rectTransform().anchoredPosition.y;
  EXPECT_GT(halfway, -162);
  EXPECT_LT(halfway, 226);
  // 0.25 + 0.4 = 0.65 s is past the 0.5 s duration, so the tweens must sit exactly on their end
  // values.
  host.RunFor(0.4);
  EXPECT_FLOAT_EQ(panel->rectTransform().anchoredPosition.y, 226);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(panel->color, Color::Hex(0xFF0000));
  EXPECT_FLOAT_EQ(bar->value(), 0.8f);

  UiTweens::AnchorPos(panel->rectTransform(), {0, 0}, 1);
  host.RunFor(0.2);
  // Tweens are found by the address of the object they move, here the RectTransform rather than
  // its Image.
  EXPECT_GE(Tweens::Kill(&panel->rectTransform()), 1);
  Vec2 stopped = panel->rectTransform().anchoredPosition;
  // Another second would have carried the one-second tween to its end, so an unchanged position
  // shows it was really stopped.
  host.RunFor(1);
  EXPECT_EQ(panel->rectTransform().anchoredPosition, stopped);
}

}  // namespace
}  // namespace engine::ui
