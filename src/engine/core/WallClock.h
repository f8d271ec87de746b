#pragma once
// The wall clock used for stamps (last seen, offline income). Injectable so tests can move it
// and change its time zone.
#include <chrono>
#include <cstdint>

namespace engine {

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  virtual ~WallClock() = default;
  virtual TimePoint NowUtc() const = 0;
  // Offset of local time from UTC at `when` (east positive).
  virtual std::chrono::seconds UtcOffset(TimePoint when) const = 0;
};

// The machine's clock and time zone.
class SystemClock final : public WallClock {
 public:
  TimePoint NowUtc() const override { return std::chrono::system_clock::now(); }
  std::chrono::seconds UtcOffset(TimePoint when) const override;
};

// A clock that stands still until moved; its zone is a fixed offset.
class ManualClock final : public WallClock {
 public:
  explicit ManualClock(TimePoint start = TimePoint{std::chrono::seconds{1'800'000'000}}) : now_(start) {}
  TimePoint NowUtc() const override { return now_; }
  std::chrono::seconds UtcOffset(TimePoint) const override { return offset_; }
  void Set(TimePoint t) { now_ = t; }
  void Advance(std::chrono::duration<double> d) {
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
  }
  void SetUtcOffset(std::chrono::seconds offset) { offset_ = offset; }

 private:
  TimePoint now_;
  std::chrono::seconds offset_{0};
};

}  // namespace engine
