// Templates: instancing builds anew; loading by path answers exactly once, on a later fixed step.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/testing/TestHost.h"

using engine::TemplateRef;
using engine::TestHost;

namespace {

class OnFixed : public engine::Component {
 public:
  std::function<void()> act;

 protected:
  void FixedUpdate() override {
    // The exchange empties act before the call, so the action runs once, and the function stays
    // alive in a temporary while it runs.
    if (act) std::exchange(act, nullptr)();
  }
};

struct TemplatesTest : ::testing::Test {
  TestHost host;
  // Initialised from host, so it has to be declared after it.
  engine::Templates& templates = host.engine().templates();
  void SetUp() override {
    // The builder returns the root of the new tree. The parent may be null, as when Instantiate is
    // called with a path alone.
    templates.Register("Prefabs/UI/Menu", [](engine::Scene& scene, engine::Transform* parent) {
      auto* root = scene.CreateObject("Menu", parent);
      scene.CreateObject("Title", &root->transform());
      return root;
    });
  }
};

}  // namespace

TEST_F(TemplatesTest, InstantiateBuildsAFreshTreeEachTime) {
  auto* a = templates.Instantiate("Prefabs/UI/Menu");
  auto* parent = host.scene().CreateObject("Canvas");
  // A loaded reference works like the path, and the parent shows up in the object's path.
  auto* b = templates.Instantiate(templates.Load("Prefabs/UI/Menu"), &parent->transform());
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(b->Path(), "Canvas/Menu");
  EXPECT_NE(b->Find("Title"), nullptr);
  EXPECT_EQ(templates.Instantiate("Prefabs/UI/Nope"), nullptr);
  EXPECT_FALSE(templates.Load("Prefabs/UI/Nope"));
  // One warning from the failed Instantiate and one from the failed Load.
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, "Prefabs/UI/Nope"), 2);
}

TEST_F(TemplatesTest, LoadAsyncAnswersOnceOnALaterFixedStep) {
  std::vector<TemplateRef> found, missing;
  templates.LoadAsync("Prefabs/UI/Menu", [&](TemplateRef r) { found.push_back(r); });
  templates.LoadAsync("Prefabs/UI/Nope", [&](TemplateRef r) { missing.push_back(r); });
  host.Step(1, 0.01);  // no fixed step yet
  EXPECT_TRUE(found.empty() && missing.empty());
  EXPECT_EQ(templates.pendingLoads(), 2);
  // The two frames add up to 0.02 s, which is one fixed step, and it answers both requests. The
  // unknown path gets an empty reference instead of silence.
  host.Step(1, 0.01);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].path, "Prefabs/UI/Menu");
  ASSERT_EQ(missing.size(), 1u);
  EXPECT_FALSE(missing[0]);
  // More fixed steps pass to show that neither callback is called again.
  host.Step(10);
  EXPECT_EQ(found.size() + missing.size(), 2u);
  EXPECT_EQ(host.log().Count(engine::LogLevel::Warning, "Prefabs/UI/Nope"), 1);
}

TEST_F(TemplatesTest, ARequestMadeInsideAFixedStepWaitsForTheNextOne) {
  // -1 means not answered yet, and -2 marks the answer to the inner request.
  int64_t askedAt = -1, answeredAt = -1;
  auto* c = host.scene().CreateObject("C")->AddComponent<OnFixed>();
  c->act = [&] {
    askedAt = host.engine().time().fixedStepCount;
    templates.LoadAsync("Prefabs/UI/Menu", [&](TemplateRef) {
      answeredAt = host.engine().time().fixedStepCount;
      // A load asked for from a callback is not answered in the same poll either.
      templates.LoadAsync("Prefabs/UI/Menu", [&](TemplateRef) { answeredAt = -2; });
    });
  };
  // The first step only asks, the second answers the outer request and queues the inner one, and
  // the third answers that.
  host.Step(1, 0.02);
  EXPECT_EQ(answeredAt, -1);
  host.Step(1, 0.02);
  EXPECT_EQ(answeredAt, askedAt + 1);
  host.Step(1, 0.02);
  EXPECT_EQ(answeredAt, -2);
}
