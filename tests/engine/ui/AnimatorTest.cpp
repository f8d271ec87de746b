/*
 * Plays clips on a small panel with a child badge and checks poses, events and state changes as
 * simulated time advances. Clips are built in code and handed to the Animator, Play() starts one
 * by name, and host.RunFor() steps the frames. Callbacks append to one shared list, so its
 * contents show which events fired and in what order.
 */
#include "UiFixture.h"

#include "engine/core/Log.h"
#include "engine/ui/Animator.h"

namespace engine::ui {
namespace {

class AnimatorTest : public UiFixture {
 protected:
  // The base SetUp runs first, because the panel is created under the root it prepares.
  void SetUp() override {
    UiFixture::SetUp();
    panel = CreateImage(root(), "Panel", Color::White(), {0, 0}, {300, 300});
    CreateImage(panel->gameObject(), "Badge", Color::White(), {0, 0}, {50, 50});
    animator = panel->gameObject().AddComponent<Animator>();
  }
  // The last key, at 0.5 s, sets the clip's length; the scale and colour tracks end sooner and
  // hold their last value. An empty path means the animated object itself, and "Badge" its child.
  AnimationClip Open() {
    AnimationClip clip("Open");
    clip.Position("").Key(0, Vec2{0, -200}).Key(0.5f, Vec2{0, 0}, Ease::OutQuad);
    clip.Scale("Badge").Key(0, 0.0f).Key(0.2f, 1.0f);
    clip.Colour("Badge").Key(0, Color::Hex(0x000000)).Key(0.4f, Color::Hex(0xFFFFFF));
    clip.Event(0, [this] { fired.push_back("start"); });
    clip.Event(0.25f, [this] { fired.push_back("middle"); });
    clip.OnEnd([this] { fired.push_back("end"); });
    return clip;
  }
  Image* panel = nullptr;
  Animator* animator = nullptr;
  std::vector<std::string> fired;
};

TEST_F(AnimatorTest, EventsFireOncePerPlayWhateverTheFrameLengths) {
  // The steps range from many frames per clip to a single one of 2 s that jumps over the whole
  // clip, which must still fire all three events in order.
  for (double dt : {1.0 / 60, 0.1, 0.3, 2.0}) {
    fired.clear();
    animator->AddState(Open());
    animator->Play("Open");
    host.RunFor(3, dt);
    EXPECT_EQ(fired, (std::vector<std::string>{"start", "middle", "end"})) << "dt " << dt;
    EXPECT_FALSE(animator->isPlaying());
  }
}

TEST_F(AnimatorTest, ClipsMovePositionScaleAndColourOfTheObjectAndItsChildren) {
  animator->AddState(Open());
  animator->Play("Open");
  // The first pose applies at once, before any frame.
  EXPECT_EQ(panel->rectTransform().anchoredPosition, (Vec2{0, -200}));
  host.RunFor(0.1, 0.1);
  Vec3 badgeScale = host.scene().Find("Canvas/Panel/Badge")->transform().localScale();
  EXPECT_NEAR(badgeScale.x, 0.5f, 1e-4f);
  float y = panel->rectTransform().anchoredPosition.y;
  // After 0.1 s of a 0.5 s track the progress is 0.2. OutQuad turns that into 0.36, so the panel
  // stands at -200 * 0.64 = -128.
  EXPECT_NEAR(y, -200 * (1 - Evaluate(Ease::OutQuad, 0.2f)), 0.01f);
  host.RunFor(1, 0.1);
  EXPECT_EQ(panel->rectTransform().anchoredPosition, (Vec2{0, 0}));
  EXPECT_EQ(host.scene().Find("Canvas/Panel/Badge")->GetComponent<Image>()->color, Color::White());
}

// A turn keyed past a full circle goes on round (the pose is built from the keyed angles, not
// eased between orientations), and speed 0 holds it where it is.
TEST_F(AnimatorTest, ARotationTrackTurnsTheChildPastAFullCircleAndSpeedZeroHoldsIt) {
  AnimationClip turn("Turn");
  turn.Rotation("Badge").Key(0, Vec3{0, 0, 0}).Key(2, Vec3{0, 0, 720});
  animator->AddState(std::move(turn));
  animator->Play("Turn");
  Transform& badge = host.scene().Find("Canvas/Panel/Badge")->transform();
  struct Case { double seconds; float z; };
  // The seconds add up: at 360 degrees per second, 0.25 s gives 90, 0.75 s gives 270, and 1.25 s
  // gives 450, which reads as 90.
  for (Case c : {Case{0.25, 90}, Case{0.5, 270}, Case{0.5, 90}}) {
    host.RunFor(c.seconds, 0.05);
    EXPECT_NEAR(badge.localEulerAngles().z, c.z, 0.05f) << "after " << animator->time() << " s";
  }
  animator->speed = 0;
  host.RunFor(1, 0.05);
  EXPECT_NEAR(badge.localEulerAngles().z, 90, 0.05f);
  EXPECT_NEAR(animator->time(), 1.25f, 1e-3f);
}

TEST_F(AnimatorTest, EnablingReplaysTheDefaultStateAndDisablingHolds) {
  animator->AddState(Open());
  AnimationClip idle("Idle");
  idle.Alpha("").Key(0, 0.5f);
  animator->AddState(std::move(idle));
  host.RunFor(1);
  fired.clear();

  animator->Play("Idle");
  host.Step();
  EXPECT_FLOAT_EQ(panel->color.a, 0.5f);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  // The default is the state added first, so enabling returns to it even though Idle was playing
  // before.
  EXPECT_EQ(animator->currentState(), "Open");
  host.RunFor(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "middle", "end"}));

