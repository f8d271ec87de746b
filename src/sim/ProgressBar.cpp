/*
 * Turns progress into a text bar drawn over the last one; shown_ holds the percentage on screen,
 * -1 when the line is unused.
 */
#include "sim/ProgressBar.h"

#include <algorithm>
#include <cmath>

namespace sim {

// Both values round down, so 0.999 gives 39 of 40 marks and 99%; only a full 1 fills the bar.
std::string ProgressBar::Line(const std::string& label, double fraction, const std::string& detail) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  const int filled = static_cast<int>(std::floor(fraction * kWidth));
  const int percent = static_cast<int>(std::floor(fraction * 100));
  return label + " [" + std::string(static_cast<size_t>(filled), '#') + std::string(static_cast<size_t>(kWidth - filled), '.') +
         "] " + std::to_string(percent) + "%  " + detail;
}

void ProgressBar::Show(double done, double total, const std::string& detail) {
  // A total of zero counts as finished, which avoids dividing by it.
  const double fraction = total > 0 ? done / total : 1;
  const int percent = static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 100));
  if (percent == shown_) return;
  shown_ = percent;
  out_ << '\r' << Line(label_, fraction, detail) << std::flush;
}

void ProgressBar::Finish() {
  if (shown_ >= 0) out_ << "\n" << std::flush;
  shown_ = -1;
}

}  // namespace sim
