// The window's last place and size in the data folder: read back as written, and anything
// else in the file gives the default place with one warning rather than a window off screen.
#include "engine/platform/WindowPlacement.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/TempStore.h"

namespace engine {
namespace {

class WindowPlacementFile : public testing::Test {
 protected:
  void SetUp() override { dir = testing_support::MakeTempFolder(); }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path file() const { return dir / WindowPlacement::kFileName; }
  std::filesystem::path dir;
};

TEST_F(WindowPlacementFile, ReadsBackWhatWasSaved) {
  EXPECT_FALSE(WindowPlacement::Load(file())) << "no file yet: the default";
  const WindowPlacement left{-1200, 40, 500, 900};
  ASSERT_TRUE(left.Save(file()));
  EXPECT_EQ(WindowPlacement::Load(file()), left);
}

TEST_F(WindowPlacementFile, AnythingElseGivesTheDefaultWithOneWarning) {
  const char* cases[] = {
      "{\"x\": 10, \"y\": 20, \"width\": 400",                     // cut short
      "[10, 20, 400, 700]",                                         // not an object
      "{\"x\": 10, \"y\": 20, \"width\": 40, \"height\": 700}",     // too narrow to be a window
      "{\"x\": 10, \"y\": 20, \"width\": 400, \"height\": 99999}",  // too tall
      "{\"x\": 1e12, \"y\": 20, \"width\": 400, \"height\": 700}",  // not a whole number
      "{\"x\": 10, \"width\": 400, \"height\": 700}",               // no y
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    testing_support::WriteFile(file(), text);
    LogCapture log;
    EXPECT_FALSE(WindowPlacement::Load(file()));
    EXPECT_EQ(log.Count(LogLevel::Warning, "does not hold a window's place"), 1);
  }
}

}  // namespace
}  // namespace engine
