#pragma once
// Which collider pairs touch, step to step, and the callbacks that follow from it. Pairs are
// keyed by the colliders themselves (a collider drops its pairs before it is freed), so rebuilding a collider's Bullet object does not read as leaving.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collision.h"

namespace engine {

class Collider;
class PhysicsListener;

// A collider pointer that can tell whether its target is still alive, and whether it is at
// least still in memory (destroyed this frame, freed at its end).
class ColliderHandle {
 public:
  ColliderHandle() = default;
  explicit ColliderHandle(Collider& collider);
  Collider* Live() const;
  Collider* InMemory() const;
  bool Is(const Collider& c) const { return ptr_ == &c; }
  const Collider* get() const { return ptr_; }

 private:
  Collider* ptr_ = nullptr;
  std::weak_ptr<bool> token_;
};

// What one side of a solid pair learns: normals point from the other side towards it.
struct ContactData {
  Vec3 relativeVelocity;
  Vec3 impulse;
  std::vector<ContactPoint> points;
  ContactData Flipped() const;
};

class ContactTracker {
 public:
  void BeginStep();
  // A pair touching this step; `data` is as seen from `a`.
  void Touch(Collider& a, Collider& b, bool trigger, ContactData data);
  // Exits for pairs not touched since BeginStep, then the step's enters and stays; delivers.
  void EndStep();
  // `collider` left the world: its pairs end now, and their exits are delivered.
  void Forget(const Collider& collider);
  // Drops the pairs of a collider that is going away without callbacks.
  void Drop(const Collider& collider);
  template <class Visit>
  void ForEachPartner(const Collider& collider, Visit&& visit) const {
    for (auto& [key, pair] : pairs_) {
      if (pair.a.Is(collider)) { if (Collider* o = pair.b.Live()) visit(*o); }
      else if (pair.b.Is(collider)) { if (Collider* o = pair.a.Live()) visit(*o); }
    }
  }
  // From now on pairs are still tracked but nobody is told.
  void Mute() { muted_ = true; }

 private:
  enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
  struct Pair {
    ColliderHandle a, b;
    bool trigger = false;
    bool seen = false;
  };
  struct Event {
    Kind kind;
    ColliderHandle self, other;
    ContactData data;
    bool cancelled = false;
  };
  using Direction = std::pair<const Collider*, const Collider*>;  // (self, other)
  struct Key {
    uintptr_t low, high;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const { return std::hash<uintptr_t>()(k.low * 0x9E3779B97F4A7C15ull ^ k.high); }
  };

  static Kind Exit(bool trigger) { return trigger ? Kind::TriggerExit : Kind::CollisionExit; }
  static bool IsExit(Kind k) { return k == Kind::TriggerExit || k == Kind::CollisionExit; }
  static bool IsEnter(Kind k) { return k == Kind::TriggerEnter || k == Kind::CollisionEnter; }
  std::vector<Direction> CancelPending(const Collider& collider);
  void PostBoth(std::vector<Event>& into, Kind kind, const Pair& pair, const ContactData& data);
  void PostExit(const Pair& pair);
  void Drain();
  void Deliver(const Event& event);
  static const char* KindName(Kind kind);
  static void Call(PhysicsListener& listener, Kind kind, Collider& other, const ContactData& data);

  std::unordered_map<Key, Pair, KeyHash> pairs_;
  std::vector<Event> exits_, enters_, stays_;
  std::vector<Event> queue_;
  size_t delivering_ = 0;  // index in queue_ being delivered while draining
  bool draining_ = false;
  bool muted_ = false;
};

}  // namespace engine
