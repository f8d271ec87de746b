// The studio in a real window (the suite gives it a virtual display): the whole building at the
// widest view and one room up close, written as pictures and checked to show a scene.
#include <gtest/gtest.h>

#include <vector>

#include "StudioWindowFixture.h"
#include "engine/core/GameObject.h"
#include "engine/testing/WindowPixels.h"
#include "engine/ui/RectTransform.h"
#include "world/EnviBox.h"

namespace {

// Whether the label's ink (its dark brown) shows anywhere in `box` of the picture.
bool InkIn(const engine::Image& shot, const engine::Rect& box) {
  for (float y = box.y; y < box.y + box.height; y += 1)
    for (float x = box.x; x < box.x + box.width; x += 1)
      if (engine::ColourNear(engine::PixelAt(shot, {x, y}), engine::Color::Hex(0x6B4A12), 40 / 255.0f)) return true;
  return false;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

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

// With every room open, every income label at once at the widest view: each shows, none runs
// into another.
TEST_F(WorldWindowTest, AtTheWidestViewEveryRoomsIncomeLabelShowsApart) {
  for (int32_t* level : {&record.upgradeVocal, &record.upgradeGuitar, &record.upgradePiano, &record.upgradeBass,
                         &record.upgradeDrum, &record.upgradeStorage, &record.upgradeProduction,
                         &record.upgradeMarketing, &record.upgradeHRD, &record.upgradeManagement})
    *level = 30;
  ASSERT_TRUE(Launch());
  window.Step(2);
  EnviBox* box = resources->envi.Get();
  ASSERT_NE(box, nullptr);
  box->CallVFX();
  window.Step(1);
  const std::optional<engine::Image> shot = window.Capture();
  ASSERT_TRUE(shot);
  std::vector<engine::Rect> labels;
  for (auto& label : box->moneyVFX) {
    ASSERT_TRUE(label.Get() && label->activeInHierarchy());
    const engine::Rect r = label->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_TRUE(InkIn(*shot, r)) << "label " << labels.size();
    labels.push_back(r);
  }
  for (size_t a = 0; a < labels.size(); ++a)
    for (size_t b = a + 1; b < labels.size(); ++b) EXPECT_FALSE(Overlap(labels[a], labels[b])) << "labels " << a << " and " << b;
  window.Screenshot("world-wide-income");
}

}  // namespace
