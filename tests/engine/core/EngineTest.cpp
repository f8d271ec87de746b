// The engine around the scene: systems in the frame, app pause and quit, scene loads.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/testing/TestHost.h"

using engine::TestHost;

namespace {

// Writes each engine callback into the journal under a "sys." prefix. Sharing that journal with
// the Recorder components lets one comparison check how system calls interleave with component
// hooks.
class RecordingSystem : public engine::EngineSystem {
 public:
  explicit RecordingSystem(Journal& j) : j_(j) {}
  void FixedStep(float) override { j_.push_back("sys.FixedStep"); }
  void DispatchInput() override { j_.push_back("sys.DispatchInput"); }
  void LateFrame() override { j_.push_back("sys.LateFrame"); }
  void Render() override { j_.push_back("sys.Render"); }
  void OnPause(bool paused) override { j_.push_back(paused ? "sys.Pause" : "sys.Resume"); }
  void OnQuit() override { j_.push_back("sys.Quit"); }

 private:
  // Not owned. The tests declare the Journal before the TestHost, so it is destroyed after the
  // host and any late callback still has somewhere to write.
  Journal& j_;
};

class Listener : public Recorder, public engine::ApplicationListener {
 public:
  using Recorder::Recorder;
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Note("Quit"); }
};

// Destroys its own object from inside Update, so the journal shows which hooks still run in that
// frame: OnDisable and OnDestroy follow at once, and LateUpdate never comes.
class Dying : public Recorder {
 public:
  using Recorder::Recorder;
  void Update() override {
    Note("Update");
    gameObject().Destroy();
  }
};

class Throwing : public engine::Component {
 protected:
  void Update() override { throw std::runtime_error("dropped the mic"); }
};

// The coroutine keeps a reference across its suspension, so the recorder must still exist when it
// resumes. The test starts it on that same recorder.
engine::Routine FixedRoutine(Recorder& r) {
  co_await engine::NextFixedStep{};
  r.Note("fixedRoutine");
}

}  // namespace

TEST(FrameOrder, SystemsSitAtTheirPlacesAroundTheHooks) {
  Journal j;
  TestHost host;
  host.engine().AddSystem(std::make_unique<RecordingSystem>(j));
  auto* d = host.scene().CreateObject("D")->AddComponent<Dying>(j, "d");
  d->StartRoutine(FixedRoutine(*d));
  // Drops the Awake and OnEnable entries written while the component was being added.
  j.clear();
  // 0.02 s is exactly one fixed step, so FixedUpdate, the routine and the system's FixedStep each
  // appear once, in that order.
  host.Step(1, 0.02);
  EXPECT_EQ(j, (Journal{"d.Start", "d.FixedUpdate", "d.fixedRoutine", "sys.FixedStep", "sys.DispatchInput",
                        "d.Update", "d.OnDisable", "d.OnDestroy", "sys.LateFrame", "sys.Render"}));
  EXPECT_EQ(host.engine().Get<RecordingSystem>(), host.engine().Get<RecordingSystem>());
  // Without this, the comparison above would also pass if both lookups returned null.
  EXPECT_NE(host.engine().Get<RecordingSystem>(), nullptr);
}

TEST(FrameOrder, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
  Journal j;
  TestHost host;
  host.scene().CreateObject("Bad")->AddComponent<Throwing>();
  host.scene().CreateObject("Good")->AddComponent<Recorder>(j, "good");
  // Two frames, so two Update calls and two logged errors. Good was added after Bad, so its
  // updates show that the pass carries on beyond the throwing component.
  host.Step(2, 0.005);
  EXPECT_EQ(Only(j, "good.Update").size(), 2u);
  EXPECT_EQ(host.log().Count(engine::LogLevel::Error, "Exception in Update of Bad: dropped the mic"), 2);
}

TEST(AppLifecycle, PauseReachesListenersAndSystemsAndSavesPreferences) {
  Journal j;
  TestHost host;
  host.engine().AddSystem(std::make_unique<RecordingSystem>(j));
  host.scene().CreateObject("L")->AddComponent<Listener>(j, "l");
  auto* off = host.scene().CreateObject("Off");
  off->AddComponent<Listener>(j, "off");
  // An inactive object's listener is not told of the pause, which is why no "off.Pause" is
  // expected below.
  off->SetActive(false);
  j.clear();
  // Gives the pause something to save: afterwards the store must be clean and its file present.
  engine::PlayerPrefs::SetInt("level", 3);
  host.engine().Pause(true);
  host.engine().Pause(true);  // no change, no second round
  EXPECT_EQ(j, (Journal{"l.Pause", "sys.Pause"}));
  EXPECT_FALSE(host.engine().prefs().dirty());
  EXPECT_TRUE(std::filesystem::exists(host.dataDir() / "prefs.json"));
  host.engine().Pause(false);
  EXPECT_EQ(j.back(), "sys.Resume");
}

