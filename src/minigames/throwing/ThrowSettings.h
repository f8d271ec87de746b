#pragma once
// The throwing station's tables. One curved-throw controller and one flick thrower serve every
// way the studio throws: a row of settings says how strong a throw is, how far each axis may go,
// and which of the controller's habits (setting the curve's side from the circling, spinning
// the rubbish while it is dragged, winding the spin down when it stops) the row keeps. The bins
// and the rest of the station are the member's row.
#include <cstdint>
#include <string>
#include <vector>

#include "audio/SFX.h"
#include "engine/core/Math.h"

struct ThrowControllerSettings {
  std::string name;
  float factor = 230;        // force per unit of throw velocity
  float rotationSpeed = 2;
  engine::Vec3 minThrow{-0.8f, 0.3f, 1.2f};  // per-axis limits of the throw velocity
  engine::Vec3 maxThrow{0.8f, 1.5f, 2.1f};
  bool setsAngleDirection = false;     // the circling's side picks the curve's side
  bool spinsChildWhileDragging = false;  // the rubbish turns ±40° about z on each moving frame
  bool spinsDownOnStop = false;        // when the drag stops the spin winds down over 0.5 s
  bool spawnsOnEnable = false;         // a ball comes when enabled rather than when started
};

struct FlickSettings {
  std::string name;
  float throwForceInXandY = 1;
  float throwForceInZ = 50;
  bool findsOwnBody = false;  // the twin takes the body on its own object when it starts
};

struct TrashCanSpec {
  engine::Vec3 position;  // the bin's foot on the station
  engine::Vec3 size;      // outer size
  engine::Color color;
  SFX sfx = SFX::CORRECT_ANSWERR;
};

struct ThrowingMember {
  int32_t id = 6;
  std::string controller;  // a row of ThrowControllers()
  float ballMass = 1.5f;
  float ballRadius = 0.24f;
  engine::Vec3 ballAt;      // where a ball waits to be thrown
  engine::Vec3 throwArea;   // the area's centre: a press there takes the ball
  engine::Vec3 throwAreaSize;
  engine::Vec3 target;      // the aim point the curve winds towards
  std::vector<TrashCanSpec> bins;
  engine::Vec3 camPos;
  engine::Vec3 camRot;
};

// The controller's configurations: the curved throw, and the alternative that sets the curve's
// side, spins the rubbish while dragged and winds it down.
const std::vector<ThrowControllerSettings>& ThrowControllers();
const ThrowControllerSettings* FindThrowController(const std::string& name);
// The flick thrower's: the one handed its body, and its twin that finds its own.
const std::vector<FlickSettings>& FlickThrowers();
const std::vector<ThrowingMember>& ThrowingMembers();
