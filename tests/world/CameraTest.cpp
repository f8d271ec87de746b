// The studio camera: no pan at the widest view, pan range that follows the zoom, quick taps
// on owned rooms fly to them, long presses and locked rooms do nothing.
#include <cmath>
#include <vector>

#include "WorldFixture.h"
#include "world/WorldData.h"

namespace {

class CameraTest : public WorldFixture {
 protected:
  void SetUp() override {
    Launch([](UserData& r) {
      r.upgradeVocal = 1;
      r.upgradeDrum = 4;
    });
    host.Step(2);
  }
  float MaxFov() { return gm->maxFov; }
  const engine::Vec2 centre{225, 400};
};

TEST_F(CameraTest, AtTheWidestViewTheCameraCannotPan) {
  ASSERT_GT(MaxFov(), 60.0f);
  EXPECT_FLOAT_EQ(Fov(), MaxFov());
  EXPECT_TRUE(parts.controller->enabled());
  Drag(centre, centre + engine::Vec2{150, -200});
  EXPECT_EQ(CameraLocal(), (engine::Vec3{0, 0, 3}));
  // Also after a focused room was left through a reset of the view.
  parts.controller->UpdateBound();
  gm->ChangeCamera(true);
  Drag(centre, centre + engine::Vec2{-150, 200});
  EXPECT_EQ(CameraLocal(), (engine::Vec3{0, 0, 3}));
}

TEST_F(CameraTest, ThePanRangeFollowsTheZoom) {
  Wheel(0);
  EXPECT_FLOAT_EQ(Fov(), MaxFov());
  EXPECT_EQ(parts.controller->BoundsX, (std::array<float, 2>{0, 0})) << "a still wheel changes nothing";

  Wheel(1);  // one notch in: four degrees
  const float g = MaxFov() - Fov();
  EXPECT_NEAR(g, 4.0f, 1e-4f);
  EXPECT_FLOAT_EQ(parts.controller->BoundsX[1], g / 3);
  EXPECT_FLOAT_EQ(parts.controller->BoundsY[0], -0.2f * g);
  Drag(centre, centre + engine::Vec2{-400, 400});  // far left and down on screen: camera goes right and up
  EXPECT_FLOAT_EQ(CameraLocal().x, g / 3);
  EXPECT_FLOAT_EQ(CameraLocal().y, 0.36666667f * g);

  for (int i = 0; i < 20; ++i) Wheel(1);
  EXPECT_FLOAT_EQ(Fov(), 30.0f) << "the narrowest view";
  for (int i = 0; i < 20; ++i) Wheel(-1);
  EXPECT_FLOAT_EQ(Fov(), MaxFov());
  EXPECT_EQ(parts.controller->BoundsY, (std::array<float, 2>{0, 0}));
}

TEST_F(CameraTest, AQuickTapFliesToTheRoomAndALongPressDoesNot) {
  const engine::Vec2 drum = RoomOnScreen(5);
  Press(drum, 20);  // a third of a second
  host.RunFor(0.6);
  EXPECT_EQ(CameraLocal(), (engine::Vec3{0, 0, 3}));
  EXPECT_EQ(ShownPanels(), 0);

  Press(drum, 2);
  host.RunFor(0.6);
  EXPECT_NEAR(CameraLocal().x, 7, 1e-3);
  EXPECT_NEAR(CameraLocal().y, -0.5, 1e-3);
  EXPECT_NEAR(Fov(), 30, 1e-3);
  EXPECT_TRUE(PanelShown(4));
  EXPECT_EQ(ShownPanels(), 1);
  EXPECT_EQ(resources->moneyPerSec[2]->incomeText(), MoneyPerSec::IncomeText(gm->CalculateIncome(4), 1));

  Wheel(1);  // any zoom closes the panels
  EXPECT_EQ(ShownPanels(), 0);
}

TEST_F(CameraTest, ALockedRoomOrABusyMenuKeepsTheCameraStill) {
  Press(RoomOnScreen(2), 2);  // the guitar studio is not bought
  host.RunFor(0.6);
  EXPECT_EQ(CameraLocal(), (engine::Vec3{0, 0, 3}));
  EXPECT_EQ(ShownPanels(), 0);

  screens.menuBusy = true;
  Press(RoomOnScreen(1), 2);
  Drag(centre, centre + engine::Vec2{50, 50});
  host.RunFor(0.6);
  EXPECT_EQ(CameraLocal(), (engine::Vec3{0, 0, 3}));
  screens.menuBusy = false;
  screens.levelUpShowing = true;
  Press(RoomOnScreen(1), 2);
  host.RunFor(0.6);
  EXPECT_EQ(ShownPanels(), 0);
}

// The menu covers the window above 17 % (its top bar) and below 58 % (its collapsed upgrade
// panel) of the default window; the studio is framed in the strip between them.
TEST_F(CameraTest, AtTheWidestViewTheBuildingAndItsSignsFitAboveTheUpgradePanel) {
  const float top = 800 * 0.166f, bottom = 800 * 0.58f;
  const WorldData& data = WorldData::Current();
  for (const RoomLayout& room : data.rooms) {
    SCOPED_TRACE(room.name);
    const engine::Vec3 centre = resources->ZoomTargetOf(room.type)->transform().position();
    for (float dx : {-0.5f, 0.5f})
      for (float dy : {-0.5f, 0.5f}) {
        const engine::Vec2 corner = OnScreen(centre + engine::Vec3{dx * room.size.x, dy * room.size.y, 0});
        EXPECT_GT(corner.x, 0);
        EXPECT_LT(corner.x, 450);
        EXPECT_GT(corner.y, top);
        EXPECT_LT(corner.y, bottom);
      }
  }
  // The locked rooms' signs stay in the strip, and the boards (7/8 of their slot's width) of
  // neighbours on one floor do not overlap.
  std::vector<engine::Rect> signs;
  for (int32_t id = 0; id < EnviBox::kRooms; ++id) {
    engine::GameObject* slot = box->unlockStudio[static_cast<size_t>(id)].Get();
    if (!slot || !slot->activeInHierarchy()) continue;
    const engine::Rect r = slot->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_GT(r.y, top) << data.rooms[static_cast<size_t>(id)].name;
    EXPECT_LT(r.y + r.height, bottom) << data.rooms[static_cast<size_t>(id)].name;
    EXPECT_GT(r.width, 0.6f * 240 * 0.625f) << "still readable";
    signs.push_back(r);
  }
  ASSERT_EQ(signs.size(), 8u);
  for (size_t a = 0; a < signs.size(); ++a)
    for (size_t b = a + 1; b < signs.size(); ++b) {
      if (std::fabs(signs[a].y - signs[b].y) > signs[a].height * 0.5f) continue;  // other floors
      const float apart = std::fabs((signs[a].x + signs[a].width / 2) - (signs[b].x + signs[b].width / 2));
      EXPECT_GE(apart, signs[a].width * 7 / 8) << "signs " << a << " and " << b;
    }
}

// Zoomed in on a room, the room is in the same strip, with its sign.
TEST_F(CameraTest, AFocusedRoomSitsAboveTheUpgradePanel) {
  Press(RoomOnScreen(5), 2);
  host.RunFor(0.6);
  const engine::Vec2 drum = RoomOnScreen(5);
  EXPECT_GT(drum.y, 800 * 0.166f);
  EXPECT_LT(drum.y, 800 * 0.58f);
  EXPECT_NEAR(drum.x, 225, 1);
}

class TutorialCameraTest : public WorldFixture {};

TEST_F(TutorialCameraTest, DuringTheTutorialAFocusMovesTheCameraButOpensNoPanel) {
  Launch([](UserData&) {}, /*tutorialDone=*/false);
  EXPECT_FALSE(parts.controller->enabled());
  EXPECT_EQ(CameraLocal(), (engine::Vec3{0, 0, 3}));
  gm->SetUpgradeVocal(1);
  box->UpgradeEnvi(1, true, false);
  resources->ZoomTargetOf(1)->ZoomCamera();
  host.RunFor(0.6);
  EXPECT_NEAR(CameraLocal().x, -10, 1e-3);
  EXPECT_NEAR(CameraLocal().y, -5.7, 1e-3);
  EXPECT_EQ(ShownPanels(), 0);
}

// The tutorial's view of the vocal studio is the one the studio's layout gives the room.
TEST_F(TutorialCameraTest, TheTutorialShowsTheVocalStudioWhereTheLayoutPutsIt) {
  Launch([](UserData&) {}, /*tutorialDone=*/false);
  resources->data.rooms[0].focus = {-9, -4};
  parts.controller->ShowVocalStudio();
  host.RunFor(0.6);
  EXPECT_NEAR(CameraLocal().x, -9, 1e-3);
  EXPECT_NEAR(CameraLocal().y, -4, 1e-3);
  EXPECT_NEAR(Fov(), 30, 1e-3);
}

}  // namespace
