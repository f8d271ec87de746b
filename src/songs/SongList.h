#pragma once
// The decoded stems of one downloadable song. Stem file n fills slot n - 1, and every player
// (song lab and playlist alike) takes the same slot: drums, guitar with bass, piano, vocal.
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"

struct SongList {
  static constexpr int kDrum = 0;
  static constexpr int kGuitar = 1;
  static constexpr int kPiano = 2;
  static constexpr int kVocal = 3;

  std::array<std::shared_ptr<engine::AudioClip>, 4> clips;

  // All four stems decoded: a song with fewer is not playable and must be read again.
  bool InMemory() const {
    for (const auto& clip : clips)
      if (!clip) return false;
    return true;
  }
};
