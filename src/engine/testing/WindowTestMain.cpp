// The main of every window test program. It exits with kSkipped, so that CTest reports the
// entry as skipped rather than passed or failed, when the build found no virtual display to run
// it in (STUDIO_WINDOW_TEST_SKIP holds why) and when every test that ran was skipped (no window
// or no OpenGL 3.3 here).
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace {
constexpr int kSkipped = 77;  // the window tests' SKIP_RETURN_CODE
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (const char* why = std::getenv("STUDIO_WINDOW_TEST_SKIP"); why && *why) {
    std::cout << "Skipped: " << why << "\n";
    return kSkipped;
  }
  const int failed = RUN_ALL_TESTS();
  if (failed != 0) return failed;
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  const bool allSkipped = unit.test_to_run_count() > 0 && unit.skipped_test_count() == unit.test_to_run_count();
  return allSkipped ? kSkipped : 0;
}
