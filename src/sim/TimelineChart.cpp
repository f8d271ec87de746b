/*
 * Draws a timeline into a PNG through PLplot's global state, which makes the order of calls
 * matter: device, file name, size and colours come before plinit, and plend finishes the file. The
 * rows are first turned into plain x and y arrays, with money and income already as logarithms.
 * Two windows then share one viewport, the first for the left axis and the second for the levels
 * on the right.
 */
#include "sim/TimelineChart.h"

#include <plplot/plplot.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <system_error>
#include <vector>

namespace sim {

namespace {

constexpr const char* kDevice = "pngcairo";

// Colour map 0 entries the chart uses.
enum Colour : PLINT { kBackground = 0, kInk = 1, kMoney = 2, kIncome = 3, kLevel = 4, kGrid = 5 };

// The level has hours of its own because each change adds an extra point, so its arrays can be
// longer than the others.
struct Series {
  std::vector<PLFLT> hours, money, income, levelHours, level;
  PLFLT lowLog = 0, highLog = 1;
  PLFLT topLevel = 2;
};

// Below 1 a log axis has nothing to say about money; 0 (nothing earned) sits on the floor.
PLFLT Log10AtLeastOne(double v) { return std::log10(std::max(v, 1.0)); }

Series Prepare(const Timeline& timeline) {
  Series s;
  PLFLT low = 1e300, high = -1e300;
  for (const TimelineRow& row : timeline.rows()) {
    const PLFLT h = row.seconds / 3600;
    s.hours.push_back(h);
    s.money.push_back(Log10AtLeastOne(row.money.ToDouble()));
    s.income.push_back(Log10AtLeastOne(row.incomePerSec));
    low = std::min({low, s.money.back(), s.income.back()});
    high = std::max({high, s.money.back(), s.income.back()});
    // A step: the old level up to this moment, then the new one.
    if (!s.level.empty() && s.level.back() != row.level) {
      // Going from level 1 to 2 at hour 1.5 adds (1.5, 1) and then (1.5, 2), which draws a
      // vertical edge.
      s.levelHours.push_back(h);
      s.level.push_back(s.level.back());
    }
    s.levelHours.push_back(h);
    s.level.push_back(row.level);
    // One level of headroom keeps the line off the top of the window.
    s.topLevel = std::max<PLFLT>(s.topLevel, row.level + 1);
  }
  s.lowLog = std::floor(low);
  // Values from 2.3 to 5.1 give an axis from 2 to 6. A flat run at exactly 3 would give two equal
  // ends, so the top becomes 4.
  s.highLog = std::max(std::ceil(high), s.lowLog + 1);
  return s;
}

bool DeviceAvailable() {
  const char** menus = nullptr;
  const char** names = nullptr;
  int count = 64;
  std::vector<const char*> menuBuffer(static_cast<size_t>(count)), nameBuffer(static_cast<size_t>(count));
  menus = menuBuffer.data();
  names = nameBuffer.data();
  // On entry count is the room in both arrays, on return the number of devices listed.
  plgDevs(&menus, &names, &count);
  for (int i = 0; i < count; ++i)
    if (std::string(names[i]) == kDevice) return true;
  return false;
}

void SetColours() {
  plscmap0n(8);
  plscol0(kBackground, 255, 255, 255);
  plscol0(kInk, 40, 40, 48);
  plscol0(kMoney, 33, 102, 172);
  plscol0(kIncome, 230, 120, 20);
  plscol0(kLevel, 60, 150, 70);
  plscol0(kGrid, 215, 215, 220);
}

void Line(Colour colour, const std::vector<PLFLT>& x, const std::vector<PLFLT>& y) {
  plcol0(colour);
  plwidth(2.0);
  plline(static_cast<PLINT>(x.size()), x.data(), y.data());
  // The pen width is global, so it is put back for the axes drawn later.
  plwidth(1.0);
}

void Legend() {
  // Both the number of entries and of columns: another entry needs a value in every array below
  // and widens the single row.
  constexpr int n = 3;
  std::array<PLINT, n> opts{PL_LEGEND_LINE, PL_LEGEND_LINE, PL_LEGEND_LINE};
  std::array<PLINT, n> textColours{kInk, kInk, kInk};
  std::array<const char*, n> texts{"money", "income per second", "level (right axis)"};
  std::array<PLINT, n> lineColours{kMoney, kIncome, kLevel};
  std::array<PLINT, n> lineStyles{1, 1, 1};
  std::array<PLFLT, n> lineWidths{2.0, 2.0, 2.0};
  PLFLT width = 0, height = 0;
  plcol0(kInk);
  // Below the axis title, one row: it never hides a line, whatever the run looks like.
  pllegend(&width, &height, PL_LEGEND_BACKGROUND, PL_POSITION_BOTTOM | PL_POSITION_OUTSIDE, 0.0, 0.17, 0.04,
           kBackground, kInk, 1, 1, n, n, opts.data(), 0.8, 0.85, 2.0, 0.0, textColours.data(), texts.data(), nullptr,
           nullptr, nullptr, nullptr, lineColours.data(), lineStyles.data(), lineWidths.data(), nullptr, nullptr,
           nullptr, nullptr);
}

// Whole levels on the right axis, about eight of them at most.
PLFLT LevelStep(PLFLT topLevel) {
  // A top level of 31 gives 15.5 intervals at step 2, too many, and 6.2 at step 5, so 5 is chosen.
  for (PLFLT step : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0})
    if (topLevel / step <= 8) return step;
  return 100;
}

void Draw(const Series& s, PLFLT hours, const std::string& title) {
  pladv(0);
  plvpor(0.09, 0.90, 0.22, 0.90);
  // The left axis: money and income, decades labelled as powers of ten.
  plwind(0, hours, s.lowLog, s.highLog);
  // The pale grid goes first so that the frame and ticks lie over it.
  plcol0(kGrid);
  plbox("g", 0, 0, "g", 1, 0);
  plcol0(kInk);
  plbox("bcnst", 0, 0, "bnstvl", 1, 0);
  pllab("simulated hours", "money, income per second", title.c_str());
  Line(kMoney, s.hours, s.money);
  Line(kIncome, s.hours, s.income);
  Legend();
  // The right axis: the player level, as steps.
  plwind(0, hours, 0, s.topLevel);
  // The viewport is unchanged, but y now counts levels and no longer logarithms, so nothing for
  // the left axis may be drawn after this point.
  plcol0(kInk);
  plbox("", 0, 0, "cmtv", LevelStep(s.topLevel), 0);
  plmtex("r", 3.5, 0.5, 0.5, "player level");
  Line(kLevel, s.levelHours, s.level);
}

}  // namespace

std::string TimelineChart::Write(const Timeline& timeline, const std::filesystem::path& file, const std::string& title) {
  if (timeline.rows().size() < 2) return "a chart needs at least two minutes of timeline";
  if (!DeviceAvailable()) return std::string("PLplot has no '") + kDevice + "' device here (install plplot-driver-cairo)";
  const Series s = Prepare(timeline);
  // A window of zero width cannot be drawn, so the axis spans at least one minute.
  const PLFLT hours = std::max<PLFLT>(s.hours.back(), 1.0 / 60);
  std::error_code ec;
  // A PNG left from an earlier run would let the check at the end pass although nothing was drawn.
  std::filesystem::remove(file, ec);
  plsdev(kDevice);
  plsfnam(file.c_str());
  const std::string geometry = std::to_string(kWidth) + "x" + std::to_string(kHeight);
  plsetopt("geometry", geometry.c_str());
  SetColours();
  plinit();
  plfontld(1);
  Draw(s, hours, title);
  plend();
  // plinit and plend return nothing, so success is judged by the file itself.
  if (!std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0)
    return "PLplot did not write " + file.string();
  return "";
}

}  // namespace sim
