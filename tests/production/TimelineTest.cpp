// The production timeline through the UI's drag and drop: cards land on free slots, a card on
// its own lane opens its layer, a taken slot sends a card home.
#include <string>

#include "FakeDesk.h"
#include "ProductionFixture.h"
#include "production/TimelineTemplate.h"

namespace {

// Runs the timeline without a song lab or song maker around it; the fake desk records which layers
// are open.
class TimelineTest : public ProductionFixture {
 protected:
  // The base SetUp comes first because root() is needed for building. The desk and the callback
  // are attached before any card moves, and ResetCards runs after two frames so that each test
  // starts with all cards at home.
  void SetUp() override {
    ProductionFixture::SetUp();
    timeline = TimelineTemplate::Build(root(), {0, 0});
    timeline->desk = &desk;
    timeline->changed = [this] { ++checks; };
    // The last argument says whether the musician is hired; false would leave the card locked and
    // undraggable.
    for (auto& card : timeline->songDrag) TimelineTemplate::ShowMusician(*card, engine::Color::White(), "N", true);
    host.Step(2);
    timeline->ResetCards();
  }
  static std::string Card(Job job) { return std::string("Canvas/Timeline/Cards/") + kLane[Index(job)]; }
  static std::string Slot(Job lane) { return std::string("Canvas/Timeline/Lanes/") + kLane[Index(lane)] + "/Slot"; }
  SongDragDrop& CardOf(Job job) { return *timeline->songDrag[static_cast<size_t>(Index(job))]; }
  SongDragDrop& SlotOf(Job lane) { return *timeline->songDrop[static_cast<size_t>(Index(lane))]; }
  // The colour of a lane's cell, compared with the timeline's own kCorrect and kWrong entries
  // rather than with fixed colours.
  engine::Color Cell(Job lane) { return timeline->dimmer[static_cast<size_t>(Index(lane))]->color; }
  // Home means more than the position: the card has its starting size back, tempPlace is -1
  // because it holds no slot, and drop is cleared.
  bool AtHome(Job job) {
    SongDragDrop& c = CardOf(job);
    return c.rect->anchoredPosition == c.pos && c.rect->sizeDelta == c.startSize && c.tempPlace == -1 && !c.drop;
  }

