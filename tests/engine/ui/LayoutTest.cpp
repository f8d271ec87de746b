/*
 * Checks where rectangles end up in the window and when the stored layout is built anew. Most
 * tests set anchors, pivot, offsets, scale or window size and read the geometry straight back
 * without stepping a frame, so it has to be worked out on demand. The last test compares the
 * layout kept by the UI with that direct geometry after each of a series of changes. Canvas y runs
 * up and window y runs down, so expected tops are measured from the upper edge.
 */
#include "UiFixture.h"

#include <functional>

namespace engine::ui {
namespace {

// Allows a hundredth of a pixel per edge; the label tells which case failed.
void ExpectRect(const Rect& r, Rect expected, const std::string& what) {
  EXPECT_NEAR(r.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(r.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(r.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(r.height, expected.height, 0.01f) << what;
}

using LayoutTest = UiFixture;

TEST_F(LayoutTest, AnchorsPivotAndOffsetsPlaceElementsInWindowPixels) {
  // Window 450 x 800 shows the 720 x 1280 layout at 0.625.
  struct Case {
    const char* name;
    // With equal anchors, size is the element's own size. With anchors apart, it is added to the
    // distance between them, so a negative size gives an inset.
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect window;  // expected, window pixels (y down)
  };
  // For "top right, own corner" the pivot sits 20 left of and 40 below the canvas corner, so the
  // right edge is at 700 * 0.625 = 437.5 and the left at 437.5 - 62.5 = 375. For "stretched with
  // inset" the width is (720 - 80) * 0.625 = 400.
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {162.5f, 368.75f, 125, 62.5f}},
      {"moved up", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 160}, {200, 100}, {162.5f, 268.75f, 125, 62.5f}},
      {"top right, own corner", {1, 1}, {1, 1}, {1, 1}, {-20, -40}, {100, 50}, {375, 25, 62.5f, 31.25f}},
      {"bottom left", {0, 0}, {0, 0}, {0, 0}, {0, 0}, {720, 160}, {0, 700, 450, 100}},
      {"stretched with inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-80, -80}, {25, 25, 400, 750}},
      {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 200}, {0, 0, 450, 125}},
  };
  for (const Case& c : cases) {
    RectTransform* rt = CreateRect(root(), c.name);
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.position;
    rt->sizeDelta = c.size;
    ExpectRect(rt->ScreenRect(), c.window, c.name);
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsRectangleAndScale) {
  RectTransform* panel = CreateRect(root(), "Panel", {0, 0}, {400, 400});
  RectTransform* corner = CreateRect(panel->gameObject(), "Corner", {0, 0}, {40, 40});
  corner->SetAnchor({0, 1});
  corner->pivot = {0, 1};
  EXPECT_FLOAT_EQ(panel->rect().width, 400);
  // rect() is measured from the pivot, so a centred 400 wide panel starts at -200 wherever it
  // stands.
  EXPECT_FLOAT_EQ(panel->rect().x, -200);
  // Panel spans canvas x 160..560, y 440..840; its top-left corner is the child's.
  ExpectRect(corner->ScreenRect(), {100, 275, 25, 25}, "corner");

  // Scaling the panel's Transform scales about its pivot and carries the child along.
  panel->transform().SetLocalScale({0.5f, 0.5f, 1});
  // 400 units at half scale are 200, or 125 pixels, still centred on (225, 400). The child shrinks
  // from 25 to 12.5 pixels and stays in the panel's corner.
  ExpectRect(panel->ScreenRect(), {162.5f, 337.5f, 125, 125}, "scaled panel");
  ExpectRect(corner->ScreenRect(), {162.5f, 337.5f, 12.5f, 12.5f}, "scaled corner");

  Vec2 local;
  // The window's centre is the panel's pivot, hence local (0, 0).
  ASSERT_TRUE(panel->ScreenToLocal({225, 400}, local));
  EXPECT_NEAR(local.x, 0, 0.01f);
  EXPECT_NEAR(local.y, 0, 0.01f);
  EXPECT_TRUE(panel->ContainsScreenPoint({180, 340}));
  // The scaled panel begins at x 162.5, so 160 falls just outside it.
  EXPECT_FALSE(panel->ContainsScreenPoint({160, 340}));
}

TEST_F(LayoutTest, TheReferenceLayoutScalesToOtherWindows) {
  struct Case { int w, h; float match; float scale; };
  // A match between 0 and 1 blends the two ratios by multiplying powers, not by a plain average:
  // for 800 by 800, the square root of 1.1111 * 0.625 is 0.8333, where the average would be 0.868.
  // kExpand takes the smaller ratio, as in 360 / 720 = 0.5 against 780 / 1280 = 0.609.
  const Case cases[] = {
      {450, 800, 0.5f, 0.625f},   {720, 1280, 0.5f, 1.0f},   {1080, 1920, 0.5f, 1.5f},
      {800, 800, 0.5f, 0.8333333f},  // square: between width (1.11) and height (0.625)
      {800, 800, 0.0f, 1.1111111f},  {800, 800, 1.0f, 0.625f},
      // the whole reference fits: the narrower side of the window decides
      {450, 800, Canvas::kExpand, 0.625f}, {360, 780, Canvas::kExpand, 0.5f}, {800, 600, Canvas::kExpand, 0.46875f},
  };
  RectTransform* full = CreateRect(root(), "Full");
  full->Stretch();
  RectTransform* topLeft = CreateRect(root(), "TopLeft", {0, 0}, {100, 100});
  topLeft->SetAnchor({0, 1});
  topLeft->pivot = {0, 1};
  for (const Case& c : cases) {
    ui->input().SetWindowSize(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    std::string what = std::to_string(c.w) + "x" + std::to_string(c.h) + " match " + std::to_string(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
    // A stretched element covers the window at every scale, because the canvas size in units
    // changes along with the scale.
    ExpectRect(full->ScreenRect(), {0, 0, static_cast<float>(c.w), static_cast<float>(c.h)}, what);
    ExpectRect(topLeft->ScreenRect(), {0, 0, 100 * c.scale, 100 * c.scale}, what);
  }
}

TEST_F(LayoutTest, EveryUiObjectIsFoundByItsPath) {
  RectTransform* menu = CreateRect(root(), "Menu");
  Button* settings = CreateButton(menu->gameObject(), "Settings", "Settings", {0, 0}, {200, 80});
  EXPECT_EQ(host.scene().Find("Canvas/Menu/Settings"), &settings->gameObject());
  // CreateButton puts its label in a child named Text, which has a path of its own.
  EXPECT_NE(host.scene().Find("Canvas/Menu/Settings/Text"), nullptr);
  EXPECT_EQ(host.scene().Find("Canvas/Menu/Missing"), nullptr);
  EXPECT_EQ(settings->gameObject().Path(), "Canvas/Menu/Settings");
}

TEST_F(LayoutTest, OffsetsAndSizeDeltaDescribeTheSameEdges) {
  RectTransform* rt = CreateRect(root(), "Bar");
  rt->SetAnchors({0, 0}, {1, 0});
  rt->pivot = {0.5f, 0};
  // The first pair is measured from the lower-left anchor, the second from the upper-right.
  // Across, 720 - 10 - 30 leaves 680; both y anchors are 0, so the height is 120 - 20 = 100.
  rt->SetOffsets({10, 20}, {-30, 120});
  EXPECT_EQ(rt->offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(rt->offsetMax(), (Vec2{-30, 120}));
  EXPECT_FLOAT_EQ(rt->rect().width, 720 - 40);
  EXPECT_FLOAT_EQ(rt->rect().height, 100);
}

// The layout is kept between frames, so each thing it reads must make it build again, and
// what it then says must match the element's own geometry; things it does not read must not.
TEST_F(LayoutTest, TheLayoutIsBuiltAgainExactlyWhenSomethingItReadsChanges) {
  RectTransform* panel = CreateRect(root(), "Panel", {0, 0}, {400, 400});
  auto* group = panel->gameObject().AddComponent<CanvasGroup>();
  Image* probe = CreateImage(panel->gameObject(), "Probe", Color::White(), {10, 20}, {100, 50});
  Text* label = CreateText(root(), "Label", "1", 30, {0, -300}, {200, 60});
  RectTransform& rt = probe->rectTransform();
  // Asking for the layout is what triggers a due build, so calling this after a change also moves
  // the build counter. The pointer belongs to the current layout, so it is fetched again for each
  // step.
  auto element = [&]() -> const UiElement* {
    for (const UiElement& e : ui->Layout().elements())
      if (e.graphic == probe) return &e;
    return nullptr;
  };
  ASSERT_NE(element(), nullptr);
  struct Step {
    const char* name;
    std::function<void()> change;
    bool rebuilds;
  };
  // The steps build on each other, so their order matters. Setting the same scale again only
  // proves something after the step that set it, and the parent and group steps must come before
  // the probe leaves the panel.
  const Step steps[] = {
      {"nothing", [] {}, false},
      {"text and colour", [&] { label->SetText(std::string(2, '9')); probe->color = Color::Hex(0x112233); }, false},
      {"anchored position", [&] { rt.anchoredPosition = {30, 40}; }, true},
      {"size", [&] { rt.sizeDelta = {120, 80}; }, true},
      {"pivot", [&] { rt.pivot = {0, 1}; }, true},
      {"anchors", [&] { rt.SetAnchors({0, 0}, {1, 0.5f}); }, true},
      {"own scale", [&] { probe->transform().SetLocalScale({2, 2, 1}); }, true},
      {"the same scale again", [&] { probe->transform().SetLocalScale({2, 2, 1}); }, false},
      {"parent moved", [&] { panel->anchoredPosition = {-50, 0}; }, true},
      {"parent turned", [&] { panel->transform().SetLocalEulerAngles({0, 0, 30}); }, true},
      {"group alpha", [&] { group->alpha = 0.5f; }, true},
      {"window size", [&] { ui->input().SetWindowSize(600, 800); }, true},
      {"moved to the canvas", [&] { probe->transform().SetParent(&root().transform(), false); }, true},
      {"sibling order", [&] { probe->transform().SetAsFirstSibling(); }, true},
      {"graphic disabled", [&] { probe->SetEnabled(false); }, true},
      {"graphic enabled", [&] { probe->SetEnabled(true); }, true},
      {"hidden", [&] { probe->gameObject().SetActive(false); }, true},
  };
  for (const Step& step : steps) {
    // Settles the previous step first, so that the counter difference belongs to this change
    // alone.
    ui->Layout();
    const uint64_t before = ui->layoutBuilds();
    step.change();
    const UiElement* e = element();
    EXPECT_EQ(ui->layoutBuilds() > before, step.rebuilds) << step.name;
    // A disabled or hidden graphic has no element at all, so there is no geometry left to compare.
    if (!probe->gameObject().activeInHierarchy() || !probe->enabled()) {
      EXPECT_EQ(e, nullptr) << step.name;
      continue;
    }
    ASSERT_NE(e, nullptr) << step.name;
    Vec2 corners[4];
    rt.ScreenCorners(corners);
    const Rect& r = e->placement.rect;
    // Local y runs up, so y + height is the top edge and this point matches corners[0]. Comparing
    // a corner still works once the parent is turned by 30 degrees.
    const Vec2 laidOut = e->placement.toScreen.Apply({r.x, r.y + r.height});
    EXPECT_NEAR(laidOut.x, corners[0].x, 0.01f) << step.name;
    EXPECT_NEAR(laidOut.y, corners[0].y, 0.01f) << step.name;
    // The group's alpha counts only while the probe is under the panel; after the move to the
    // canvas it must return to 1.
    EXPECT_FLOAT_EQ(e->groupAlpha, probe->transform().parent() == &panel->transform() ? group->alpha : 1.0f) << step.name;
  }
}

}  // namespace
}  // namespace engine::ui
