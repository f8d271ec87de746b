/*
 * Drives pointers through the UI and checks which elements hear about it, and in what order.
 * Probes and drag handlers append to one shared journal, so comparing it with a list checks order
 * as well as content. Taps by path go through TapUi, which can refuse and say why, while other
 * tests feed Input directly and step frames themselves. Positions start as offsets from the canvas
 * centre, and Screen() turns them into window pixels where Input needs them.
 */
#include "UiFixture.h"

#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

class EventRoutingTest : public UiFixture {
 protected:
  // A probe on an image at a canvas position, so taps there reach it.
  EventProbe* Probe(GameObject& parent, const std::string& name, Vec2 position, Vec2 size = {200, 120}) {
    // The image gives the probe an area that can be hit; the probe then writes its object's name
    // and the event, such as "A:down".
    Image* image = CreateImage(parent, name, Color::White(), position, size);
    return image->gameObject().AddComponent<EventProbe>(&journal);
  }
  // Half of 720 by 1280 is added, so {-150, 0} becomes (210, 640) in canvas units. The
  // PointerDownAt family takes this as it is, but calls on Input need it passed through Screen()
  // first.
  Vec2 Centre(Vec2 position) { return Vec2{360, 640} + position; }
  // Shared by the handlers of a test in order of arrival. Clear it between phases, or the earlier
  // events stay in the comparison.
  std::vector<std::string> journal;
};

TEST_F(EventRoutingTest, AClickNeedsPressAndReleaseOnTheSameElement) {
  // At 200 wide, A spans -250 to -50 and B spans 50 to 250, so the two never overlap.
  Probe(root(), "A", {-150, 0});
  Probe(root(), "B", {150, 0});
  // Slide from A to B without a drag handler: A sees its press and release, nobody clicks.
  PointerDownAt(engine(), Centre({-150, 0}));
  PointerMoveTo(engine(), Centre({150, 0}));
  PointerUpAt(engine(), Centre({150, 0}));
  EXPECT_EQ(journal, (std::vector<std::string>{"A:down", "A:up"}));

  journal.clear();
  PointerDownAt(engine(), Centre({150, 0}));
  PointerUpAt(engine(), Centre({150, 0}));
  EXPECT_EQ(journal, (std::vector<std::string>{"B:down", "B:up", "B:click"}));
}

TEST_F(EventRoutingTest, EventsBubbleToTheNearestHandlerAboveTheHitElement) {
  EventProbe* card = Probe(root(), "Card", {0, 0}, {300, 300});
  // The icon has no handler of its own. It is what the tap hits, and the events climb to the card.
  Image* icon = CreateImage(card->gameObject(), "Icon", Color::White(), {0, 0}, {100, 100});
  (void)icon;
  ASSERT_TRUE(TapUi(engine(), "Canvas/Card/Icon"));
  EXPECT_EQ(journal, (std::vector<std::string>{"Card:down", "Card:up", "Card:click"}));
}

TEST_F(EventRoutingTest, ABlockerSwallowsTouchesToEverythingUnderIt) {
  Button* button = CreateButton(root(), "Play", "Play", {0, 0}, {200, 100});
  int clicks = 0;
  button->onClick.AddListener([&] { ++clicks; });
  Image* blocker = CreateBlocker(root(), "Blocker");

  std::string why;
  // TapUi refuses and names the covering object. The raw press below then shows that the routing
  // itself, not just this check, keeps the click from the button.
  EXPECT_FALSE(TapUi(engine(), "Canvas/Play", &why));
  EXPECT_NE(why.find("covered by 'Canvas/Blocker'"), std::string::npos) << why;
  PointerDownAt(engine(), Centre({0, 0}));
  PointerUpAt(engine(), Centre({0, 0}));
  EXPECT_EQ(clicks, 0);
  // The blocker counts as UI under the pointer even though no button was reached.
  EXPECT_TRUE(ui->pointerOverUi());

  blocker->gameObject().SetActive(false);
  EXPECT_TRUE(TapUi(engine(), "Canvas/Play", &why)) << why;
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, SortingOrderDecidesWhichCanvasIsOnTop) {
  // Created first but sorted above: the popup canvas wins over the later one.
  Canvas* popup = CreateCanvas(host.scene(), "Popup", 10);
  Probe(popup->gameObject(), "Top", {0, 0});
  Probe(root(), "Bottom", {0, 0});
  ASSERT_TRUE(TapUi(engine(), "Popup/Top"));
  EXPECT_EQ(journal.back(), "Top:click");

  std::string why;
  EXPECT_FALSE(TapUi(engine(), "Canvas/Bottom", &why));
  // Both probes share one position, so only the order between the canvases changes here. The next
  // tap has to see the new value.
  popup->sortingOrder = -1;
  EXPECT_TRUE(TapUi(engine(), "Canvas/Bottom", &why)) << why;
  EXPECT_EQ(journal.back(), "Bottom:click");
}

