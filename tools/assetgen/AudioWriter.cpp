/*
 * Writes mono float samples to disk through libsndfile, as WAV or MP3. Both writers open the file
 * with one shared helper, clamp a copy of the samples, write it in one call and close the handle.
 */
#include "AudioWriter.h"

#include <sndfile.h>

#include <algorithm>
#include <stdexcept>

namespace assetgen {

namespace {

// The caller owns the returned handle and must close it with sf_close.
SNDFILE* OpenForWrite(const std::filesystem::path& path, int format, int channels) {
  std::filesystem::create_directories(path.parent_path());
  SF_INFO info{};
  info.samplerate = kRate;
  info.channels = channels;
  info.format = format;
  SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
  // With no handle to ask, sf_strerror(nullptr) reports the last failed open.
  if (!f) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
  return f;
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const Mono& samples) {
  SNDFILE* f = OpenForWrite(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1);
  Mono clipped(samples.size());
  // Samples beyond full scale could wrap around when converted to 16 bits, so they are clamped
  // first.
  std::transform(samples.begin(), samples.end(), clipped.begin(), [](float x) { return std::clamp(x, -1.0f, 1.0f); });
  sf_writef_float(f, clipped.data(), static_cast<sf_count_t>(clipped.size()));
  sf_close(f);
}

void WriteMp3(const std::filesystem::path& path, const Mono& samples) {
  SNDFILE* f = OpenForWrite(path, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 1);
  double level = 0.6;  // variable bit rate, about 64 kbit/s for a mono stem
  // Must be set before any samples are written.
  sf_command(f, SFC_SET_COMPRESSION_LEVEL, &level, sizeof(level));
  Mono clipped(samples.size());
  std::transform(samples.begin(), samples.end(), clipped.begin(), [](float x) { return std::clamp(x, -1.0f, 1.0f); });
  sf_writef_float(f, clipped.data(), static_cast<sf_count_t>(clipped.size()));
  sf_close(f);
}

}  // namespace assetgen
