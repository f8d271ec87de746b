// The room and office mini-games in a real window (the suite runs this under a virtual display):
// each room half tidied, the desk mid-stamp, the calculator checking, the boards, the band and its focus on one musician. Each picture must show something; they stay in the build folder as
// artefacts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "MiniGameWindow.h"
#include "minigames/band/BandGame.h"
#include "minigames/office/AdBoard.h"
#include "minigames/office/BoardsGame.h"
#include "minigames/office/CalculatorGame.h"
#include "minigames/office/CalculatorKey.h"
#include "minigames/office/StampGame.h"
#include "minigames/office/StampPaper.h"
#include "minigames/rooms/TidyGame.h"
#include "minigames/rooms/TidyObject.h"

namespace {

using ChoresWindow = minigames_test::MiniGameWindowBase;

class ChoresWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display (run under xvfb-run)";
  }
};

// Each room with its first two objects put back and the rest still out of place.
TEST_F(ChoresWindowTest, RoomsHalfTidied) {
  ChoresWindow w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));
  for (int32_t id : {28, 29, 30}) {
    ASSERT_TRUE(w.Start(id)) << id;
    TidyGame* room = w.Member<TidyGame>(id);
    ASSERT_NE(room, nullptr) << id;
    for (size_t i = 0; i < 2; ++i) room->Tap(*room->envi[i]);
    w.RunFor(0.8);
    EXPECT_TRUE(w.Picture("tidy_" + std::to_string(id))) << id;
    w.Home();
  }
}

// The desk mid-stamp, the calculator checking a miss, and the boards with one poster up.
TEST_F(ChoresWindowTest, DeskCalculatorAndBoards) {
  ChoresWindow w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));

  ASSERT_TRUE(w.Start(33));
  StampGame* desk = w.Member<StampGame>(33);
  w.RunFor(0.5);
  desk->Approve(*desk->papers[0]);
  w.RunFor(0.3);
  EXPECT_TRUE(w.Picture("stamp_33"));
  w.Home();

  ASSERT_TRUE(w.Start(34));
  CalculatorGame* calculator = w.Member<CalculatorGame>(34);
  w.RunFor(0.5);
  for (auto& key : calculator->input)
    if (key->inputNumber != calculator->answerr) {
      calculator->Press(*key);
      break;
    }
  w.RunFor(0.3);
  EXPECT_TRUE(w.Picture("calculator_34"));
  w.Home();

  ASSERT_TRUE(w.Start(35));
  BoardsGame* boards = w.Member<BoardsGame>(35);
  w.RunFor(0.5);
  boards->Advertise(*boards->buttons[1]);
  w.RunFor(0.5);
  EXPECT_TRUE(w.Picture("boards_35"));
  w.Home();
}

// The band with its buttons, and the camera at the drummer once a button sent it on its tour.
TEST_F(ChoresWindowTest, BandAndItsFocusOnOneMusician) {
  ChoresWindow w;
  if (!w.ok()) GTEST_SKIP() << engine::WindowHarness::kNoWindow;
  ASSERT_TRUE(w.RunUntil([&] { return w.InStudio(); }, 30));
  ASSERT_TRUE(w.Start(36));
  BandGame* band = w.Member<BandGame>(36);
  ASSERT_NE(band, nullptr);
  w.RunFor(0.5);
  EXPECT_TRUE(w.Picture("band_36"));
  band->DisableButton(0);
  w.RunFor(1.0);
  EXPECT_TRUE(w.Picture("band_36_focus"));
  w.Home();
}

}  // namespace
