// Loading by path: the callback comes exactly once, later than the call, also when nothing is
// there; and the studio preload lays the rooms out in the order the menu's zoom table expects.
#include <string>

#include "WorldFixture.h"
#include "common/Const.h"
#include "world/PreLoader.h"

namespace {

// The first two tests never call Launch, so they run the loader against a bare scene with one
// registered template; the last two launch the whole studio.
class PreLoaderTest : public WorldFixture {
 protected:
  PreLoaderTest() {
    // The box gets a non-zero local position so that a test can tell whether loading under a
    // parent preserved it.
    host.engine().templates().Register("Prefabs/Test/Box", [](engine::Scene& scene, engine::Transform* parent) {
      engine::GameObject* o = scene.CreateObject("Box", parent);
      o->transform().SetLocalPosition({1, 2, 3});
      return o;
    });
    // Routines are started on a component, so the tests need one that lives as long as the scene;
    // Probe adds nothing of its own.
    holder = host.scene().CreateObject("Holder")->AddComponent<Probe>();
  }
  struct Probe : engine::Component {};
  Probe* holder = nullptr;
};

TEST_F(PreLoaderTest, AMissingPathWarnsOnceAndStillCallsBackOnceWithNothing) {
  struct Case {
    const char* what;
    std::function<engine::Routine(PreLoader::Callback)> load;
  };
  const std::string path = "Prefabs/Test/Nowhere";
  engine::GameObject* parent = host.scene().CreateObject("Parent");
  const Case cases[] = {
      {"top level", [&](PreLoader::Callback act) { return PreLoader::Load(path, act); }},
      {"under a parent", [&](PreLoader::Callback act) { return PreLoader::Load(path, act, &parent->transform()); }},
      {"inactive", [&](PreLoader::Callback act) { return PreLoader::Load(path, act, &parent->transform(), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, otherwise the warning count would grow to 2 and 3 as the cases repeat
    // the same path.
    host.log().Clear();
    int calls = 0;
    // A non-null marker that is never dereferenced: it shows that the callback really delivered
    // nullptr and did not merely leave the variable alone.
    engine::GameObject* got = reinterpret_cast<engine::GameObject*>(1);
    holder->StartRoutine(c.load([&](engine::GameObject* o) {
      ++calls;
      got = o;
    }));
    EXPECT_EQ(calls, 0) << "answered inside the call";
    host.Step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, nullptr);
    EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, path), 1);
    EXPECT_TRUE(host.log().Contains(PreLoader::MissingWarning(path)));
  }

  host.log().Clear();
  int raw = 0;
  // Each empty answer adds 1 and each found template 10, so a total of 1 proves a single empty
  // answer; two would give 2.
  holder->StartRoutine(PreLoader::LoadRaw(path, [&](engine::TemplateRef ref) { raw += ref ? 10 : 1; }));
  bool quietCalled = false;
  holder->StartRoutine(PreLoader::LoadQuiet(path, [&](engine::GameObject* o) { quietCalled = o == nullptr; }, nullptr));
  host.Step(10);
  EXPECT_EQ(raw, 1);
  EXPECT_TRUE(quietCalled);
  // Both loads wrote to the same cleared log, so a count of 1 means only one of them warned.
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, path), 1) << "the building loader is silent";
}

TEST_F(PreLoaderTest, AnInactiveLoadIsHandedOverActiveUnderItsParentAndSwitchedOffAfter) {
  engine::GameObject* parent = host.scene().CreateObject("Parent");
  parent->transform().SetLocalPosition({10, 0, 0});
  bool activeInCallback = false;
  engine::Ref<engine::GameObject> made;
  holder->StartRoutine(PreLoader::Load(
      "Prefabs/Test/Box",
      [&](engine::GameObject* o) {
        made.Reset(o);
        // Sampled inside the callback, because by the time Step returns the object has been
        // switched off.
        activeInCallback = o && o->activeSelf();
      },
      &parent->transform(), false));
  host.Step(10);
  ASSERT_TRUE(made);
  EXPECT_TRUE(activeInCallback);
  EXPECT_FALSE(made->activeSelf());
  EXPECT_EQ(made->transform().parent(), &parent->transform());
  // The parent sits at (10, 0, 0); a load that preserved world position would give (-9, 2, 3)
  // here.
  EXPECT_EQ(made->transform().localPosition(), (engine::Vec3{1, 2, 3}));
}

// The menu finds room `id` at zoom target ZoomType(id); each target's fifth child is the income
// display of that same room.
TEST_F(PreLoaderTest, ThePreloadListsRoomsInTheOrderTheMenuZoomsThem) {
  Launch([](UserData& r) { r.upgradeVocal = 3; });
  // Indexed by room id, giving the zoom target. Types count from 1: id 2 maps to target 4, so
  // zoomStudio[4] must have type 3.
  const int32_t zoomType[10] = {1, 0, 4, 3, 2, 8, 5, 7, 6, 9};
  ASSERT_EQ(resources->zoomStudio.size(), 10u);
  for (int32_t id = 0; id < 10; ++id) {
    SCOPED_TRACE(id);
    const size_t target = static_cast<size_t>(zoomType[id]);
    EXPECT_EQ(resources->zoomStudio[target]->type, id + 1);
    ASSERT_TRUE(resources->moneyPerSec[target]);
    EXPECT_EQ(resources->moneyPerSec[target]->type, id + 1);
    EXPECT_EQ(&resources->moneyPerSec[target]->transform(), resources->zoomStudio[target]->transform().GetChild(4));
  }
  EXPECT_EQ(resources->chara.size(), 3u);
  EXPECT_TRUE(resources->enviHold);
}

TEST_F(PreLoaderTest, DuringTheTutorialTheVocalStudioStartsLockedAgain) {
  Launch([](UserData& r) { r.upgradeVocal = 2; }, /*tutorialDone=*/false);
  // The reset is checked in the running manager, in the look on show and in a freshly loaded
  // record.
  EXPECT_EQ(gm->UpgradeVocal(), 0);
  EXPECT_EQ(box->ActiveLook(0), Studio::kLocked);
  EXPECT_EQ(UserData::Load().upgradeVocal, 0) << "saved";
}

}  // namespace
