// Object lifecycle: hook order in the frame, activation, deferred destruction, weak handles,
// and passes that stay sound while hooks create or destroy things.
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/testing/TestHost.h"

using engine::GameObject;
using engine::TestHost;

namespace {

// Runs a callback from one hook; lets a test act in the middle of a pass.
class Hooked : public engine::Component {
 public:
  std::function<void(Hooked&)> onUpdate, onStart, onDestroy;

 protected:
  void Start() override {
    if (onStart) onStart(*this);
  }
  void Update() override {
    if (onUpdate) onUpdate(*this);
  }
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

}  // namespace

TEST(FrameOrder, HooksRunInTheDocumentedOrder) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  host.scene().CreateObject("A")->AddComponent<Recorder>(j, "a");
  EXPECT_EQ(j, (Journal{"a.Awake", "a.OnEnable"}));
  j.clear();
  host.Step(1, 0.02);  // exactly one fixed step
  EXPECT_EQ(j, (Journal{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  j.clear();
  host.Step(1, 0.05);  // two fixed steps before the update
  EXPECT_EQ(j, (Journal{"a.FixedUpdate", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
  j.clear();
  host.Step(1, 0.005);  // less than a fixed step: none this frame
  EXPECT_EQ(j, (Journal{"a.Update", "a.LateUpdate"}));
}

TEST(FrameOrder, ComponentAddedDuringUpdateStartsOnTheNextPass) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  auto* spawner = host.scene().CreateObject("Spawner")->AddComponent<Hooked>();
  spawner->onUpdate = [&](Hooked& self) {
    if (!self.gameObject().GetComponent<Recorder>()) self.gameObject().AddComponent<Recorder>(j, "late");
  };
  host.Step(1, 0.005);
  EXPECT_EQ(j, (Journal{"late.Awake", "late.OnEnable"}));  // no Update or LateUpdate before Start
  j.clear();
  host.Step(1, 0.005);
  EXPECT_EQ(j, (Journal{"late.Start", "late.Update", "late.LateUpdate"}));
}

TEST(FrameOrder, StartWaitsForActivationAndDisabledComponentsGetNoUpdates) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  GameObject* o = host.scene().CreateObject("O");
  o->SetActive(false);
  auto* r = o->AddComponent<Recorder>(j, "r");
  host.Step(3, 0.01);
  EXPECT_EQ(j, (Journal{"r.Awake"}));
  o->SetActive(true);
  r->SetEnabled(false);
  host.Step(1, 0.01);
  EXPECT_EQ(j, (Journal{"r.Awake", "r.OnEnable", "r.OnDisable"}));
  r->SetEnabled(true);
  host.Step(1, 0.01);
  EXPECT_EQ(Only(j, "r.").back(), "r.LateUpdate");
  EXPECT_EQ(j[3], "r.OnEnable");
  EXPECT_EQ(j[4], "r.Start");
}

// Overrides only LateUpdate; its subclass adds Update. Both must keep running in add order
// among components that override nothing (those the scene stops calling).
class LateOnly : public engine::Component {
 public:
  explicit LateOnly(Journal& j) : j_(j) {}
 protected:
  void LateUpdate() override { j_.push_back("late." + gameObject().name()); }
  Journal& j_;
};
class UpdateAndLate : public LateOnly {
 public:
  using LateOnly::LateOnly;
 protected:
  void Update() override { j_.push_back("update." + gameObject().name()); }
};
class Inert : public engine::Component {};

TEST(FrameOrder, OnlyOverriddenHooksRunAndInAddOrderFrameAfterFrame) {
  Journal j;
  TestHost host;
  host.scene().CreateObject("P")->AddComponent<Inert>();
  host.scene().CreateObject("A")->AddComponent<UpdateAndLate>(j);
  host.scene().CreateObject("Q")->AddComponent<Inert>();
  host.scene().CreateObject("B")->AddComponent<LateOnly>(j);
  host.scene().CreateObject("C")->AddComponent<UpdateAndLate>(j);
  for (int frame = 0; frame < 3; ++frame) {
    j.clear();
    host.Step(1, 0.02);
    EXPECT_EQ(j, (Journal{"update.A", "update.C", "late.A", "late.B", "late.C"})) << "frame " << frame;
  }
}

// A component found waiting is looked at again once anything changes, here by another's Start.
TEST(FrameOrder, AComponentActivatedByAnotherStartStartsOnTheNextPass) {
  Journal j;
  TestHost host;
  GameObject* waiting = host.scene().CreateObject("Waiting");
  waiting->SetActive(false);
  waiting->AddComponent<Recorder>(j, "w");
  host.Step(2, 0.001);
  auto* opener = host.scene().CreateObject("Opener")->AddComponent<Hooked>();
  opener->onStart = [waiting](Hooked&) { waiting->SetActive(true); };
  host.Step(1, 0.001);
  EXPECT_EQ(j, (Journal{"w.Awake", "w.OnEnable"}));
  host.Step(1, 0.001);
  EXPECT_EQ(j, (Journal{"w.Awake", "w.OnEnable", "w.Start", "w.Update", "w.LateUpdate"}));
}

TEST(Activation, SetActivePropagatesToTheSubtreeOnlyWhereItChanges) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  GameObject* root = host.scene().CreateObject("Root");
  GameObject* child = host.scene().CreateObject("Child", &root->transform());
  GameObject* off = host.scene().CreateObject("Off", &child->transform());
  off->SetActive(false);
  root->AddComponent<Recorder>(j, "root");
  child->AddComponent<Recorder>(j, "child");
  off->AddComponent<Recorder>(j, "off");
  j.clear();

  root->SetActive(false);
  EXPECT_EQ(j, (Journal{"root.OnDisable", "child.OnDisable"}));
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  j.clear();
  off->SetActive(true);  // its parent is still inactive: nothing changes in the hierarchy
  EXPECT_TRUE(j.empty());
  root->SetActive(true);
  EXPECT_EQ(j, (Journal{"root.OnEnable", "child.OnEnable", "off.OnEnable"}));
  j.clear();
  child->transform().SetParent(nullptr);  // still active as a root: no hooks
  EXPECT_TRUE(j.empty());
  root->SetActive(false);
  EXPECT_EQ(j, (Journal{"root.OnDisable"}));
  off->transform().SetParent(&root->transform());  // moved under an inactive parent
  EXPECT_EQ(j, (Journal{"root.OnDisable", "off.OnDisable"}));
}

// The flag is kept rather than computed, so every way of changing the hierarchy must leave it
// equal to what walking the parents says.
TEST(Activation, TheHierarchyFlagFollowsEveryChange) {
  TestHost host;
  auto& scene = host.scene();
  GameObject* a = scene.CreateObject("A");
  GameObject* b = scene.CreateObject("B", &a->transform());
  GameObject* c = scene.CreateObject("C", &b->transform());
  GameObject* other = scene.CreateObject("Other");
  std::vector<GameObject*> made;
  auto walked = [](const GameObject* o) {
    for (const engine::Transform* t = &o->transform(); t; t = t->parent())
      if (!t->gameObject().activeSelf() || t->gameObject().destroyPending()) return false;
    return true;
  };
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"middle off", [&] { b->SetActive(false); }},
      {"leaf off under an inactive parent", [&] { c->SetActive(false); }},
      {"middle on, leaf still off", [&] { b->SetActive(true); }},
      {"leaf on", [&] { c->SetActive(true); }},
      {"other off", [&] { other->SetActive(false); }},
      {"subtree moved under the inactive root", [&] { b->transform().SetParent(&other->transform()); }},
      {"made under an inactive parent", [&] { made.push_back(scene.CreateObject("New", &c->transform())); }},
      {"subtree moved back", [&] { b->transform().SetParent(&a->transform(), false); }},
      {"made under an active parent", [&] { made.push_back(scene.CreateObject("New2", &c->transform())); }},
      {"subtree becomes a root", [&] { c->transform().SetParent(nullptr); }},
      {"middle destroyed", [&] { b->Destroy(); }},
      {"root of the moved subtree destroyed", [&] { c->Destroy(); }},
  };
  for (const auto& [name, step] : steps) {
    step();
    for (GameObject* o : {a, b, c, other}) EXPECT_EQ(o->activeInHierarchy(), walked(o)) << name << ": " << o->name();
    for (GameObject* o : made) EXPECT_EQ(o->activeInHierarchy(), walked(o)) << name << ": " << o->name();
  }
}

TEST(Destruction, HooksRunAtOnceMemoryGoesAtFrameEndAndHandlesReadNull) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  GameObject* parent = host.scene().CreateObject("Parent");
  GameObject* child = host.scene().CreateObject("Child", &parent->transform());
  auto* r = child->AddComponent<Recorder>(j, "child");
  engine::Ref<GameObject> parentRef(parent);
  engine::Ref<Recorder> recorderRef(r);
  host.Step(1);
  j.clear();

