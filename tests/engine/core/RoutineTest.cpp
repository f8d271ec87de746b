// Routines: where in the frame they resume, nesting, stopping, and ending with their host.
#include <gtest/gtest.h>

#include <stdexcept>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/testing/TestHost.h"

using engine::NextFixedStep;
using engine::NextFrame;
using engine::Routine;
using engine::TestHost;
using engine::WaitRealSeconds;
using engine::WaitSeconds;
using engine::WaitUntil;

namespace {

// Counts destroyed coroutine frames: a routine holding one proves its frame was freed.
struct Sentinel {
  // Points at a counter owned by the test, which must outlive the routine. Each routine builds its
  // Sentinel in place, since a copy would be counted a second time.
  int* freed;
  ~Sentinel() { ++*freed; }
};

class Host : public Recorder {
 public:
  using Recorder::Recorder;
  using Recorder::Note;
};

Routine Steps(Host& h, int* freed) {
  Sentinel s{freed};
  h.Note("r1");
  co_await NextFrame{};
  h.Note("r2");
  co_await NextFixedStep{};
  h.Note("r3");
}

Routine Child(Host& h, int* freed) {
  Sentinel s{freed};
  h.Note("child1");
  co_await NextFrame{};
  h.Note("child2");
}

// Each co_await calls Child anew, so the two runs have separate frames and add two to the count,
// with the parent's own making three.
Routine Parent(Host& h, int* freed) {
  Sentinel s{freed};
  h.Note("parent1");
  co_await Child(h, freed);
  h.Note("parent2");
  co_await Child(h, freed);
  h.Note("parent3");
}

// Has no end of its own, so its frame can only be freed by stopping it from outside.
Routine Forever(Host& h, int* freed) {
  Sentinel s{freed};
  for (;;) {
    h.Note("tick");
    co_await NextFrame{};
  }
}

Routine Throws() {
  // Waiting first makes the exception surface when the routine is resumed in a later frame, not
  // inside StartRoutine.
  co_await NextFrame{};
  throw std::runtime_error("bad cable");
}

Routine ThrowsNested(Host& h, int* freed) {
  Sentinel s{freed};
  co_await Throws();
  h.Note("after");
}

struct RoutineTest : ::testing::Test {
  Journal j;
  // Declared before the host and so destroyed after it: a routine that dies with the host can
  // still count itself here.
  int freed = 0;
  TestHost host;
  Host* h = nullptr;
  void SetUp() override {
    h = host.scene().CreateObject("H")->AddComponent<Host>(j, "h");
    // Gets the first-frame hooks such as Awake and Start out of the way before the journal is
    // cleared. It also leaves 0.005 s towards the next fixed step.
    host.Step(1, 0.005);
    j.clear();
  }
};

}  // namespace

TEST_F(RoutineTest, RunsAtOnceToItsFirstWaitThenFollowsTheFrameOrder) {
  auto handle = h->StartRoutine(Steps(*h, &freed));
  EXPECT_EQ(j, (Journal{"h.r1"}));
  // Fixed time now stands at 0.005 + 0.005 = 0.01, below the 0.02 step. The next frame brings it
  // to 0.03, enough for exactly one.
  host.Step(1, 0.005);  // no fixed step this frame
  EXPECT_EQ(j, (Journal{"h.r1", "h.Update", "h.r2", "h.LateUpdate"}));
  j.clear();
  host.Step(1, 0.02);  // the fixed step resumes it right after FixedUpdate
  EXPECT_EQ(j, (Journal{"h.FixedUpdate", "h.r3", "h.Update", "h.LateUpdate"}));
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheirEndBeforeTheCallerGoesOn) {
  h->StartRoutine(Parent(*h, &freed));
  EXPECT_EQ(j, (Journal{"h.parent1", "h.child1"}));  // at once, through the nested call
  // Each child waits for one frame, so two frames are the least this needs and the third is spare.
  host.Step(3, 0.005);
  Journal order;
  for (auto& e : j)
    if (e.find("child") != std::string::npos || e.find("parent") != std::string::npos) order.push_back(e);
  EXPECT_EQ(order, (Journal{"h.parent1", "h.child1", "h.child2", "h.parent2", "h.child1", "h.child2", "h.parent3"}));
  EXPECT_EQ(freed, 3);  // the parent and both children
}

TEST_F(RoutineTest, StartedInUpdateItWaitsForTheNextFrame) {
  struct Starter : Host {
    using Host::Host;
    int* freed = nullptr;
    bool done = false;
    void Update() override {
      // The flag keeps later updates from starting a second routine, which would add another r1.
      if (!done) StartRoutine(Steps(*this, freed));
      done = true;
    }
  };
  auto* s = host.scene().CreateObject("S")->AddComponent<Starter>(j, "s");
  s->freed = &freed;
  host.Step(1, 0.005);  // Start, Update starts it: r1 now, r2 not in this frame's routine pass
  EXPECT_EQ(Only(j, "s.r"), (Journal{"s.r1"}));
  host.Step(1, 0.005);
  EXPECT_EQ(Only(j, "s.r"), (Journal{"s.r1", "s.r2"}));
}

