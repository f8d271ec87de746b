#include "songs/StemDownload.h"

int32_t StemDownload::overall() const { return (values_[0] + values_[1] + values_[2] + values_[3]) / 4; }

void StemDownload::Report(int stem, int32_t value) {
  if (stem < 1 || stem > 4) return;
  values_[static_cast<std::size_t>(stem - 1)] = value;
  const int32_t total = overall();
  // A display may start another download from its callback: walk a stable copy.
  const auto displays = displays_;
  for (const StemDownloadDisplay& d : displays)
    if (d.progress) d.progress(stem, value, total);
}

void StemDownload::Notify(std::function<void()> StemDownloadDisplay::*event) {
  const auto displays = displays_;
  for (const StemDownloadDisplay& d : displays)
    if (d.*event) (d.*event)();
}
