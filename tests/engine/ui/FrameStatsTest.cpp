// Frame statistics: a second of frames becomes one row with the right rate and percentiles,
// the file gets a header and a row per second of game time, and F3 shows and hides the overlay
// without it ever taking a touch or showing in tree listings.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/FrameStatsSystem.h"
#include "engine/ui/FrameStatsWindow.h"

namespace engine::ui {
namespace {

// Feeds sixty frames of 1/60 s. The second argument fills the second and the third sets the rate:
// 60 frames in 60/120 s give 120 per second. The row takes its frame number, 160, from the last
// call.
TEST(FrameStatsWindow, ASecondOfFramesMakesOneRow) {
  FrameStatsWindow window;
  std::optional<FrameStatsRow> row;
  for (int i = 1; i <= 60; ++i) {
    FrameCost cost;
    cost.logicMs = i == 60 ? 10.0 : 0.5 + 0.01 * i;  // one slow frame
    cost.layoutMs = 0.25;
    cost.drawCalls = i;
    // Looks at the result of the previous Add, so frames 1 to 59 must each return nothing. The row
    // is due exactly at frame 60, whatever rounding the sum of the steps carries.
    ASSERT_FALSE(row) << "a row before the second was full, at frame " << i;
    row = window.Add(cost, 1.0 / 60, 1.0 / 120, 100 + i);
  }
  ASSERT_TRUE(row);
  EXPECT_EQ(row->frames, 160);
  EXPECT_NEAR(row->fps, 120, 1e-6);
  // The 59 normal costs run from 0.51 to 1.09 and the slow one sorts last, so the middle lies
  // between 0.80 and 0.81. The tolerance accepts either neighbour.
  EXPECT_NEAR(row->logicP50, 0.5 + 0.01 * 30.5, 0.006);
  EXPECT_DOUBLE_EQ(row->logicP99, 10.0);
  EXPECT_DOUBLE_EQ(row->layoutMs, 0.25);
  EXPECT_EQ(row->drawCalls, 60) << "the last frame's count";
  EXPECT_FALSE(window.Add({}, 1.0 / 60, 1.0 / 60, 161)) << "the next second starts empty";
  // Equal comma counts mean that the header and the row have the same number of columns.
  const std::string csv = row->Csv(), header = FrameStatsRow::CsvHeader();
  EXPECT_EQ(std::count(csv.begin(), csv.end(), ','), std::count(header.begin(), header.end(), ','));
}

using FrameStatsSystemTest = UiFixture;

TEST_F(FrameStatsSystemTest, WritesARowPerSecondAndF3TogglesAnOverlayThatStaysOutOfTheWay) {
  const std::filesystem::path csv = host.engine().dataDir() / "stats.csv";
  auto* stats = engine().AddSystem(std::make_unique<FrameStatsSystem>(engine(), csv));
  // 44 units high and centred 22 below the top edge, the image fills the strip where the raycast
  // below is aimed.
  Image* button = CreateImage(root(), "Behind", Color::White(), {0, 640 - 22}, {720, 44});
  button->raycastTarget = true;
  host.Step(3 * 60 + 2);
  EXPECT_FALSE(stats->overlayShown());
  EXPECT_EQ(host.scene().Find("FrameStats"), nullptr) << "nothing is made until it is shown";

  ui->input().FunctionKey(FrameStatsSystem::kToggleKey);
  host.Step(70);
  ASSERT_TRUE(stats->overlayShown());
  GameObject* overlay = host.scene().Find("FrameStats");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(overlay->hidden);
  EXPECT_EQ(ui->Raycast(Screen({360, 1280 - 22})), &button->gameObject()) << "the overlay takes no touches";
  auto* label = overlay->GetComponentInChildren<Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->text.find("fps"), std::string::npos) << label->text;
  ui->input().FunctionKey(FrameStatsSystem::kToggleKey);
  host.Step();
  // When overlayShown() is false the && stops there, so the overlay pointer is not read after the
  // toggle.
  EXPECT_FALSE(stats->overlayShown() && overlay->activeInHierarchy());

  std::ifstream in(csv);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // 182 + 70 + 1 frames hold four full seconds, which gives four rows and the header. The file is
  // read while the system still exists, so rows must reach it as they are made.
  ASSERT_GE(lines.size(), 5u);
  EXPECT_EQ(lines[0], FrameStatsRow::CsvHeader());
  EXPECT_EQ(lines[1].substr(0, lines[1].find(',')), "60");
}

}  // namespace
}  // namespace engine::ui
