#pragma once
// One row per room to tidy: the furniture that stays put, and each object that is out of place
// with its look, where it lies now and where it belongs (local position and Euler angles on the
// station). Where the room leads once it is tidy is the catalogue's business (28 goes on to 29,
// or to 30 after the rubbish; 29 to 30; 30 wins).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PrimitiveMesh.h"

struct TidyPart {
  engine::PrimitiveType shape = engine::PrimitiveType::Box;
  engine::Vec3 position;  // in the object
  engine::Vec3 size;      // full size (a cylinder's height included)
  engine::Color color;
  engine::Vec3 rotation;  // local Euler angles
};

struct TidyObjectSpec {
  std::string name;  // object names are name + member id, unique in a scene
  std::vector<TidyPart> parts;
  engine::Vec3 correctPosition, correctRotation;
  engine::Vec3 wrongPosition, wrongRotation;
};

struct TidyMember {
  int32_t id = 0;
  std::vector<TidyPart> furniture;  // on the station, never moved
  std::vector<TidyObjectSpec> objects;
  // The effect of a tidied object shows this far above where it belongs.
  engine::Vec3 effectLift{0, 0.6f, 0};
  engine::Vec3 camPos{0, 7.0f, -6.6f};
  engine::Vec3 camRot{35, 0, 0};
};

// The three rooms: 28 the practice room, 29 the lounge, 30 the office.
const std::vector<TidyMember>& TidyMembers();