  parent->Destroy();
  EXPECT_EQ(j, (Journal{"child.OnDisable", "child.OnDestroy"}));
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(recorderRef);
  EXPECT_EQ(host.scene().Find("Parent"), nullptr);
  EXPECT_EQ(host.scene().FindObjectOfType<Recorder>(true), nullptr);
  EXPECT_TRUE(host.scene().Roots().empty());
  parent->Destroy();  // a second call is harmless
  host.Step(1);
  EXPECT_EQ(j.size(), 2u);  // no hooks after destruction
}

TEST(Destruction, ComponentAloneIsRemovedAndItsObjectLives) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  GameObject* o = host.scene().CreateObject("O");
  auto* r = o->AddComponent<Recorder>(j, "r");
  host.Step(1);
  r->Destroy();
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  host.Step(1);
  EXPECT_EQ(o->components().size(), 1u);  // the transform
  EXPECT_EQ(host.scene().Find("O"), o);
}

TEST(Destruction, PassesStaySoundWhenHooksCreateAndDestroy) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  // A destroys B (later in the pass) and creates C; B must not update, C starts next frame.
  auto* a = host.scene().CreateObject("A")->AddComponent<Hooked>();
  auto* b = host.scene().CreateObject("B")->AddComponent<Recorder>(j, "b");
  engine::Ref<Recorder> bRef(b);
  host.Step(1, 0.005);
  j.clear();
  a->onUpdate = [&](Hooked& self) {
    if (bRef) bRef->gameObject().Destroy();
    if (!self.scene().Find("C")) self.scene().CreateObject("C")->AddComponent<Recorder>(j, "c");
  };
  host.Step(1, 0.005);
  EXPECT_EQ(j, (Journal{"b.OnDisable", "b.OnDestroy", "c.Awake", "c.OnEnable"}));
  host.Step(1, 0.005);
  EXPECT_EQ(Only(j, "c.").back(), "c.LateUpdate");

  // An OnDestroy that makes a child under the dying object: the child never wakes fully (its
  // parent is no longer active) and goes with it.
  auto* d = host.scene().CreateObject("D")->AddComponent<Hooked>();
  d->onDestroy = [&](Hooked& self) { self.scene().CreateObject("Late", &self.transform())->AddComponent<Recorder>(j, "late"); };
  j.clear();
  d->gameObject().Destroy();
  host.Step(1);
  EXPECT_EQ(Only(j, "late."), (Journal{"late.Awake", "late.OnDestroy"}));
  EXPECT_EQ(host.scene().FindByName("Late", true), nullptr);
}

