/*
 * Turns the contacts reported during a physics step into enter, stay and exit callbacks. A step
 * runs as BeginStep, then Touch for each contact, then EndStep; only EndStep and Forget start
 * delivery. Touch compares each contact with the remembered pairs and sorts the resulting events
 * into three batches, which EndStep joins into one queue. Callbacks may themselves make colliders
 * leave, so the queue can grow, and have entries cancelled, while it is being delivered.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/CallbackGuard.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {

ColliderHandle::ColliderHandle(Collider& collider) : ptr_(&collider), token_(collider.LifeToken()) {}

// The token must still exist and still hold true; InMemory asks only for the first, so it also
// accepts a collider already marked as destroyed.
Collider* ColliderHandle::Live() const {
  auto life = token_.lock();
  return life && *life ? ptr_ : nullptr;
}

Collider* ColliderHandle::InMemory() const { return token_.lock() ? ptr_ : nullptr; }

ContactData ContactData::Flipped() const {
  ContactData out{-relativeVelocity, -impulse, points};
  for (ContactPoint& p : out.points) p.normal = -p.normal;
  return out;
}

void ContactTracker::BeginStep() {
  for (auto& [key, pair] : pairs_) pair.seen = false;
}

void ContactTracker::Touch(Collider& a, Collider& b, bool trigger, ContactData data) {
  // Ordering by address gives (a, b) and (b, a) the same key. The data is flipped along with the
  // swap, so it is as seen from the lower one.
  const bool swap = reinterpret_cast<uintptr_t>(&b) < reinterpret_cast<uintptr_t>(&a);
  Collider& low = swap ? b : a;
  Collider& high = swap ? a : b;
  if (swap) data = data.Flipped();
  auto [it, inserted] = pairs_.try_emplace(Key{reinterpret_cast<uintptr_t>(&low), reinterpret_cast<uintptr_t>(&high)});
  Pair& pair = it->second;
  // The first manifold's data stands for the whole pair; later ones would otherwise send a second
  // enter or stay in the same step.
  if (!inserted && pair.seen) return;  // a second manifold of the same pair
  if (inserted) {
    pair.a = ColliderHandle(low);
    pair.b = ColliderHandle(high);
  } else if (pair.trigger != trigger) {
    // isTrigger switched while touching: the old kind of contact ends, the new one begins.
    PostBoth(exits_, Exit(pair.trigger), pair, {});
    // Makes the code below post an enter of the new kind instead of a stay.
    inserted = true;
  }
  pair.trigger = trigger;
  pair.seen = true;
  if (inserted)
    PostBoth(enters_, trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair, data);
  else
    PostBoth(stays_, trigger ? Kind::TriggerStay : Kind::CollisionStay, pair, data);
}

void ContactTracker::EndStep() {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->second.seen) { ++it; continue; }
    // Only queued here: callbacks can erase from pairs_, so none may run until this loop is done.
    PostBoth(exits_, Exit(it->second.trigger), it->second, {});
    it = pairs_.erase(it);
  }
  for (auto* batch : {&exits_, &enters_, &stays_}) {
    for (Event& e : *batch) queue_.push_back(std::move(e));
    batch->clear();
  }
  Drain();
}

void ContactTracker::Forget(const Collider& collider) {
  // Suppose A's enter about X is being delivered and X's enter about A is still queued. If A's
  // callback disables X, the queued enter is cancelled and (X, A) comes back, so below A gets an
  // exit and X gets none.
  std::vector<Direction> silenced = CancelPending(collider);
  auto told = [&](const ColliderHandle& self, const ColliderHandle& other) {
    return std::find(silenced.begin(), silenced.end(), Direction{self.get(), other.get()}) == silenced.end();
  };
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const Pair& pair = it->second;
    if (!pair.a.Is(collider) && !pair.b.Is(collider)) { ++it; continue; }
    // A side whose enter never went out hears no exit either.
    if (told(pair.a, pair.b)) queue_.push_back(Event{Exit(pair.trigger), pair.a, pair.b, {}});
    if (told(pair.b, pair.a)) queue_.push_back(Event{Exit(pair.trigger), pair.b, pair.a, {}});
    it = pairs_.erase(it);
  }
  Drain();
}

// Left mid-delivery: the enters and stays still queued about this collider are stale.
std::vector<ContactTracker::Direction> ContactTracker::CancelPending(const Collider& collider) {
  std::vector<Direction> enters;
  if (!draining_) return enters;
  // Starts after the event now being delivered, which is past cancelling. Exits are left alone,
  // since they stay true after the collider has gone.
  for (size_t i = delivering_ + 1; i < queue_.size(); ++i) {
    Event& e = queue_[i];
    if (e.cancelled || IsExit(e.kind) || (!e.self.Is(collider) && !e.other.Is(collider))) continue;
    e.cancelled = true;
    if (IsEnter(e.kind)) enters.emplace_back(e.self.get(), e.other.get());
  }
  return enters;
}

void ContactTracker::Drop(const Collider& collider) {
  std::erase_if(pairs_, [&](const auto& entry) { return entry.second.a.Is(collider) || entry.second.b.Is(collider); });
}

void ContactTracker::PostBoth(std::vector<Event>& into, Kind kind, const Pair& pair, const ContactData& data) {
  into.push_back(Event{kind, pair.a, pair.b, data});
  into.push_back(Event{kind, pair.b, pair.a, data.Flipped()});
}

void ContactTracker::Drain() {
  if (draining_) return;  // a callback left the world: its exits join the running batch
  if (muted_) return queue_.clear();
  draining_ = true;
  // Lowers the flag on every way out of the function; left up, it would make each later Drain
  // return at once.
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{draining_};
  // The size is read again each round, so events added by callbacks are delivered in this same
  // loop.
  for (delivering_ = 0; delivering_ < queue_.size(); ++delivering_) {
    if (queue_[delivering_].cancelled) continue;
    // Moved out first, because a callback may append to queue_ and reallocate it under a
    // reference.
    Event event = std::move(queue_[delivering_]);
    Deliver(event);
  }
  queue_.clear();
}

const char* ContactTracker::KindName(Kind kind) {
  // Indexed by the enum's value, so the names must keep the order of Kind.
  static constexpr const char* kNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit",
                                           "OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
  return kNames[static_cast<int>(kind)];
}

void ContactTracker::Call(PhysicsListener& listener, Kind kind, Collider& other, const ContactData& data) {
  switch (kind) {
    case Kind::TriggerEnter: listener.OnTriggerEnter(other); return;
    case Kind::TriggerStay: listener.OnTriggerStay(other); return;
    case Kind::TriggerExit: listener.OnTriggerExit(other); return;
    default: break;
  }
  // Built anew for each listener, with its own copy of the contact points.
  Collision collision(other, data.relativeVelocity, data.impulse, data.points);
  if (kind == Kind::CollisionEnter) listener.OnCollisionEnter(collision);
  else if (kind == Kind::CollisionStay) listener.OnCollisionStay(collision);
  else listener.OnCollisionExit(collision);
}

void ContactTracker::Deliver(const Event& event) {
  // Only an exit may name a collider that is being destroyed.
  auto otherOf = [&event] { return IsExit(event.kind) ? event.other.InMemory() : event.other.Live(); };
  Collider* self = event.self.Live();
  if (!self || !otherOf()) return;
  GameObject& object = self->gameObject();
  if (object.destroyPending() || !object.activeInHierarchy()) return;
  // Collected first: a callback may add or remove components on this object.
  std::vector<std::pair<Ref<Component>, PhysicsListener*>> targets;
  for (PhysicsListener* listener : object.GetComponents<PhysicsListener>())
    if (auto* component = dynamic_cast<Component*>(listener); component && component->IsActiveAndEnabled())
      targets.emplace_back(Ref<Component>(component), listener);
  // Once under way an event reaches every listener, even if an earlier one destroyed `other`:
  // each listener then hears its exit too.
  for (auto& [component, listener] : targets) {
    // Looked up again for each listener, since the one before may have freed the collider or,
    // through the Ref, removed the next component.
    Collider* other = event.other.InMemory();
    if (!component || !other) continue;
    GuardedCallback(KindName(event.kind), object, [&] { Call(*listener, event.kind, *other, event.data); });
  }
}

}  // namespace engine
