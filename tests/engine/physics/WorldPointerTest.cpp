// The pointer on world objects: press on what is under it, drag and release on what was
// pressed, enter and exit as what is under it changes.
#include "PhysicsFixture.h"
#include "engine/physics/WorldPointer.h"

namespace engine {
namespace {

class Pointer : public PhysicsTest {
 protected:
  Pointer() : pointer(world) {
    Listen(Box("a", {0, 0, 0}));
    Listen(Box("b", {3, 0, 0}));
  }
  // A camera looking down from above x; the pointer's position on the world is `x`.
  void Frame(float x, PointerState state, bool ui = false) { pointer.Process(Ray{{x, 10, 0}, {0, -1, 0}}, state, ui); }

  static constexpr PointerState kPress{true, true, false};
  static constexpr PointerState kHeld{false, true, false};
  static constexpr PointerState kRelease{false, false, true};
  static constexpr PointerState kIdle{};

  WorldPointer pointer;
  using Lines = std::vector<std::string>;
};

TEST_F(Pointer, PressDragReleaseGoToThePressedObjectWhileHoverFollowsThePointer) {
  Frame(-5, kIdle);
  Frame(0, kIdle);
  EXPECT_EQ(Taken(), (Lines{"a:enter"}));
  Frame(0, kPress);
  EXPECT_EQ(Taken(), (Lines{"a:down"}));
  Frame(0, kHeld);
  Frame(3, kHeld);  // dragged over b: a keeps the drag, hover moves
  EXPECT_EQ(Taken(), (Lines{"a:drag", "a:drag", "a:exit", "b:enter"}));
  Frame(3, kRelease);  // released over b: a hears the release, but it was no click on a
  EXPECT_EQ(Taken(), (Lines{"a:up"}));
  Frame(3, kPress);
  Frame(3, kRelease);
  EXPECT_EQ(Taken(), (Lines{"b:down", "b:click", "b:up"}));
  Frame(-5, kIdle);
  EXPECT_EQ(Taken(), (Lines{"b:exit"}));
}

TEST_F(Pointer, NothingStartsOnEmptySpaceOrUnderTheUiButAHeldPressFinishes) {
  Frame(-5, kPress);
  Frame(0, kHeld);  // slid onto a while held from nowhere: hover only
  Frame(0, kRelease);
  EXPECT_EQ(Taken(), (Lines{"a:enter"}));

  Frame(0, kPress, /*ui=*/true);  // the UI took the press over a
  EXPECT_EQ(Taken(), (Lines{"a:exit"}));
  Frame(0, kRelease, true);
  EXPECT_TRUE(Taken().empty());

  Frame(0, kPress);
  Frame(0, kHeld, true);  // a panel slides under the held pointer
  Frame(0, kRelease, true);
  // Within a frame the press comes before the hover change, as on the platform.
  EXPECT_EQ(Taken(), (Lines{"a:down", "a:enter", "a:drag", "a:exit", "a:up"}));
}

TEST_F(Pointer, LostReleaseIsMadeUpAndDestroyedTargetsAreDropped) {
  Frame(0, kPress);
  Frame(0, kIdle);  // the release never came: the button is simply no longer held
  EXPECT_EQ(Taken(), (Lines{"a:down", "a:enter", "a:click", "a:up"}));

  Frame(0, kPress);
  Taken();
  host.scene().Find("a")->Destroy();
  Steps(1);
  Frame(0, kHeld);
  Frame(0, kRelease);
  EXPECT_TRUE(Taken().empty());
  EXPECT_EQ(pointer.pressed(), nullptr);
  EXPECT_EQ(pointer.hovered(), nullptr);
}

TEST_F(Pointer, TriggerPiecesCanBePickedUpAndTheNearestObjectWins) {
  BoxCollider* lid = Box("lid", {0, 2, 0});
  lid->SetIsTrigger(true);
  Listen(lid);
  Frame(0, kPress);
  EXPECT_EQ(Taken(), (Lines{"lid:down", "lid:enter"}));
  ASSERT_TRUE(pointer.hit());
  EXPECT_NEAR(pointer.hit()->point.y, 2.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
