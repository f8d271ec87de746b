#pragma once
// The studio world in a real window, launched from a saved record and loaded the way the
// loading sequence loads it: the fixture of the window tests of the world and of the screens
// over it. Tests skip when no window with OpenGL 3.3 can be opened.
#include <gtest/gtest.h>

#include <functional>

#include "economy/GameManager.h"
#include "economy/UserData.h"
#include "engine/testing/WindowHarness.h"
#include "world/ResourceManager.h"

class StudioWindowFixture : public ::testing::Test {
 protected:
  StudioWindowFixture();
  void SetUp() override;

  // An engine with the UI, physics and the renderer on the window; `record` saved as an earlier
  // session left it; the game manager and the world installed, `wire` run (hooks), then both
  // preloaded. A failure when the preload does not finish within two seconds.
  ::testing::AssertionResult Launch(const std::function<void()>& wire = {});

  engine::WindowHarness window;
  UserData record;  // a returning player's (the tutorial done) until a test changes it
  GameManager* gm = nullptr;
  ResourceManager* resources = nullptr;
};
