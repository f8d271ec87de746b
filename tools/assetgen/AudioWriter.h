#pragma once
#include <filesystem>
#include <string>

#include "Dsp.h"

namespace assetgen {

// 16-bit PCM WAV, mono, 48 kHz. Throws std::runtime_error when the file cannot be written.
void WriteWav(const std::filesystem::path& path, const Mono& samples);
// MP3 (layer III) through libsndfile, mono, 48 kHz. Mono stems halve the encoding time and
// the download; the layers are heard together, so little is lost.
void WriteMp3(const std::filesystem::path& path, const Mono& samples);

}  // namespace assetgen
