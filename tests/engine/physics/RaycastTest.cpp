// Ray casts through the physics world: every collider crossed, nearest first, as the scene
// stands right now.
#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PlaneCollider.h"

namespace engine {
namespace {

constexpr float kHitTol = 1e-4f;

void ExpectNear(Vec3 actual, Vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, kHitTol);
  EXPECT_NEAR(actual.y, expected.y, kHitTol);
  EXPECT_NEAR(actual.z, expected.z, kHitTol);
}

using Raycasts = PhysicsTest;

TEST_F(Raycasts, AllHitsComeNearestFirstWithPointNormalAndFaceUv) {
  // Made out of order along the ray, so the order of creation can't pass for sorting.
  Box("far", {0, 0, 10});
  // One unit deep, so its front face is at z 1.5.
  Box("near", {0, 0, 2}, {2, 2, 1});
  auto* ball = Object("middle", {0, 0, 6})->AddComponent<SphereCollider>();
  // Covers x 2.5 to 3.5, clear of the ray at x 0.25, so it must not show up among the hits.
  Box("aside", {3, 0, 6});

  auto hits = world.RaycastAll({0.25f, 0.25f, -5}, {0, 0, 1});
  // Fatal, because the checks below index three hits.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].gameObject()->name(), "near");
  EXPECT_EQ(hits[1].collider.Get(), ball);
  EXPECT_EQ(hits[2].gameObject()->name(), "far");

  // From z -5 to the front face at 1.5 is 6.5; for the far box, whose front is at 9.5, it is 14.5.
  EXPECT_NEAR(hits[0].distance, 6.5f, kHitTol);
  ExpectNear(hits[0].point, {0.25f, 0.25f, 1.5f});
  ExpectNear(hits[0].normal, {0, 0, -1});
  EXPECT_NEAR(hits[0].textureCoord.x, 0.625f, kHitTol);  // 2 x 2 front face, hit right of and above centre
  EXPECT_NEAR(hits[0].textureCoord.y, 0.625f, kHitTol);
  // A sphere's normal points from its centre through the hit point, so the expected value is built
  // from the hit itself.
  ExpectNear(hits[1].normal, (hits[1].point - Vec3{0, 0, 6}).Normalized());
  EXPECT_NEAR(hits[2].distance, 14.5f, kHitTol);

  auto nearest = world.Raycast({0.25f, 0.25f, -5}, {0, 0, 1});
  ASSERT_TRUE(nearest);
  EXPECT_EQ(nearest->gameObject()->name(), "near");
}

TEST_F(Raycasts, RotatedAndScaledBoxReportsWorldNormalAndItsOwnFace) {
  BoxCollider* box = Box("crate", {0, 0, 0});
  // Doubling the unit box puts its front at z -1, which is 9 away from the ray's start at -10.
  box->transform().SetLocalScale({2, 2, 2});
  box->transform().SetRotation(Quat::Euler({0, 90, 0}));  // local +X now faces world -Z

  auto hit = world.Raycast({0.5f, 0, -10}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 9, kHitTol);
  ExpectNear(hit->normal, {0, 0, -1});
  // On the local +X face u runs along local +Z, which now points along world +X.
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, kHitTol);
  // The ray crosses at x 0.5 on a face from -1 to 1, so u is (0.5 + 1) / 2 = 0.75; y 0 is halfway
  // up.
  EXPECT_NEAR(hit->textureCoord.y, 0.5f, kHitTol);
}

TEST_F(Raycasts, PlaneGivesUvOverItsFaceAndIsSeenFromTheFrontOnly) {
  auto* plane = Object("floor", {0, 0, 0})->AddComponent<PlaneCollider>();
  plane->SetSize({4, 2});
  auto hit = world.Raycast({1, 3, 0.5f}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3, kHitTol);
  // The plane covers x -2 to 2 and z -1 to 1, so (1 + 2) / 4 and (0.5 + 1) / 2 both give 0.75.
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, kHitTol);
  EXPECT_NEAR(hit->textureCoord.y, 0.75f, kHitTol);
  EXPECT_FALSE(world.Raycast({1, -3, 0.5f}, {0, 1, 0}));
}