TEST(RoutineEnd, EndsWhenStoppedOrWhenItsHostGoes) {
  struct Case {
    const char* how;
    // Ends the routine in one particular way, given both its host and its handle.
    std::function<void(Host&, engine::RoutineHandle&)> end;
  };
  const Case cases[] = {
      {"handle", [](Host&, engine::RoutineHandle& r) { r.Stop(); }},
      {"stop all", [](Host& host, engine::RoutineHandle&) { host.StopAllRoutines(); }},
      {"component destroyed", [](Host& host, engine::RoutineHandle&) { host.Destroy(); }},
      {"object destroyed", [](Host& host, engine::RoutineHandle&) { host.gameObject().Destroy(); }},
      {"object deactivated", [](Host& host, engine::RoutineHandle&) { host.gameObject().SetActive(false); }},
  };
  for (const Case& k : cases) {
    Journal journal;
    int freedHere = 0;
    TestHost local;
    auto* host2 = local.scene().CreateObject("H")->AddComponent<Host>(journal, "h");
    auto r = host2->StartRoutine(Forever(*host2, &freedHere));
    local.Step(2);
    // One tick comes from the start itself and one from each of the two frames.
    EXPECT_EQ(Only(journal, "h.tick").size(), 3u) << k.how;
    k.end(*host2, r);
    // The handle must still answer after the component or object it was started on has been
    // destroyed.
    EXPECT_FALSE(r.IsRunning()) << k.how;
    EXPECT_EQ(freedHere, 1) << k.how;  // freed at once, not at the end of the run
    if (auto* alive = local.scene().Find("H")) alive->SetActive(true);  // reactivation does not revive it
    local.Step(2);
    EXPECT_EQ(Only(journal, "h.tick").size(), 3u) << k.how;
    EXPECT_EQ(local.engine().routines().activeCount(), 0) << k.how;
  }
}

TEST_F(RoutineTest, GameTimeWaitsHoldAtTimeScaleZeroRealTimeWaitsDoNot) {
  bool game = false, real = false;
  // The flags are parameters, so the coroutine frame keeps its own references to them. A capture
  // would live in the lambda object instead.
  auto wait = [](bool& flag, bool realtime) -> Routine {
    if (realtime)
      co_await WaitRealSeconds{1};
    else
      co_await WaitSeconds{1};
    flag = true;
  };
  host.engine().time().timeScale = 0;
  h->StartRoutine(wait(game, false));
  h->StartRoutine(wait(real, true));
  // The real wait is tested on both sides of its one second, at 0.95 and then 1.05.
  host.RunFor(0.95);
  EXPECT_FALSE(real);
  host.RunFor(0.1);
  EXPECT_TRUE(real);
  host.RunFor(30);
  EXPECT_FALSE(game);
  // None of the 31 s spent at scale zero counts towards the game wait, so it ends only between 0.9
  // and 1.1 s from here.
  host.engine().time().timeScale = 1;
  host.RunFor(0.9);
  EXPECT_FALSE(game);
  host.RunFor(0.2);
  EXPECT_TRUE(game);
}

TEST_F(RoutineTest, WaitUntilChecksOncePerFrame) {
  int checks = 0;
  bool open = false, through = false;
  // The captures live in this lambda object and not in the coroutine frame, so it is a named local
  // that stays alive while the routine runs.
  auto r = [&]() -> Routine {
    co_await WaitUntil{[&] { ++checks; return open; }};
    through = true;
  };
  h->StartRoutine(r());
  host.Step(3);
  // Three frames give three checks, so starting the routine does not test the condition by itself.
  EXPECT_EQ(checks, 3);
  open = true;
  host.Step(1);
  EXPECT_TRUE(through);
}

TEST_F(RoutineTest, AnEscapingExceptionIsLoggedAndEndsTheWholeRoutine) {
  auto r = h->StartRoutine(ThrowsNested(*h, &freed));
  host.Step(2);
  EXPECT_FALSE(r.IsRunning());
  EXPECT_EQ(Only(j, "h.after"), Journal{});
  // The exception passes from the inner routine through the outer one and is still logged once,
  // not once per level.
  EXPECT_EQ(host.log().Count(engine::LogLevel::Error, "bad cable"), 1);
  // Only the outer routine holds a Sentinel, so one is the full count.
  EXPECT_EQ(freed, 1);
}

TEST_F(RoutineTest, AnInactiveHostStartsNothing) {
  h->gameObject().SetActive(false);
  bool ran = false;
  auto r = [&]() -> Routine {
    ran = true;
    co_return;
  };
  auto handle = h->StartRoutine(r());
  // Calling r() only creates the routine. Its body must not run even as far as a first wait.
  EXPECT_FALSE(ran);
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, "Routine not started"), 1);
}
