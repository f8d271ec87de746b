// Rigid bodies: gravity, landing, forces, kinematic switching; the Transform follows.
#include "PhysicsFixture.h"

namespace engine {
namespace {

using Bodies = PhysicsTest;

TEST_F(Bodies, FallingBodyLandsOnStaticBoxWithOneCollisionEnter) {
  BoxCollider* table = Box("table", {0, 0, 0}, {4, 1, 4});  // top face at y = 0.5
  Listen(table);
  auto* ball = Object("ball", {0, 3, 0})->AddComponent<SphereCollider>();
  ball->SetRadius(0.25f);
  auto* body = ball->gameObject().AddComponent<Rigidbody>();
  Journal* ballJournal = Listen(ball);

  Steps(10);
  // Ten steps are 0.2 s, long enough to gather speed but too short to reach the table, hence the
  // empty journal.
  EXPECT_LT(ball->transform().position().y, 3.0f);  // the Transform follows the simulation
  EXPECT_LT(body->velocity().y, -1.0f);
  EXPECT_TRUE(journal.empty());

  Steps(150);  // three seconds: lands, settles, may fall asleep
  // Exactly one enter and no exit over the whole rest: settling and falling asleep must not look
  // like leaving and touching again.
  EXPECT_EQ(Count("ball:collision-enter:table"), 1);
  EXPECT_EQ(Count("table:collision-enter:ball"), 1);
  EXPECT_EQ(Count("ball:collision-exit:table"), 0);
  // Table top 0.5 plus radius 0.25.
  EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.03f);
  EXPECT_NEAR(ball->transform().position().x, 0.0f, 1e-3f);
  // The ball's view: pushed up by the table, which came at it from below.
  EXPECT_NEAR(ballJournal->lastNormal.y, 1.0f, 1e-3f);
  // The relative velocity is the other body's minus the ball's own, so a ball falling onto a still
  // table sees a positive y.
  EXPECT_GT(ballJournal->lastRelativeVelocity.y, 3.0f);
}

TEST_F(Bodies, FallsThroughATriggerOnTheWayToTheFloor) {
  // Its top face is at y 0, so the ball comes to rest with its centre one radius up, at 0.2.
  Box("floor", {0, -0.5f, 0}, {10, 1, 10});
  BoxCollider* bin = Box("bin", {0, 2, 0}, {2, 1, 2});
  bin->SetIsTrigger(true);
  bin->gameObject().SetTag("TriggerKey");
  Listen(bin);
  auto* ball = Object("ball", {0, 5, 0})->AddComponent<SphereCollider>();
  ball->SetRadius(0.2f);
  ball->gameObject().AddComponent<Rigidbody>();
  Steps(100);
  // The ball spends several steps inside the bin, yet enter and exit come once each.
  EXPECT_EQ(Count("bin:trigger-enter:ball"), 1);
  EXPECT_EQ(Count("bin:trigger-exit:ball"), 1);
  EXPECT_NEAR(ball->transform().position().y, 0.2f, 0.03f);  // the trigger never held it up
}

TEST_F(Bodies, RemovingTheFloorWakesWhatRestsOnIt) {
  BoxCollider* table = Box("table", {0, 0, 0}, {4, 1, 4});
  auto* crate = Box("crate", {0, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
  crate->gameObject().AddComponent<Rigidbody>();
  Steps(200);  // settled long enough to sleep
  float rest = crate->transform().position().y;
  EXPECT_NEAR(rest, 0.75f, 0.03f);
  // A body that stayed asleep would keep its height in mid-air. Dropping by more than 0.1 within
  // 0.2 s shows that the loss of its support woke it.
  table->gameObject().Destroy();
  Steps(10);
  EXPECT_LT(crate->transform().position().y, rest - 0.1f);
}

struct ForceCase {
  const char* name;
  ForceMode mode;
  Vec3 push;
  float expectedVelocityX;  // after one step, mass 2, no gravity
};

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class ForceModes : public PhysicsTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityAsTheirModeSays) {
  auto* box = Box("box", {0, 0, 0});
  auto* body = box->gameObject().AddComponent<Rigidbody>();
  // A mass other than 1 tells the modes apart, since with mass 1 an impulse and a velocity change
  // would give the same result.
  body->SetMass(2);
  body->SetUseGravity(false);
  body->AddForce(GetParam().push, GetParam().mode);
  Steps(1);
  EXPECT_NEAR(body->velocity().x, GetParam().expectedVelocityX, 1e-4f);
  EXPECT_NEAR(body->velocity().y, 0.0f, 1e-5f);
  // The step moves the body with its new velocity, not the one before the push: 1 m/s gives 0.02
  // m.
  EXPECT_NEAR(box->transform().position().x, GetParam().expectedVelocityX * 0.02f, 1e-4f);
}

// Acceleration ignores the mass: 50 over 0.02 s is 1 m/s. An impulse is divided by it, 4 / 2 = 2,
// and a velocity change is taken as it is.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModes, ::testing::Values(
    ForceCase{"Force", ForceMode::Force, {100, 0, 0}, 1.0f},  // 100 N over 0.02 s on 2 kg
    ForceCase{"Acceleration", ForceMode::Acceleration, {50, 0, 0}, 1.0f},
    ForceCase{"Impulse", ForceMode::Impulse, {4, 0, 0}, 2.0f},
    ForceCase{"VelocityChange", ForceMode::VelocityChange, {3, 0, 0}, 3.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Bodies, KinematicBodyIgnoresGravityUntilReleasedThenThrows) {
  auto* ball = Object("ball", {0, 5, 0})->AddComponent<SphereCollider>();
  auto* body = ball->gameObject().AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  Steps(20);
  EXPECT_FLOAT_EQ(ball->transform().position().y, 5.0f);

  body->SetIsKinematic(false);  // the flick: let go and push in the same frame
  // No step lies between release and push, so the body has to accept an impulse as soon as it
  // stops being kinematic. The result of 10 m/s rests on a default mass of 1.
  body->AddForce({0, 0, 10}, ForceMode::Impulse);
  Steps(5);
  EXPECT_NEAR(body->velocity().z, 10.0f, 1e-3f);
  EXPECT_LT(ball->transform().position().y, 5.0f);
  EXPECT_GT(ball->transform().position().z, 0.5f);
}

TEST_F(Bodies, VelocitySetBeforeTheColliderIsKept) {
  GameObject* o = Object("late", {0, 0, 0});
  auto* body = o->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  // Set while the body has no shape yet. Adding the collider must not lose it: 2 m/s over ten
  // steps of 0.02 s gives z 0.4.
  body->SetVelocity({0, 0, 2});
  o->AddComponent<BoxCollider>();
  Steps(10);
  EXPECT_NEAR(o->transform().position().z, 0.4f, 1e-3f);
}

TEST_F(Bodies, FrozenAxesStayPut) {
  auto* box = Box("slider", {0, 2, 0});
  auto* body = box->gameObject().AddComponent<Rigidbody>();
  // Gravity stays on, so only the frozen axis keeps the box at its height.
  body->SetConstraints(kFreezePositionY | kFreezeRotation);
  body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
  Steps(10);
  EXPECT_FLOAT_EQ(box->transform().position().y, 2.0f);
  EXPECT_GT(box->transform().position().x, 0.1f);
}

TEST_F(Bodies, KinematicMovePositionPushesAndLandsExactly) {
  auto* pusher = Box("pusher", {0, 0, 0});
  auto* body = pusher->gameObject().AddComponent<Rigidbody>();
  body->SetIsKinematic(true);
  auto* crate = Box("crate", {1.2f, 0, 0});
  crate->gameObject().AddComponent<Rigidbody>()->SetUseGravity(false);
  for (int i = 1; i <= 10; ++i) {
    // Each target is set before the step that reaches it: 0.1 per 0.02 s, or 5 m/s.
    body->MovePosition({0.1f * i, 0, 0});
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform().position().x, 1.0f, 1e-5f);
  // The pusher ends with its face at 1.5, so a crate of half width 0.5 has to be at about 2.0 or
  // beyond; the bound leaves 0.05 for overlap in the solver.
  EXPECT_GT(crate->transform().position().x, 1.95f);  // shoved ahead, never passed through
}

TEST_F(Bodies, TeleportingByTransformMovesTheBody) {
  auto* ball = Object("ball", {0, 0, 0})->AddComponent<SphereCollider>();
  auto* body = ball->gameObject().AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetVelocity({1, 0, 0});
  Steps(5);
  ball->transform().SetPosition({10, 10, 10});
  Steps(5);
  // The velocity outlives the move: five steps at 1 m/s add 0.1 to the new position.
  EXPECT_NEAR(ball->transform().position().x, 10.1f, 1e-3f);
  EXPECT_NEAR(ball->transform().position().y, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A throw computed over a zero interval must not poison the world: the push is refused and the
// body, and what it later meets, stay where numbers can follow them.
TEST_F(Bodies, NonFiniteVelocitiesAndForcesAreRefused) {
  const float inf = std::numeric_limits<float>::infinity();
  // Each vector has its bad value on a different axis, so a check of one component would not be
  // enough.
  const Vec3 bad[] = {{inf, 0, 0}, {0, NAN, 0}, {0, 0, -inf}};
  for (const Vec3& v : bad) {
    auto* box = Box("box", {0, 0, 0});
    auto* body = box->gameObject().AddComponent<Rigidbody>();
    body->SetUseGravity(false);
    // A good velocity comes first, so the checks can tell a refused value, which leaves 1 in
    // place, from one that resets the body to zero.
    body->SetVelocity({1, 0, 0});
    body->SetVelocity(v);
    body->AddForce(v);
    body->AddForce(v, ForceMode::VelocityChange);
    body->AddTorque(v);
    body->SetAngularVelocity(v);
    Steps(3);
    EXPECT_NEAR(body->velocity().x, 1.0f, 1e-5f);
    EXPECT_TRUE(std::isfinite(box->transform().position().y));
    // Three steps of 0.02 s at 1 m/s.
    EXPECT_NEAR(box->transform().position().x, 0.06f, 1e-4f);
    // The next round puts a box in the same place, so this one has to be gone first or the two
    // would overlap and push each other.
    box->gameObject().Destroy();
    Steps(1);
  }
}

}  // namespace
}  // namespace engine
