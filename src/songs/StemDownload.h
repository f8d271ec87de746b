#pragma once
// One song's four-stem download as every caller sees it: stems 1 to 4 one after another, each
// stored and checked before the next starts, then all four read into memory. Each caller
// (a song banner, the production timeline) brings its own display; a caller that asks while
// the song is already downloading joins the running download instead of starting another.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct StemDownloadDisplay {
  // A real download begins (or is joined): the caller shows its progress view.
  std::function<void()> started;
  // Stem `stem` reported `value` (0..99 while it arrives, 100 once stored and checked, -1 when
  // it failed); `overall` is (s1 + ... + s4) / 4, the percentage to show.
  std::function<void(int stem, int32_t value, int32_t overall)> progress;
  // All four stems are decoded and in the song's slots.
  std::function<void()> ready;
  // The download or the read failed; nothing partial is kept and the next try starts at stem 1.
  std::function<void()> failed;
};

// What a start found.
enum class StemDownloadStart {
  InMemory,  // nothing to do
  OnDevice,  // the stored stems are being read
  Started,   // a download began
  Joined,    // a download of this song was running; the display follows it
  Unknown,   // no such downloadable song
};

class StemDownload {
 public:
  explicit StemDownload(std::string id) : id_(std::move(id)) {}
  const std::string& id() const { return id_; }

  void Add(StemDownloadDisplay display) { displays_.push_back(std::move(display)); }
  // Stores stem `stem`'s value and tells every display.
  void Report(int stem, int32_t value);
  // Runs one of the displays' plain events (&StemDownloadDisplay::ready, ...) on each.
  void Notify(std::function<void()> StemDownloadDisplay::*event);
  int32_t overall() const;

 private:
  std::string id_;
  std::array<int32_t, 4> values_{};
  std::vector<StemDownloadDisplay> displays_;
};
