#pragma once
// The cable station's row: where the sockets, the loose plugs and the cables' roots are, how the
// cables hang, the guitar's strings with the sound each plug brings, and the song layers that
// open as the strings come to life.
#include <cstdint>
#include <vector>

#include "audio/SFX.h"
#include "engine/core/Math.h"

struct CableSpec {
  engine::Vec3 root;  // where the cable leaves the amp
  engine::Vec3 rest;  // where its loose plug lies, on the plug board (its z is the board's)
  engine::Color color;
};

struct RopeSettings {
  float cableLength = 0.5f;
  int totalSegments = 5;
  float segmentsPerUnit = 2;
  float cableWidth = 0.1f;
  int verletIterations = 1;
  int solverIterations = 1;
  float stiffness = 1;  // carried: the constraint is always stiff
};

struct CableMember {
  int32_t id = 7;
  std::vector<CableSpec> cables;
  std::vector<engine::Vec3> sockets;
  float boardZ = 0;  // the plane the plugs travel in
  RopeSettings rope;
  // The string sound of each plug in turn, and the layers open after plug n (index n - 1).
  std::vector<SFX> stringSounds;
  std::vector<int32_t> layersAfterPlug;
  engine::Vec3 neck;  // the guitar neck the strings run along
  float neckLength = 4;
  engine::Vec3 camPos;
  engine::Vec3 camRot;
};

const std::vector<CableMember>& CableMembers();
