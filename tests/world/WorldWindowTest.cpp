// The studio in a real window (the suite gives it a virtual display): the whole building at the
// widest view and one room up close, written as pictures and checked to show a scene.
#include <gtest/gtest.h>

#include "StudioWindowFixture.h"
#include "engine/testing/WindowPixels.h"

namespace {

class WorldWindowTest : public StudioWindowFixture {};

TEST_F(WorldWindowTest, TheStudioShowsItsRoomsFromAfarAndUpClose) {
  record.upgradeVocal = 4;
  record.upgradeGuitar = 12;
  record.upgradePiano = 22;
  record.upgradeBass = 8;
  record.upgradeDrum = 25;
  record.upgradeProduction = 15;
  record.upgradeStorage = 3;
  record.upgradeMarketing = 21;
  ASSERT_TRUE(Launch());

  window.Step(2);
  EXPECT_TRUE(engine::NotBlank(window.Screenshot("world-wide"), {.minColours = 41}));
  resources->ZoomTargetOf(5)->ZoomCamera();
  window.Step(44);
  EXPECT_TRUE(engine::NotBlank(window.Screenshot("world-drum-room"), {.minColours = 41}));
}

}  // namespace
