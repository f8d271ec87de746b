// The tidying rooms: every object starts out of place, a tap glides it home in half a second and
// opens one more song layer, a tidied object and a tap behind the hand-over's blocker change
// nothing, and each room goes on where its set says.
#include <cmath>

#include "ChoresFixture.h"
#include "minigames/MiniGameHandOver.h"
#include "minigames/rooms/TidyGame.h"
#include "minigames/rooms/TidyObject.h"

namespace minigames_test {
namespace {

class Tidy : public ChoresTest {
 protected:
  static bool Near(engine::Vec3 a, engine::Vec3 b) { return (a - b).Length() < 1e-3f; }
  static bool Home(const TidyObject& o) { return Near(o.transform().localPosition(), o.correctPosition); }
  static bool Away(const TidyObject& o) { return Near(o.transform().localPosition(), o.wrongPosition); }

  void TapAll(TidyGame& room) {
    for (auto& o : room.envi) TapWorld(o->gameObject());
  }
};

TEST_F(Tidy, EachTapPutsOneObjectBackAndOpensTheNextLayer) {
  LoadStudio();
  for (int32_t id : {28, 29, 30}) {
    SCOPED_TRACE(id);
    music.layers.clear();
    Start(id);
    TidyGame* room = Member<TidyGame>(id);
    ASSERT_NE(room, nullptr);
    ASSERT_GE(room->envi.size(), 4u) << "the layers need four objects";
    for (auto& o : room->envi) EXPECT_TRUE(Away(*o)) << o->gameObject().name();
    EXPECT_EQ(music.layers, std::vector<int32_t>{1}) << "the drums come in with the room";
    music.layers.clear();
    sounds.played.clear();
    const float total = static_cast<float>(room->envi.size());
    for (size_t i = 0; i < room->envi.size(); ++i) {
      TidyObject& o = *room->envi[i];
      TapWorld(o.gameObject());
      ASSERT_TRUE(o.isCorrect) << o.gameObject().name() << " was not hit";
      if (i + 1 < room->envi.size()) {
        EXPECT_FALSE(Home(o)) << "it glides, it does not jump";
        RunFor(TidyGame::kPutBackSeconds + 0.05);
        EXPECT_TRUE(Home(o)) << o.gameObject().name();
        EXPECT_GT(std::abs((o.transform().localRotation() * engine::Quat::Euler(o.correctRotation).Inverse()).w), 0.9999f);
        EXPECT_FLOAT_EQ(Bar(), static_cast<float>(i + 1) / total);
        TapWorld(o.gameObject());  // already back
        EXPECT_EQ(room->counter, static_cast<int32_t>(i + 1)) << "a tidied object counts once";
      }
    }
    // What follows the last one (the next room's drums, or the win's full song) is not the room's.
    music.layers.resize(std::min<size_t>(music.layers.size(), 3));
    EXPECT_EQ(music.layers, (std::vector<int32_t>{2, 3, 4})) << "layers 2, 3 and 4 open with the first three";
    EXPECT_EQ(Played(SFX::CORRECT_ANSWERR), static_cast<int>(room->envi.size()));
    EXPECT_FALSE(room->isPlayThis);
    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4));
  }
}

TEST_F(Tidy, TapsBehindTheHandOverBlockerAreIgnored) {
  LoadStudio();
  Start(28);
  TidyGame* room = Member<TidyGame>(28);
  ui()->RaycastTarget(true);
  room->Tap(*room->envi[0]);  // the blocker swallows real touches; even a handler call does nothing
  EXPECT_EQ(room->counter, 0);
  EXPECT_FALSE(room->envi[0]->isCorrect);
  ui()->RaycastTarget(false);
  room->Tap(*room->envi[0]);
  EXPECT_EQ(room->counter, 1);
}

TEST_F(Tidy, TheRoomsOfSetTwentyEightFollowOneAnotherToTheWin) {
  LoadStudio();
  Start(28);
  const struct {
    int32_t room, next;
  } chain[] = {{28, 29}, {29, 30}, {30, 0}};
  for (const auto& step : chain) {
    TidyGame* room = Member<TidyGame>(step.room);
    ASSERT_NE(room, nullptr);
    ASSERT_TRUE(room->isPlayThis) << step.room;
    TidyGame* next = step.next ? Member<TidyGame>(step.next) : nullptr;
    if (next) {
      EXPECT_FALSE(next->isPlayThis) << "a room further on takes no taps yet";
    }
    TapAll(*room);
    if (!step.next) break;
    EXPECT_EQ(manager()->miniGame, step.next);
    WaitForHandOver();
  }
  EXPECT_TRUE(WaitForResult());
  EXPECT_EQ(manager()->miniGame, 30);
}

// After the rubbish (6), the room goes straight on to the office: its set has no lounge.
TEST_F(Tidy, AfterTheRubbishTheRoomGoesOnToTheOffice) {
  LoadStudio();
  B_MiniGame* set = Start(6);
  ASSERT_NE(set, nullptr);
  set->handOver->NextGame(6, 0);  // as the bins do once full
  WaitForHandOver();
  TidyGame* room = Member<TidyGame>(28);
  ASSERT_TRUE(room && room->isPlayThis);
  TapAll(*room);
  EXPECT_EQ(manager()->miniGame, 30);
  WaitForHandOver();
  TapAll(*Member<TidyGame>(30));
  EXPECT_TRUE(WaitForResult());
}

}  // namespace
}  // namespace minigames_test