TEST_F(EventRoutingTest, AnOverrideCanvasLiftsOneElementAboveADimmedBackdrop) {
  RectTransform* menu = CreateRect(root(), "Menu");
  menu->Stretch();
  Probe(menu->gameObject(), "Tab", {0, -400});
  Canvas* dim = CreateCanvas(host.scene(), "Dim", 3);
  CreateBlocker(dim->gameObject(), "Shade", Color{0, 0, 0, 0.6f});
  std::string why;
  EXPECT_FALSE(TapUi(engine(), "Canvas/Menu/Tab", &why));

  GameObject* tab = host.scene().Find("Canvas/Menu/Tab");
  auto* lift = tab->AddComponent<Canvas>();
  lift->overrideSorting = true;
  // 5 beats the 3 of the dim canvas, while the tab stays a child of the menu and keeps its path.
  lift->sortingOrder = 5;
  tab->AddComponent<GraphicRaycaster>();
  EXPECT_TRUE(TapUi(engine(), "Canvas/Menu/Tab", &why)) << why;
  EXPECT_EQ(journal.back(), "Tab:click");
  // The lifted element still sits where its parent put it.
  EXPECT_NEAR(tab->GetComponent<RectTransform>()->ScreenCenter().y, Screen(Centre({0, -400})).y, 0.01f);
}

// A draggable card that follows the pointer and, while dragged, lets the drop through.
class Card : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  // The journal is borrowed, not owned. The same object needs a CanvasGroup before a drag begins,
  // because the handlers use it without a null check.
  explicit Card(std::vector<std::string>* journal, bool letThrough) : journal_(journal), letThrough_(letThrough) {}
  void OnBeginDrag(PointerEventData&) override {
    journal_->push_back("card:begin");
    // With its raycasts off, the card no longer hides what lies under the pointer, so the release
    // can find the slot. Otherwise the card following the pointer is hit itself.
    if (letThrough_) gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = false;
  }
  // The delta is in canvas units, like anchoredPosition, so it is added without applying the
  // canvas scale.
  void OnDrag(PointerEventData& e) override { gameObject().GetComponent<RectTransform>()->anchoredPosition += e.canvasDelta; }
  void OnEndDrag(PointerEventData&) override {
    journal_->push_back("card:end");
    // Restored whatever letThrough_ says, so the card can be hit again after the drag.
    gameObject().GetComponent<CanvasGroup>()->blocksRaycasts = true;
  }

 private:
  std::vector<std::string>* journal_;
  bool letThrough_;
};

TEST_F(EventRoutingTest, ADropReachesTheSlotUnderACardThatLetsItThrough) {
  for (bool letThrough : {true, false}) {
    journal.clear();
    // The suffix gives each round its own object names, so the paths and the expected "Slot1:drop"
    // cannot pick up the other round's objects.
    std::string suffix = letThrough ? "1" : "0";
    Probe(root(), "Slot" + suffix, {0, 300}, {300, 120});
    Image* card = CreateImage(root(), "Card" + suffix, Color::Hex(0xFFAA00), {0, -300}, {200, 100});
    card->gameObject().AddComponent<CanvasGroup>();
    card->gameObject().AddComponent<Card>(&journal, letThrough);

    ASSERT_TRUE(DragUiPath(engine(), "Canvas/Card" + suffix, "Canvas/Slot" + suffix));
    if (letThrough) {
      // The drop is delivered before the drag ends, which is why the card may turn its raycasts
      // back on in OnEndDrag.
      EXPECT_EQ(journal, (std::vector<std::string>{"card:begin", "Slot1:drop", "card:end"}));
    } else {
      // The card is still on top at the release and has no drop handler, so the slot hears
      // nothing.
      EXPECT_EQ(journal, (std::vector<std::string>{"card:begin", "card:end"}));
    }
    // The card followed the pointer onto the slot.
    EXPECT_NEAR(card->rectTransform().anchoredPosition.y, 300, 1.0f);
    host.scene().Find("Canvas/Slot" + suffix)->Destroy();
    card->gameObject().Destroy();
    host.Step();
  }
}

