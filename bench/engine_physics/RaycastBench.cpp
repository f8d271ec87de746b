// Ray casts per second against a scene of 500 colliders of every shape, the way the pointer and
// the hand markers use them: from a camera above the set into it.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CylinderCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestHost.h"

namespace engine {
namespace {

// Builds one scene for all three benchmarks: colliders without rigid bodies, cycling through five
// shapes, and a table of prepared rays. Nearest and All walk that table with autoSyncTransforms
// set from their argument, and put it back to true afterwards. Step adds falling bodies to the
// same scene and leaves them there, so ray benchmarks run after it would see a different set.
constexpr int kColliders = 500;

std::string Name(const char* stem, int i) {
  std::string name(stem);
  name += std::to_string(i);
  return name;
}

struct Set {
  Set() : world(*host.engine().AddSystem(std::make_unique<PhysicsWorld>(host.engine()))) {
    // The fixed seed makes runs comparable. Adding or reordering a draw below changes everything
    // drawn after it, the rays included.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> spread(-20, 20), height(0, 6), size(0.3f, 1.5f);
    for (int i = 0; i < kColliders; ++i) {
      GameObject* o = host.scene().CreateObject(Name("c", i));
      o->transform().SetPosition({spread(rng), height(rng), spread(rng)});
      o->transform().SetEulerAngles({0, spread(rng) * 9, 0});
      switch (i % 5) {
        case 0: o->AddComponent<BoxCollider>()->SetSize({size(rng), size(rng), size(rng)}); break;
        case 1: o->AddComponent<SphereCollider>()->SetRadius(size(rng) / 2); break;
        case 2: o->AddComponent<CapsuleCollider>()->SetHeight(2 * size(rng)); break;
        case 3: o->AddComponent<CylinderCollider>()->SetRadius(size(rng) / 2); break;
        default: o->AddComponent<PlaneCollider>()->SetSize({size(rng), size(rng)}); break;
      }
      // Marks 72 of the 500 (0, 7, ... 497) as triggers; 7 and 5 share no factor, so every shape
      // gets some.
      if (i % 7 == 0) o->GetComponent<Collider>()->SetIsTrigger(true);
    }
    host.Step(1, 0.02);
    std::uniform_real_distribution<float> aim(-20, 20);
    for (int i = 0; i < 1024; ++i) {
      Vec3 origin{0, 25, -30};
      // Normalised, so the casts' limit of 100 is a distance. The farthest aim point, a far corner
      // at z = 20, is about 59 away, so each ray passes well through the ground plane.
      rays.push_back(Ray{origin, (Vec3{aim(rng), 0, aim(rng)} - origin).Normalized()});
    }
  }
  // Must stay declared before world, whose initialiser uses host: members are initialised in
  // declaration order.
  TestHost host;
  PhysicsWorld& world;
  std::vector<Ray> rays;
};

Set& TheSet() {
  // Built on the first call and never deleted, so no destructor runs at exit.
  static Set* set = [] {
    Log::SetConsoleEnabled(false);
    return new Set();
  }();
  return *set;
}

void Nearest(benchmark::State& state) {
  Set& set = TheSet();
  set.world.autoSyncTransforms = state.range(0) != 0;
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    // The mask wraps the index (1024 becomes 0) and relies on the table holding exactly 1024 rays,
    // a power of two.
    auto hit = set.world.Raycast(set.rays[i++ & 1023], 100.0f);
    hits += hit.has_value();
    benchmark::DoNotOptimize(hit);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  set.world.autoSyncTransforms = true;
}
BENCHMARK(Nearest)->ArgName("autoSync")->Arg(1)->Arg(0);

void All(benchmark::State& state) {
  Set& set = TheSet();
  set.world.autoSyncTransforms = state.range(0) != 0;
  size_t i = 0, hits = 0;
  for (auto _ : state) {
    auto all = set.world.RaycastAll(set.rays[i++ & 1023], 100.0f);
    hits += all.size();
    benchmark::DoNotOptimize(all);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["hits_per_ray"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  set.world.autoSyncTransforms = true;
}
BENCHMARK(All)->ArgName("autoSync")->Arg(1)->Arg(0);

// One fixed step of the same set with 50 bodies falling onto it (the whole physics frame cost).
void Step(benchmark::State& state) {
  Set& set = TheSet();
  // The library may call this function several times while it settles the iteration count; without
  // the flag each call would drop 50 more balls.
  static bool dropped = false;
  if (!dropped) {
    for (int i = 0; i < 50; ++i) {
      GameObject* o = set.host.scene().CreateObject(Name("ball", i));
      // Ten columns by five rows, 3 apart, above the highest collider centre of 6. Ball 37 starts
      // at x = 7 * 3 - 15 = 6, z = 3 * 3 - 6 = 3.
      o->transform().SetPosition({static_cast<float>(i % 10) * 3 - 15, 10, static_cast<float>(i / 10) * 3 - 6});
      o->AddComponent<SphereCollider>()->SetRadius(0.3f);
      o->AddComponent<Rigidbody>();
    }
    dropped = true;
  }
  for (auto _ : state) set.world.FixedStep(0.02f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Step);

}  // namespace
}  // namespace engine