  ProductionTimeline* timeline = nullptr;
  // Counts the changed callback, through which an owner learns that it should check the timeline
  // again.
  int checks = 0;
};

TEST_F(TimelineTest, FourOnTheirOwnLanesOpenEveryLayerAndASwapClosesTwo) {
  for (Job job : kAllJobs) Drag(Card(job), Slot(job));
  EXPECT_TRUE(timeline->Complete());
  for (Job job : kAllJobs) {
    EXPECT_TRUE(desk.ready[static_cast<size_t>(Index(job))]) << kLane[Index(job)];
    EXPECT_EQ(Cell(job), timeline->dimmerColor[ProductionTimeline::kCorrect]);
    EXPECT_EQ(CardOf(job).rect->sizeDelta, SongDragDrop::kPlacedSize);
  }
  EXPECT_TRUE(desk.playing);
  // Four cards with two calls each make 8.
  EXPECT_EQ(checks, 8);  // each pick-up and each landing

  // Vocalist and guitarist change places: both lanes show wrong and both layers close.
  Drag(Card(Job::VOCAL), "Canvas/Timeline/Cards");  // dropped on nothing: home
  EXPECT_TRUE(AtHome(Job::VOCAL));
  // The vocalist went home, so its slot is free. This drag also empties the guitarist's slot,
  // which the next one needs.
  Drag(Card(Job::GUITAR), Slot(Job::VOCAL));
  Drag(Card(Job::VOCAL), Slot(Job::GUITAR));
  EXPECT_FALSE(timeline->Complete());
  EXPECT_FALSE(desk.ready[static_cast<size_t>(Index(Job::VOCAL))]);
  EXPECT_FALSE(desk.ready[static_cast<size_t>(Index(Job::GUITAR))]);
  EXPECT_EQ(Cell(Job::VOCAL), timeline->dimmerColor[ProductionTimeline::kWrong]);
  EXPECT_EQ(Cell(Job::GUITAR), timeline->dimmerColor[ProductionTimeline::kWrong]);
  // drop says that the card lies on some slot, isCorrect that it is the slot of its own lane; a
  // misplaced card has the first without the second.
  EXPECT_TRUE(CardOf(Job::VOCAL).drop);
  EXPECT_FALSE(CardOf(Job::VOCAL).isCorrect);
}

TEST_F(TimelineTest, TheDrummerOnTheVocalLaneShowsWrongAndOpensNothing) {
  Drag(Card(Job::DRUM), Slot(Job::VOCAL));
  EXPECT_EQ(Cell(Job::VOCAL), timeline->dimmerColor[ProductionTimeline::kWrong]);
  // A value-initialised array is all false, so this checks that no layer at all was opened.
  EXPECT_EQ(desk.ready, (std::array<bool, kJobs>{}));
  EXPECT_TRUE(CardOf(Job::DRUM).drop);
  // tempPlace holds the index of the lane the card lies on, not that of its own job.
  EXPECT_EQ(CardOf(Job::DRUM).tempPlace, Index(Job::VOCAL));
  EXPECT_TRUE(SlotOf(Job::VOCAL).isInsert);
}

TEST_F(TimelineTest, ACardMayLandAgainOnTheSlotItJustLeftButNotOnATakenOne) {
  Drag(Card(Job::VOCAL), Slot(Job::VOCAL));
  // Picking the card up frees its slot, so the second landing finds it empty.
  Drag(Card(Job::VOCAL), Slot(Job::VOCAL));
  EXPECT_TRUE(CardOf(Job::VOCAL).isCorrect);
  EXPECT_TRUE(SlotOf(Job::VOCAL).isInsert);

  // The vocalist still holds this slot, so the pianist is sent home and nothing about the vocalist
  // may change.
  Drag(Card(Job::PIANO), Slot(Job::VOCAL));
  EXPECT_TRUE(AtHome(Job::PIANO));
  EXPECT_TRUE(CardOf(Job::VOCAL).isCorrect);
  EXPECT_TRUE(SlotOf(Job::VOCAL).isInsert);
  EXPECT_EQ(Cell(Job::VOCAL), timeline->dimmerColor[ProductionTimeline::kCorrect]);
}

// Drives the pointer by hand instead of using Drag, because the state to check exists only between
// press and release.
TEST_F(TimelineTest, ADraggedCardIsSeeThroughAndLetsTheDropThrough) {
  SongDragDrop& card = CardOf(Job::GUITAR);
  engine::Vec2 from, to;
  ASSERT_TRUE(engine::ui::UiScreenCenter(engine(), Card(Job::GUITAR), from));
  ASSERT_TRUE(engine::ui::UiScreenCenter(engine(), Slot(Job::GUITAR), to));
  // Inverts CanvasToScreen, since the centres come in screen units and the pointer calls take
  // canvas units. With the origin at (100, 50) and 2 screen units per canvas unit, screen point
  // (300, 250) becomes (100, 100).
  auto canvasPoint = [&](engine::Vec2 screen) {
    const engine::Vec2 unit = engine::ui::CanvasToScreen(engine(), {1, 1}) - engine::ui::CanvasToScreen(engine(), {0, 0});
    const engine::Vec2 origin = engine::ui::CanvasToScreen(engine(), {0, 0});
    return engine::Vec2{(screen.x - origin.x) / unit.x, (screen.y - origin.y) / unit.y};
  };
  engine::ui::PointerDownAt(engine(), canvasPoint(from));
  engine::ui::PointerMoveTo(engine(), canvasPoint((from + to) * 0.5f));
  engine::ui::PointerMoveTo(engine(), canvasPoint(to));
  EXPECT_FLOAT_EQ(card.canvasGroup->alpha, SongDragDrop::kDraggedAlpha);
  // While the card follows the pointer it lies over the slot; if it caught raycasts, the drop
  // would hit the card and not the slot.
  EXPECT_FALSE(card.canvasGroup->blocksRaycasts);
  EXPECT_FALSE(card.icon->activeSelf());
  engine::ui::PointerUpAt(engine(), canvasPoint(to));
  EXPECT_FLOAT_EQ(card.canvasGroup->alpha, 1.0f);
  EXPECT_TRUE(card.canvasGroup->blocksRaycasts);
  EXPECT_TRUE(card.isCorrect);
}

TEST_F(TimelineTest, ALockedCardStaysHomeAndAResetFreesEverySlot) {
  TimelineTemplate::ShowMusician(CardOf(Job::PIANO), engine::Color::White(), "N", false);
  // The drag starts on the card's Wave child, and the locked card must not move from there either.
  engine::ui::DragUiPath(engine(), Card(Job::PIANO) + "/Wave", Slot(Job::PIANO));
  EXPECT_TRUE(AtHome(Job::PIANO));
  EXPECT_FALSE(SlotOf(Job::PIANO).isInsert);

  // After a reset the vocalist lies on no cell: picking it up again must not free the slot
  // another card has taken since.
  Drag(Card(Job::VOCAL), Slot(Job::VOCAL));
  timeline->ResetCards();
  EXPECT_TRUE(AtHome(Job::VOCAL));
  EXPECT_FALSE(SlotOf(Job::VOCAL).isInsert);
  Drag(Card(Job::DRUM), Slot(Job::VOCAL));
  Drag(Card(Job::VOCAL), "Canvas/Timeline/Cards");
  EXPECT_TRUE(SlotOf(Job::VOCAL).isInsert);
  // The drummer is the one lying there, so the lane stays wrong after the vocalist has come and
  // gone.
  EXPECT_EQ(Cell(Job::VOCAL), timeline->dimmerColor[ProductionTimeline::kWrong]);
}

}  // namespace
