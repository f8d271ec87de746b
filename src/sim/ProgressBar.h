#pragma once
// A one-line progress bar redrawn in place ("\r"), only when the shown percentage changes.
#include <ostream>
#include <string>

namespace sim {

class ProgressBar {
 public:
  static constexpr int kWidth = 40;

  ProgressBar(std::ostream& out, std::string label) : out_(out), label_(std::move(label)) {}

  // `done` of `total`; `detail` follows the bar ("6.2 h of 24 h").
  void Show(double done, double total, const std::string& detail);
  // Ends the line.
  void Finish();

  // The line drawn for that fraction (no carriage return).
  static std::string Line(const std::string& label, double fraction, const std::string& detail);

 private:
  std::ostream& out_;
  std::string label_;
  int shown_ = -1;
};

}  // namespace sim
