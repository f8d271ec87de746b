/*
 * Runs a physics world inside a test host and records what its callbacks report as lines of text.
 * The builders create objects in the host's scene, and Listen puts a Journal on an object so that
 * its events are appended to the one vector the fixture holds. A test moves time on with Steps,
 * then counts lines or takes them all. Since every Journal writes through a reference, the vector
 * has to live longer than the host that owns the objects.
 */
#pragma once
// A test engine with a physics world, a few builders and a journal of callbacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MouseListener.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/TestHost.h"

namespace engine {

// Writes "object:event:other" for every callback its object receives.
class Journal : public Component, public PhysicsListener, public MouseListener {
 public:
  explicit Journal(std::vector<std::string>& lines) : lines_(lines) {}
  void OnTriggerEnter(Collider& other) override { Note("trigger-enter", other); }
  void OnTriggerStay(Collider& other) override { Note("trigger-stay", other); }
  void OnTriggerExit(Collider& other) override { Note("trigger-exit", other); }
  void OnCollisionEnter(Collision& c) override {
    Note("collision-enter", c.collider());
    // An enter without contacts records a default vector instead of reading past an empty list.
    // Each enter overwrites both fields, so they describe the latest one.
    lastNormal = c.contacts.empty() ? Vec3{} : c.contacts[0].normal;
    lastRelativeVelocity = c.relativeVelocity;
  }
  void OnCollisionExit(Collision& c) override { Note("collision-exit", c.collider()); }
  void OnMouseDown() override { Note("down"); }
  void OnMouseDrag() override { Note("drag"); }
  void OnMouseUp() override { Note("up"); }
  void OnMouseUpAsButton() override { Note("click"); }
  void OnMouseEnter() override { Note("enter"); }
  void OnMouseExit() override { Note("exit"); }

  Vec3 lastNormal;
  Vec3 lastRelativeVelocity;

 private:
  void Note(const char* what, Collider& other) { lines_.push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name()); }
  void Note(const char* what) { lines_.push_back(gameObject().name() + ":" + what); }
  std::vector<std::string>& lines_;
};

class PhysicsTest : public ::testing::Test {
 protected:
  // The engine owns the world and the fixture keeps a reference. Members are initialised in the
  // order they are declared, so host has to stay declared before world.
  PhysicsTest() : world(*host.engine().AddSystem(std::make_unique<PhysicsWorld>(host.engine()))) {}

  GameObject* Object(const std::string& name, Vec3 position) {
    GameObject* o = host.scene().CreateObject(name);
    o->transform().SetPosition(position);
    return o;
  }
  BoxCollider* Box(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1}) {
    auto* box = Object(name, position)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  Journal* Listen(Component* c) { return c->gameObject().AddComponent<Journal>(journal); }
  // One frame per fixed step.
  void Steps(int n) { host.Step(n, 0.02); }
  // Compares whole lines, so the event and both names have to match exactly.
  int Count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }
  // Empties the vector in place, so the references held by Journals stay valid and later events
  // start a fresh list.
  std::vector<std::string> Taken() { return std::exchange(journal, {}); }

  std::vector<std::string> journal;  // outlives the host: teardown may still write to it
  TestHost host;
  PhysicsWorld& world;
};

}  // namespace engine
