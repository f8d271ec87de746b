/*
 * Simulates the rope on the physics clock and copies its points to a line renderer once a frame.
 * Start lays the points out between the two ends, FixedUpdate pins both ends and then steps the
 * rope, and LateUpdate only reads the result.
 */
#include "minigames/cables/Cable.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"

void Cable::Start() {
  segments = engine::VerletRope::SegmentsFor(settings.totalSegments, settings.cableLength, settings.segmentsPerUnit);
  const engine::Transform* end = endPoint.Get();
  const engine::Vec3 from = transform().position();
  points.Build(from, end ? end->position() : from, settings.cableLength, segments);
  engine::LineRenderer* l = gameObject().GetComponent<engine::LineRenderer>();
  if (!l) l = gameObject().AddComponent<engine::LineRenderer>();
  l->width = settings.cableWidth;
  l->color = cableMaterial;
  l->useWorldSpace = true;
  l->SetPositions(points.Points());
  line.Reset(l);
}

engine::Vec3 Cable::TieOf(const engine::Transform& tie) const {
  const auto* body = tie.gameObject().GetComponent<engine::Rigidbody>();
  // Without a moving body the tie's position is used as it stands. With one, a velocity of 5 units
  // a second and a step of 0.02 s put the rope's end 0.1 ahead.
  if (!body || body->isKinematic()) return tie.position();
  return tie.position() + body->velocity() * engine().time().fixedDeltaTime;
}

void Cable::FixedUpdate() {
  // There is nothing to pin or step until Start has built the points.
  if (points.particles().empty()) return;
  // Both ends are moved before the step, so the solver fits the rope between where they are now.
  points.MoveBound(0, transform().position());
  if (const engine::Transform* end = endPoint.Get()) points.MoveBound(points.segments(), TieOf(*end));
  const auto* world = engine().Get<engine::PhysicsWorld>();
  const engine::Vec3 gravity = world ? world->gravity() : engine::Vec3{0, -9.81f, 0};
  points.Step(gravity, engine().time().fixedDeltaTime, settings.verletIterations, settings.solverIterations);
}

void Cable::LateUpdate() {
  if (engine::LineRenderer* l = line.Get()) l->SetPositions(points.Points());
}
