#pragma once
// One second of frames summed up: how many, how fast, and the logic cost's median and 99th
// percentile. Fed one frame's cost at a time; a row comes out when the second is full.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FrameCost.h"

namespace engine::ui {

struct FrameStatsRow {
  int64_t frames = 0;  // since launch, at the end of the second
  double fps = 0;
  double logicP50 = 0, logicP99 = 0;
  double layoutMs = 0, drawMs = 0;  // means over the second
  int drawCalls = 0, triangles = 0, textureBinds = 0, uiQuads = 0;  // of the last frame
  double rssMb = 0;

  static std::string CsvHeader();
  std::string Csv() const;
  // Two lines for the overlay.
  std::string Summary() const;
};

class FrameStatsWindow {
 public:
  // `gameSeconds` is the frame's length as the game saw it (it closes the second); `wallSeconds`
  // is how long it took, for the rate.
  std::optional<FrameStatsRow> Add(const FrameCost& cost, double gameSeconds, double wallSeconds, int64_t frameCount);

 private:
  std::vector<double> logic_;
  double layout_ = 0, draw_ = 0, game_ = 0, wall_ = 0;
};

// Resident memory of this process in megabytes; 0 where it cannot be read.
double ResidentMegabytes();

}  // namespace engine::ui