TEST(Destruction, ClearKeepsPersistentTreesOnly) {
  TestHost host;
  GameObject* keep = host.scene().CreateObject("Keep");
  GameObject* keepChild = host.scene().CreateObject("KeepChild", &keep->transform());
  keepChild->DontDestroyOnLoad();  // marks the whole tree
  host.scene().CreateObject("Drop");
  host.scene().Clear(true);
  EXPECT_NE(host.scene().Find("Keep/KeepChild"), nullptr);
  EXPECT_EQ(host.scene().Find("Drop"), nullptr);
  host.scene().Clear(false);
  EXPECT_TRUE(host.scene().Roots().empty());
}

TEST(SceneQueries, PathsNamesTagsAndTypes) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  auto& scene = host.scene();
  GameObject* canvas = scene.CreateObject("Canvas");
  GameObject* hiddenMenu = scene.CreateObject("Menu", &canvas->transform());
  GameObject* menu = scene.CreateObject("Menu", &canvas->transform());
  GameObject* title = scene.CreateObject("Title", &menu->transform());
  hiddenMenu->SetActive(false);
  title->SetTag("Label");
  title->AddComponent<Recorder>(j, "t");
  hiddenMenu->AddComponent<Recorder>(j, "h");

  EXPECT_EQ(title->Path(), "Canvas/Menu/Title");
  EXPECT_EQ(scene.Find("Canvas/Menu/Title"), title);  // the second Menu holds it
  EXPECT_EQ(scene.Find("Canvas/Menu", false), menu);
  EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);
  EXPECT_EQ(canvas->Find("Menu/Title"), title);
  EXPECT_EQ(scene.FindByName("Title"), title);
  EXPECT_EQ(scene.FindWithTag("Label"), (std::vector<GameObject*>{title}));
  EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(menu->transform().GetSiblingIndex(), 1);
  menu->transform().SetAsFirstSibling();
  EXPECT_EQ(canvas->transform().GetChild(0), &menu->transform());
}