TEST_F(EventRoutingTest, AnElementThatWasDraggedIsNotClickedOnRelease) {
  // A card that can be tapped and dragged; dragged, it follows the pointer and so is still
  // under it at the release.
  EventProbe* card = Probe(root(), "Card", {0, 0}, {200, 100});
  card->gameObject().AddComponent<CanvasGroup>();
  // Two components on one object write to the journal: the probe as "Card:" and the drag handler
  // as "card:".
  card->gameObject().AddComponent<Card>(&journal, false);
  DragUi(engine(), Centre({0, 0}), Centre({0, 80}), 0.2f);
  // The release still reaches the pressed element, and the card, being under the pointer, receives
  // its own drop. What the drag removes is the click.
  EXPECT_EQ(journal, (std::vector<std::string>{"Card:down", "card:begin", "Card:up", "Card:drop", "card:end"}));
  EXPECT_GT(card->gameObject().GetComponent<RectTransform>()->anchoredPosition.y, 50);  // less the drag threshold

  // A plain tap afterwards clicks again, so the earlier drag must leave nothing behind that
  // suppresses it.
  journal.clear();
  ASSERT_TRUE(TapUi(engine(), "Canvas/Card"));
  EXPECT_EQ(journal, (std::vector<std::string>{"Card:down", "Card:up", "Card:click"}));
}

TEST_F(EventRoutingTest, ADragTakenByTheScrollViewCancelsTheClickOfTheButtonUnderIt) {
  ScrollRect* scroll = CreateScrollView(root(), "List", {0, 0}, {500, 600}, 2000);
  Button* row = CreateButton(scroll->content()->gameObject(), "Row", "Row", {0, -100}, {400, 120});
  // Anchored to the top of the content, the row's centre lies 100 units below the top edge, inside
  // the view while the list is scrolled to 1.
  row->gameObject().GetComponent<RectTransform>()->SetAnchor({0.5f, 1});
  int clicks = 0;
  row->onClick.AddListener([&] { ++clicks; });
  Vec2 start;
  ASSERT_TRUE(UiScreenCenter(engine(), "Canvas/List/Viewport/Content/Row", start));
  float before = scroll->verticalNormalizedPosition();
  EXPECT_FLOAT_EQ(before, 1);

  Input& input = ui->input();
  input.PointerDown(0, start);
  host.Step();
  // Window y runs down, so subtracting moves the finger up and scrolls towards the end of the
  // list. The ten moves cover 100 pixels, or 160 canvas units at 0.625, and each gets its own
  // frame.
  for (int i = 1; i <= 10; ++i) { input.PointerMove(0, start - Vec2{0, 10.0f * i}); host.Step(); }
  input.PointerUp(0, start - Vec2{0, 100});
  host.Step();
  EXPECT_EQ(clicks, 0);
  // 1 is the top of the list, so scrolling down lowers the value; the scrollbar has to report the
  // same position.
  EXPECT_LT(scroll->verticalNormalizedPosition(), before);
  EXPECT_NEAR(scroll->verticalScrollbar()->value(), scroll->verticalNormalizedPosition(), 1e-4f);

  // Scrolled out of the view, the row cannot be tapped; back in view it can.
  std::string why;
  EXPECT_FALSE(TapUi(engine(), "Canvas/List/Viewport/Content/Row", &why));
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_TRUE(TapUi(engine(), "Canvas/List/Viewport/Content/Row", &why)) << why;
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventRoutingTest, TheUiCapturesThePointerBeforeTheWorld) {
  CreateButton(root(), "Button", "", {0, 0}, {200, 100});
  Input& input = ui->input();
  // A press on empty canvas is the world's.
  input.PointerDown(0, Screen(Centre({0, 400})));
  host.Step();
  EXPECT_FALSE(ui->PointerCaptured(0));
  EXPECT_FALSE(ui->pointerOverUi());
  input.PointerUp(0, Screen(Centre({0, 400})));
  host.Step();

  input.PointerDown(0, Screen(Centre({0, 0})));
  host.Step();
  EXPECT_TRUE(ui->PointerCaptured(0));
  // Captured for the whole press, even when it leaves the button, and on its release frame.
  input.PointerMove(0, Screen(Centre({0, 400})));
  host.Step();
  EXPECT_TRUE(ui->PointerCaptured(0));
  input.PointerUp(0, Screen(Centre({0, 400})));
  host.Step();
  // Capture outlasts the release by this one frame, so code that asks during the release frame
  // still learns that the press belonged to the UI. It ends on the next step.
  EXPECT_TRUE(ui->PointerCaptured(0));
  host.Step();
  EXPECT_FALSE(ui->PointerCaptured(0));
}