  // Hiding and showing the object does the same.
  fired.clear();
  panel->gameObject().SetActive(false);
  panel->gameObject().SetActive(true);
  host.RunFor(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"start", "middle", "end"}));
}

TEST_F(AnimatorTest, LoopingClipsFireTheirEventsEachCycleAndNeverEnd) {
  AnimationClip pulse("Pulse", true);
  pulse.Scale("").Key(0, 1.0f).Key(0.5f, 1.2f).Key(1.0f, 1.0f);
  pulse.Event(0.5f, [this] { fired.push_back("peak"); });
  pulse.OnEnd([this] { fired.push_back("end"); });
  animator->AddState(std::move(pulse));
  animator->Play("Pulse");
  // The cycle lasts 1 s, so peaks come at 0.5, 1.5 and 2.5 s; the next, at 3.5 s, lies beyond the
  // run.
  host.RunFor(3.2, 0.05);
  EXPECT_EQ(fired, (std::vector<std::string>{"peak", "peak", "peak"}));
  EXPECT_TRUE(animator->isPlaying());
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheFirst) {
  AnimationClip close("Close");
  close.Alpha("").Key(0, 1.0f).Key(0.3f, 0.0f);
  // Play() is called from inside the ending clip's own callback, so the Animator must cope with
  // its state changing during an update. Idle has one key at time 0 and therefore ends almost at
  // once.
  close.OnEnd([this] { fired.push_back("closed"); animator->Play("Idle"); });
  AnimationClip idle("Idle");
  idle.Alpha("").Key(0, 1.0f);
  idle.OnEnd([this] { fired.push_back("idle"); });
  animator->AddState(std::move(close));
  animator->AddState(std::move(idle));
  animator->Play("Close");
  host.RunFor(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"closed", "idle"}));
  EXPECT_EQ(animator->currentState(), "Idle");

  LogCapture log;
  // An unknown name only logs a warning and leaves the current state in place.
  animator->Play("Missing");
  EXPECT_EQ(log.Count(LogLevel::Warning, "no state 'Missing'"), 1);
  EXPECT_EQ(animator->currentState(), "Idle");
}

}  // namespace
}  // namespace engine::ui