TEST(AppLifecycle, ShutdownRunsQuitHooksThenDestroysEverythingAndSaves) {
  Journal j;
  TestHost host;
  host.engine().AddSystem(std::make_unique<RecordingSystem>(j));
  auto* l = host.scene().CreateObject("L")->AddComponent<Listener>(j, "l");
  // Persistence covers scene loads only; shutdown must destroy this object as well.
  l->gameObject().DontDestroyOnLoad();
  host.Step(1, 0.005);
  j.clear();
  engine::PlayerPrefs::SetString("name", "Mira");
  host.engine().Shutdown();
  // Both quit hooks come before the first OnDisable, so listeners and systems can still reach live
  // objects while quitting.
  EXPECT_EQ(j, (Journal{"l.Quit", "sys.Quit", "l.OnDisable", "l.OnDestroy"}));
  EXPECT_TRUE(host.scene().Roots().empty());
  host.Step(3);  // a shut-down engine no longer runs frames
  EXPECT_EQ(j.size(), 4u);
  EXPECT_EQ(host.engine().time().frameCount, 1);

  host.Restart();  // the saved store is read back by the next run
  EXPECT_EQ(engine::PlayerPrefs::GetString("name"), "Mira");
}

TEST(AppLifecycle, ShutdownAskedForInAHookWaitsForTheFrameToEnd) {
  struct Quitter : Recorder {
    using Recorder::Recorder;
    void Update() override {
      Note("Update");
      engine().Shutdown();
    }
  };
  Journal j;
  TestHost host;
  host.scene().CreateObject("Q")->AddComponent<Quitter>(j, "q");
  host.Step(1, 0.005);
  // LateUpdate after Update shows that the frame was completed before teardown. Quitter is no
  // ApplicationListener, so no Quit entry appears.
  EXPECT_EQ(j, (Journal{"q.Awake", "q.OnEnable", "q.Start", "q.Update", "q.LateUpdate", "q.OnDisable", "q.OnDestroy"}));
  EXPECT_TRUE(host.engine().quitRequested());
}

TEST(SceneLoad, AtTheEndOfTheFrameKeepingPersistentObjects) {
  struct Loader : Recorder {
    using Recorder::Recorder;
    void Update() override {
      Note("Update");
      if (engine().activeSceneIndex() == 0) engine().LoadScene(1);
    }
  };
  Journal j;
  TestHost host;
  // The builder runs when the scene is loaded, not here, so the captured journal must outlive the
  // registration.
  host.engine().RegisterScene(0, [&](engine::Engine& e) { e.scene().CreateObject("Bootstrap")->AddComponent<Loader>(j, "boot"); });
  host.engine().RegisterScene(1, [&](engine::Engine& e) { e.scene().CreateObject("Main")->AddComponent<Recorder>(j, "main"); });
  host.engine().LoadScene(0);  // outside a frame: at once
  ASSERT_NE(host.scene().Find("Bootstrap"), nullptr);
  auto* keep = host.scene().CreateObject("Services");
  keep->DontDestroyOnLoad();
  j.clear();
  host.Step(1, 0.005);
  // The load requested in Update waits until LateUpdate has run. The old scene is then torn down
  // before the new one is built, and "main" gets no Start yet because that belongs to its first
  // frame.
  EXPECT_EQ(j, (Journal{"boot.Start", "boot.Update", "boot.LateUpdate", "boot.OnDisable", "boot.OnDestroy",
                        "main.Awake", "main.OnEnable"}));
  EXPECT_EQ(host.engine().activeSceneIndex(), 1);
  EXPECT_EQ(host.scene().Find("Bootstrap"), nullptr);
  // Comparing pointers proves the same object survived, not a new one with the same name.
  EXPECT_EQ(host.scene().Find("Services"), keep);
  // An unregistered index logs one error and leaves scene 1 active.
  host.engine().LoadScene(7);
  EXPECT_EQ(host.log().Count(engine::LogLevel::Error, "Scene 7 is not registered"), 1);
  EXPECT_EQ(host.engine().activeSceneIndex(), 1);
}
