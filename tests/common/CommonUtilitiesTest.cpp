// The managers' singleton accessor and the delayed-action host.
#include <gtest/gtest.h>

#include "common/Chronos.h"
#include "common/SceneSingleton.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

using engine::TestHost;

namespace {

// Counts its awakenings and asks for itself during Awake. The accessor must hand back the object
// being made, since making another there would recurse or leave two managers.
class Manager : public SceneSingleton<Manager> {
 public:
  int awakes = 0;
  Manager* seenInAwake = nullptr;

 protected:
  void Awake() override {
    ++awakes;
    seenInAwake = Instance();  // re-entry while being made
  }
};

class Plain : public SceneSingleton<Plain> {};

// Asks for another manager while being torn down, as managers do in their OnDestroy.
class Greedy : public SceneSingleton<Greedy> {
 public:
  // Starts as a marker that is neither null nor a real object and is never dereferenced. A null
  // found later therefore proves that OnDestroy ran and was refused a manager.
  static inline Manager* got = reinterpret_cast<Manager*>(1);

 protected:
  void OnDestroy() override {
    // The base teardown runs first, so the request below is made after the singleton's own
    // cleanup.
    SceneSingleton<Greedy>::OnDestroy();
    got = Manager::Instance();
  }
};

}  // namespace

TEST(SceneSingleton, MakesOneNamedPersistentInstanceOnFirstUse) {
  TestHost host;
  Manager* m = Manager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(Manager::Instance(), m);
  EXPECT_EQ(m->gameObject().name(), "(singleton) Manager");
  EXPECT_TRUE(m->gameObject().dontDestroyOnLoad());
  EXPECT_EQ(m->awakes, 1);
  EXPECT_EQ(m->seenInAwake, m);
  // Equal pointers would not reveal a stray second object, so the scene is searched as well.
  EXPECT_EQ(host.scene().FindObjectsOfType<Manager>().size(), 1u);
}

// Each half has its own host, so the instance adopted in the first cannot carry over. One placed
// manager is returned as it is; of two, the first created is returned and made persistent.
TEST(SceneSingleton, AdoptsTheOneInTheSceneMarkingItOnlyWhenThereAreSeveral) {
  {
    TestHost host;
    auto* placed = host.scene().CreateObject("GameManager")->AddComponent<Plain>();
    EXPECT_EQ(Plain::Instance(), placed);
    EXPECT_FALSE(placed->gameObject().dontDestroyOnLoad());
  }
  {
    TestHost host;
    auto* first = host.scene().CreateObject("A")->AddComponent<Plain>();
    host.scene().CreateObject("B")->AddComponent<Plain>();
    EXPECT_EQ(Plain::Instance(), first);
    EXPECT_TRUE(first->gameObject().dontDestroyOnLoad());
  }
}

TEST(SceneSingleton, GivesNothingOnceShutdownBegins) {
  TestHost host;
  ASSERT_NE(Greedy::Instance(), nullptr);
  ASSERT_NE(Manager::Instance(), nullptr);
  host.engine().Shutdown();
  EXPECT_EQ(Greedy::got, nullptr);  // nothing was made during teardown
  // The accessor keeps refusing after shutdown has finished, not just during the teardown.
  EXPECT_EQ(Manager::Instance(), nullptr);
  EXPECT_EQ(Greedy::Instance(), nullptr);
  EXPECT_TRUE(host.scene().Roots().empty());
  host.Restart();  // a new engine starts afresh
  EXPECT_NE(Manager::Instance(), nullptr);
}

// The manager placed by the scene is adopted without being made persistent, so the second load
// destroys it and the accessor has to find its successor instead of keeping the old pointer.
TEST(SceneSingleton, ASceneLoadHandsOverToTheNextScenesManager) {
  TestHost host;
  host.engine().RegisterScene(5, [](engine::Engine& e) { e.scene().CreateObject("GameManager")->AddComponent<Greedy>(); });
  host.engine().LoadScene(5);
  Greedy* first = Greedy::Instance();
  ASSERT_NE(first, nullptr);
  // The marker is static and shared with other tests, so it is set again just before the load
  // under test.
  Greedy::got = reinterpret_cast<Manager*>(1);
  host.engine().LoadScene(5);
  EXPECT_EQ(Greedy::got, nullptr) << "nothing is made while the old scene goes";
  Greedy* second = Greedy::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(&second->gameObject(), host.scene().Find("GameManager"));
  EXPECT_EQ(host.scene().FindObjectsOfType<Greedy>().size(), 1u);
}

TEST(Chronos, GameTimeWaitsHoldAtTimeScaleZeroRealTimeWaitsDoNot) {
  TestHost host;
  std::vector<std::string> fired;
  // Time is stopped before either wait is registered. At 0.9 s neither has fired, at 1.1 s only
  // the real-time one has, and 20 s more change nothing. The game wait then needs its full second
  // once the scale is back at 1.
  host.engine().time().timeScale = 0;
  Chronos::WaitOnSecond([&] { fired.push_back("game"); }, 1);
  Chronos::WaitOnRealtimeSecond([&] { fired.push_back("real"); }, 1);
  host.RunFor(0.9);
  EXPECT_TRUE(fired.empty());
  host.RunFor(0.2);
  EXPECT_EQ(fired, (std::vector<std::string>{"real"}));
  host.RunFor(20);
  EXPECT_EQ(fired.size(), 1u);
  host.engine().time().timeScale = 1;
  host.RunFor(1.1);
  EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));

  auto* hostObject = host.scene().Find("[UTILITY]Chronos");
  ASSERT_NE(hostObject, nullptr);
  EXPECT_TRUE(hostObject->hidden);
  EXPECT_TRUE(Chronos::chronosInit);
  // Two waits were registered, yet each line appears once, so the host was set up a single time.
  for (const char* line : {"Chronos usage detected!!", "Chronos Init...", "Chronos Init Done!"})
    EXPECT_EQ(host.log().Count(line), 1) << line;
}

TEST(Chronos, ActionsRunInTheOrderTheirDelaysEndAndASecondHostRemovesItself) {
  TestHost host;
  std::vector<int> order;
  // The actions are registered with delays of 0.5, 0.2 and 0.8 s and push 2, 1 and 3, so the
  // expected 1, 2, 3 follows the delays and not the order of the calls.
  Chronos::WaitOnSecond([&] { order.push_back(2); }, 0.5f);
  Chronos::WaitOnSecond([&] { order.push_back(1); }, 0.2f);
  Chronos::WaitOnRealtimeSecond([&] { order.push_back(3); }, 0.8f);
  auto* extra = host.scene().CreateObject("Extra")->AddComponent<Chronos>();
  // The surplus host is gone as soon as it is added, before any frame has run, and the waits
  // already registered are not lost with it.
  EXPECT_FALSE(extra->IsAlive());
  host.RunFor(1);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(host.scene().FindObjectsOfType<Chronos>().size(), 1u);
}