// Lookups are remembered per object; adding and destroying components must show at once,
// including to the component itself once it runs.
TEST(SceneQueries, ComponentLookupsFollowAddsAndDestroys) {
  Journal j;  // outlives the host: teardown hooks still write to it
  TestHost host;
  GameObject* o = host.scene().CreateObject("O");
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  Hooked* seenInStart = nullptr;
  auto* hooked = o->AddComponent<Hooked>();
  hooked->onStart = [&](Hooked& self) { seenInStart = self.gameObject().GetComponent<Hooked>(); };
  Recorder* first = o->AddComponent<Recorder>(j, "first");
  EXPECT_EQ(o->GetComponent<Recorder>(), first);
  Recorder* second = o->AddComponent<Recorder>(j, "second");
  EXPECT_EQ(o->GetComponents<Recorder>(), (std::vector<Recorder*>{first, second}));
  EXPECT_EQ(o->GetComponent<engine::Component>(), &o->transform());  // a base type finds the first
  first->Destroy();
  EXPECT_EQ(o->GetComponent<Recorder>(), second) << "a component marked destroyed is not found";
  host.Step();
  EXPECT_EQ(seenInStart, hooked);
  EXPECT_EQ(o->GetComponents<Recorder>(), (std::vector<Recorder*>{second}));
  o->Destroy();
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
}

TEST(TransformTree, WorldPoseFollowsParentsAndReparentingKeepsIt) {
  TestHost host;
  auto& scene = host.scene();
  auto& parent = scene.CreateObject("P")->transform();
  auto& child = scene.CreateObject("C", &parent)->transform();
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  parent.SetLocalEulerAngles({0, 90, 0});
  child.SetLocalPosition({1, 0, 0});
  const auto v = child.version();
  const engine::Vec3 p = child.position();
  EXPECT_NEAR(p.x, 10, 1e-4);
  EXPECT_NEAR(p.z, -2, 1e-4);  // +x turned 90 degrees about y, doubled

  parent.SetLocalPosition({20, 0, 0});  // the cached world matrix of the child must follow
  EXPECT_GT(child.version(), v);
  EXPECT_NEAR(child.position().x, 20, 1e-4);

  const engine::Vec3 before = child.position();
  child.SetParent(nullptr);
  EXPECT_NEAR((child.position() - before).Length(), 0, 1e-4);
  EXPECT_NEAR(child.lossyScale().x, 2, 1e-4);
  child.SetParent(&parent, false);
  EXPECT_NEAR(child.localScale().x, 2, 1e-4);

  parent.SetParent(&child);  // a cycle is refused
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_TRUE(child.IsChildOf(&parent));
}
