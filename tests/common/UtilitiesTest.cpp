/*
 * Checks small helpers for stored preferences, logging and vibration. The preference tests write
 * through one helper and read through another or through PlayerPrefs itself, so they also pin down
 * the stored form that the helpers share. Saving and reopening the store in between shows that
 * values come from disk and not from memory. The logging and vibration tests flip static switches
 * that belong to the whole process, and turn them on again before they end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/TempStore.h"
#include "common/MDL.h"
#include "common/PlayerPrefsExt.h"
#include "common/Vibration.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::PlayerPrefs;

class Flags : public testing_support::TempStore {};

TEST_F(Flags, BoolsAreOneOrZeroAndSurviveAFlush) {
  MDL::SetBool("on", true);
  PlayerPrefsExt::SetBool("off", false);
  PlayerPrefs::SetInt("two", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen();
  EXPECT_EQ(PlayerPrefs::GetInt("on", -1), 1);
  EXPECT_EQ(PlayerPrefs::GetInt("off", -1), 0);
  // The unary plus turns each lambda into a plain function pointer. Both then have the same type,
  // which the braced list needs, and each helper reads what either of them wrote.
  for (auto getBool : {+[](const std::string& k) { return MDL::GetBool(k); },
                       +[](const std::string& k) { return PlayerPrefsExt::GetBool(k); }}) {
    EXPECT_TRUE(getBool("on"));
    EXPECT_FALSE(getBool("off"));
    EXPECT_FALSE(getBool("two"));  // only exactly 1 is true
    EXPECT_FALSE(getBool("missing"));
  }
  for (auto getBool : {+[](const std::string& k, bool d) { return MDL::GetBool(k, d); },
                       +[](const std::string& k, bool d) { return PlayerPrefsExt::GetBool(k, d); }}) {
    EXPECT_TRUE(getBool("missing", true));
    EXPECT_FALSE(getBool("missing", false));
    EXPECT_FALSE(getBool("off", true));  // a stored value wins over the default
    EXPECT_TRUE(getBool("on", false));
  }
}

TEST_F(Flags, DoublesRoundTripAsShortestText) {
  // The values include a fraction with no exact binary form, the smallest positive double and the
  // largest one. They are compared exactly, so losing a single digit in the text would fail.
  const double values[] = {0.0, 0.1, -2.5, 1.0 / 3.0, 1e300, 5e-324, std::numeric_limits<double>::max(), 123456789.0};
  auto key = [](size_t i) { return std::to_string(i) + "d"; };
  for (size_t i = 0; i < std::size(values); ++i) PlayerPrefsExt::SetDouble(key(i), values[i]);
  ASSERT_TRUE(PlayerPrefs::Save());
  Reopen();
  for (size_t i = 0; i < std::size(values); ++i) EXPECT_EQ(PlayerPrefsExt::GetDouble(key(i)), values[i]);
  PlayerPrefsExt::SetDouble("tenth", 0.1);
  EXPECT_EQ(PlayerPrefs::GetString("tenth"), "0.1");
  EXPECT_EQ(PlayerPrefsExt::GetDouble("missing", 2.75), 2.75);
  EXPECT_EQ(PlayerPrefsExt::GetDouble("missing"), 0.0);
  PlayerPrefs::SetString("empty", "");
  EXPECT_EQ(PlayerPrefsExt::GetDouble("empty", 9), 0.0);

  LogCapture log;
  PlayerPrefs::SetString("bad", "12 apples");
  // The text starts with a number, but a partial match does not count: the default of 4 comes back
  // and the bad text is logged once.
  EXPECT_EQ(PlayerPrefsExt::GetDouble("bad", 4), 4.0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "12 apples"), 1);
}

TEST(MDLLog, InformationOnlyInDebugBuildsErrorsAlways) {
  LogCapture log;
  // Each line is logged once per mode. Information and warnings get through only in the debug
  // round, giving 1 each, while errors get through in both, giving 2.
  for (bool debug : {true, false}) {
    MDL::isDebugBuild = debug;
    MDL::Log("info line");
    MDL::LogWarning("warning line");
    MDL::LogError("error line");
  }
  MDL::isDebugBuild = true;
  EXPECT_EQ(log.Count(LogLevel::Info, "info line"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "warning line"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "error line"), 2);
}

TEST(VibrationSwitch, OffMeansNoPulseOnRestoresThem) {
  Vibration::ClearRequests();
  LogCapture log;
  Vibration::Vibrate(25);
  Vibration::vibrationEnabled = false;
  Vibration::Vibrate(25);
  Vibration::Vibrate(40);
  Vibration::vibrationEnabled = true;
  Vibration::Vibrate(25);
  // Five lines above ask for pulses or flip the switch; only the first and last 25 remain. The 25
  // and 40 asked for while it was off are dropped, not held back until it is on again.
  EXPECT_EQ(Vibration::Requests(), (std::vector<int>{25, 25}));
  EXPECT_EQ(log.Count(LogLevel::Info, "Vibration: 25 ms"), 2);
  Vibration::ClearRequests();
}

}  // namespace
