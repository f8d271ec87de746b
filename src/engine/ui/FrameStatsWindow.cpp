/*
 * Collects frame costs until the game clock has covered one second, then condenses them into a row
 * that can be printed as a CSV line or as overlay text. Add keeps every logic cost of the window,
 * since percentiles need the single values, but only running sums for layout and drawing. Giving
 * out a row empties the samples and sums, while game time beyond the second carries over.
 */
#include "engine/ui/FrameStatsWindow.h"

#ifdef __linux__
#include <unistd.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

namespace engine::ui {

namespace {

// Nearest rank: the smallest value that at least `fraction` of the values do not exceed.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0;
  const auto wanted = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(values.size())));
  // With 60 values, a fraction of 0.5 wants the 30th (index 29) and 0.99 wants ceil(59.4), the
  // 60th. The clamp keeps a fraction of 0 or above 1 inside the array.
  const std::size_t rank = std::clamp<std::size_t>(wanted, 1, values.size()) - 1;
  // This reorders the values, which is why the vector is taken by value.
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(rank), values.end());
  return values[rank];
}

std::string Format(const char* format, auto... values) {
  char buffer[256];
  std::snprintf(buffer, sizeof buffer, format, values...);
  return buffer;
}

}  // namespace

std::string FrameStatsRow::CsvHeader() {
  // The column order must match the argument order in Csv().
  return "frames,fps,logic_ms_p50,logic_ms_p99,layout_ms,draw_ms,draw_calls,triangles,texture_binds,rss_mb,ui_quads";
}

std::string FrameStatsRow::Csv() const {
  return Format("%lld,%.1f,%.4f,%.4f,%.4f,%.4f,%d,%d,%d,%.1f,%d", static_cast<long long>(frames), fps, logicP50,
                logicP99, layoutMs, drawMs, drawCalls, triangles, textureBinds, rssMb, uiQuads);
}

std::string FrameStatsRow::Summary() const {
  return Format("%.0f fps  logic %.2f ms (p99 %.2f)\nlayout %.2f ms  draw %.2f ms  %d draw calls", fps, logicP50,
                logicP99, layoutMs, drawMs, drawCalls);
}

std::optional<FrameStatsRow> FrameStatsWindow::Add(const FrameCost& cost, double gameSeconds, double wallSeconds,
                                                   int64_t frameCount) {
  logic_.push_back(cost.logicMs);
  layout_ += cost.layoutMs;
  draw_ += cost.drawMs;
  game_ += gameSeconds;
  wall_ += wallSeconds;
  // The slack absorbs rounding: sixty steps of 1/60 may add up to slightly less than 1, and the
  // row would otherwise wait for another frame.
  if (game_ < 1.0 - 1e-9) return std::nullopt;
  FrameStatsRow row;
  const auto n = static_cast<double>(logic_.size());
  row.frames = frameCount;
  row.fps = wall_ > 0 ? n / wall_ : 0;
  row.logicP50 = Percentile(logic_, 0.5);
  row.logicP99 = Percentile(logic_, 0.99);
  row.layoutMs = layout_ / n;
  row.drawMs = draw_ / n;
  row.drawCalls = cost.drawCalls;
  row.triangles = cost.triangles;
  row.textureBinds = cost.textureBinds;
  row.uiQuads = cost.uiQuads;
  row.rssMb = ResidentMegabytes();
  logic_.clear();
  layout_ = draw_ = wall_ = 0;
  // Subtracting keeps the remainder, so 1.01 s leaves 0.01 s for the next row and the windows do
  // not drift.
  game_ -= 1.0;
  return row;
}

double ResidentMegabytes() {
#ifdef __linux__
  std::ifstream statm("/proc/self/statm");
  long long pages = 0, resident = 0;
  // The second field is the resident size, counted in pages; the first is read only to get past
  // it.
  if (!(statm >> pages >> resident)) return 0;
  return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
#else
  return 0;
#endif
}

}  // namespace engine::ui