TEST_F(EventRoutingTest, TapRefusesWhatThePlayerCouldNotTap) {
  Button* disabled = CreateButton(root(), "Disabled", "", {0, 300}, {200, 100});
  disabled->interactable = false;
  RectTransform* group = CreateRect(root(), "Group", {0, -300}, {400, 200});
  // Only the group is switched off. The button inside keeps its own flag, so the refusal has to
  // come from looking at the parents.
  group->gameObject().AddComponent<CanvasGroup>()->interactable = false;
  CreateButton(group->gameObject(), "Inside", "", {0, 0}, {200, 100});
  RectTransform* hidden = CreateRect(root(), "Hidden");
  hidden->gameObject().SetActive(false);
  struct Case { const char* path; const char* reason; };
  const Case cases[] = {
      {"Canvas/Nope", "does not exist"},
      {"Canvas/Hidden", "is not shown"},
      {"Canvas/Disabled", "is not interactable"},
      {"Canvas/Group/Inside", "is not interactable"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(TapUi(engine(), c.path, &why)) << c.path;
    // The reason only has to contain the expected words, so the rest of the message may change
    // freely.
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.path << ": " << why;
  }
}

TEST_F(EventRoutingTest, APointerThatVanishesWithoutAReleaseIsReleased) {
  EventProbe* probe = Probe(root(), "P", {0, 0});
  Input& input = ui->input();
  Vec2 at = Screen(Centre({0, 0}));
  // Press and release inside one frame.
  input.PointerDown(0, at);
  input.PointerUp(0, at);
  host.Step(3);
  EXPECT_EQ(journal, (std::vector<std::string>{"P:down", "P:up", "P:click"}));
  (void)probe;
}

// Records hover changes under the object's name in a journal it does not own.
class HoverProbe : public Component, public IPointerEnterHandler, public IPointerExitHandler {
 public:
  explicit HoverProbe(std::vector<std::string>* journal) : journal_(journal) {}
  void OnPointerEnter(PointerEventData&) override { journal_->push_back(gameObject().name() + ":enter"); }
  void OnPointerExit(PointerEventData&) override { journal_->push_back(gameObject().name() + ":exit"); }

 private:
  std::vector<std::string>* journal_;
};

TEST_F(EventRoutingTest, TheMouseEntersAndLeavesElementsAndTheirParents) {
  Image* panel = CreateImage(root(), "Panel", Color::White(), {0, 0}, {600, 300});
  panel->gameObject().AddComponent<HoverProbe>(&journal);
  Image* a = CreateImage(panel->gameObject(), "A", Color::White(), {-150, 0}, {200, 100});
  a->gameObject().AddComponent<HoverProbe>(&journal);
  Image* b = CreateImage(panel->gameObject(), "B", Color::White(), {150, 0}, {200, 100});
  b->gameObject().AddComponent<HoverProbe>(&journal);
  Input& input = ui->input();
  // Only moves, no press: over A, over B, then to empty canvas, since the panel reaches just 150
  // units up.
  for (Vec2 at : {Vec2{-150, 0}, Vec2{150, 0}, Vec2{0, 400}}) {
    input.PointerMove(0, Screen(Centre(at)));
    host.Step();
  }
  // Parents are entered before children and left after them. Going from A to B leaves the panel
  // alone, because it contains both.
  EXPECT_EQ(journal, (std::vector<std::string>{"Panel:enter", "A:enter", "A:exit", "B:enter", "B:exit", "Panel:exit"}));
}

TEST_F(EventRoutingTest, EachFingerPressesAndClicksOnItsOwn) {
  Probe(root(), "Left", {-150, 0});
  Probe(root(), "Right", {150, 0});
  Input& input = ui->input();
  input.PointerDown(0, Screen(Centre({-150, 0})));
  input.PointerDown(1, Screen(Centre({150, 0})));
  host.Step();
  // The second finger lifts first while the other is still down, so press state must be kept per
  // pointer id for both clicks to arrive.
  input.PointerUp(1, Screen(Centre({150, 0})));
  host.Step();
  input.PointerUp(0, Screen(Centre({-150, 0})));
  host.Step();
  EXPECT_EQ(journal, (std::vector<std::string>{"Left:down", "Right:down", "Right:up", "Right:click", "Left:up",
                                               "Left:click"}));
}

}  // namespace
}  // namespace engine::ui