TEST_F(Raycasts, FiltersTriggersLayersDistanceAndSwitchedOffColliders) {
  Box("wall", {0, 0, 10});
  Box("volume", {0, 0, 4})->SetIsTrigger(true);
  // The default layer mask leaves this one out; the query with kAllLayers brings it back.
  Box("marker", {0, 0, 2})->gameObject().SetLayer(kIgnoreRaycastLayer);
  BoxCollider* off = Box("off", {0, 0, 6});
  off->SetEnabled(false);
  Box("hidden", {0, 0, 8})->gameObject().SetActive(false);

  // Casts anew on each call and returns names in hit order, so a comparison checks both the filter
  // and the sorting.
  auto names = [&](const RaycastOptions& options, float maxDistance = PhysicsWorld::kInfinity) {
    std::vector<std::string> out;
    for (auto& h : world.RaycastAll({0, 0, -5}, {0, 0, 1}, maxDistance, options)) out.push_back(h.gameObject()->name());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(names({}), (V{"volume", "wall"}));
  EXPECT_EQ(names({kDefaultRaycastLayers, QueryTriggerInteraction::Ignore}), (V{"wall"}));
  // Even with all layers, the disabled collider and the one on an inactive object stay out.
  EXPECT_EQ(names({kAllLayers}), (V{"marker", "volume", "wall"}));
  // The wall's front is 14.5 along, past the limit of 9.
  EXPECT_EQ(names({}, 9.0f), (V{"volume"}));  // the volume starts 8.5 along

  off->SetEnabled(true);
  // The collider is back in the next cast, with no step in between.
  EXPECT_EQ(names({}), (V{"volume", "off", "wall"}));
}

TEST_F(Raycasts, SeeTransformMovesBeforeAnyStep) {
  BoxCollider* box = Box("box", {0, 0, 5});
  ASSERT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 1}));
  box->transform().SetPosition({0, 10, 5});
  // The box now covers y 9.5 to 10.5. A world that kept the old pose until the next step would
  // still report a hit here.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}));
  auto hit = world.Raycast({0, 10, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, kHitTol);

  box->SetSize({1, 1, 3});  // a new shape is seen at once too
  hit = world.Raycast({0, 10, 0}, {0, 0, 1});
  ASSERT_TRUE(hit);
  // Three deep around z 5, the box now begins at 3.5.
  EXPECT_NEAR(hit->distance, 3.5f, kHitTol);
}

TEST_F(Raycasts, ColliderCentreAndShapeParametersCount) {
  auto* capsule = Object("pill", {0, 0, 0})->AddComponent<CapsuleCollider>();
  capsule->SetCenter({0, 0, 2});
  capsule->SetDirection(Axis::Z);
  // The height counts both caps, so the centre at z 2 gives 2 on either side, and the ray from -3
  // travels 3.
  capsule->SetHeight(4);  // radius 0.5, so it spans z 0..4
  auto hit = world.Raycast({0, 0, -3}, {0, 0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 3, kHitTol);
}

TEST_F(Raycasts, BadRaysHitNothing) {
  Box("box", {0, 0, 5});
  const float nan = std::nanf("");
  // Apart from its one bad value, each ray starts in front of the box or points along its line;
  // the last check, which does hit, shows that the box is there to be found.
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 0}));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {nan, 0, 1}));
  EXPECT_FALSE(world.Raycast({nan, 0, 0}, {0, 0, 1}));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, -1.0f));
  EXPECT_FALSE(world.Raycast({0, 0, 0}, {0, 0, 1}, nan));
  EXPECT_TRUE(world.Raycast({0, 0, 0}, {0, 0, 7}));  // any length of direction will do
}

TEST_F(Raycasts, CollidersMadeBeforeTheWorldAreFound) {
  // Needs a host of its own, since the fixture's host is given its world before any test creates
  // an object. Here the world has to pick up a collider that existed before it did.
  TestHost other;
  GameObject* o = other.scene().CreateObject("early");
  o->transform().SetPosition({0, 0, 5});
  o->AddComponent<BoxCollider>();
  PhysicsWorld* late = other.engine().AddSystem(std::make_unique<PhysicsWorld>(other.engine()));
  EXPECT_TRUE(late->Raycast({0, 0, 0}, {0, 0, 1}));
}

}  // namespace
}  // namespace engine
