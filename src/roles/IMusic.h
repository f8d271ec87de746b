#pragma once
// The background music as the rest of the game sees it: the playlist of four-stem songs whose
// layers open and close by low-pass cutoff, and the song lab's own four-layer player.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Routine.h"
#include "roles/NullRole.h"

namespace engine {
class AudioClip;
}

class IMusic {
 public:
  using Clips = std::array<std::shared_ptr<engine::AudioClip>, 4>;  // drum, guitar, piano, vocal

  virtual ~IMusic() = default;
  // Start-up step of the loading sequence: the playlist gets its default song.
  virtual engine::Routine Init() = 0;
  // The next song (previous with isPrev); isChange animates the current-song panel, isStatistic
  // leaves its title alone.
  virtual void PlayNextSong(bool isChange, bool isPrev, bool isStatistic) = 0;
  // Fades the playlist out; the players keep running, muffled.
  virtual void StopPlaying() = 0;
  // Stops the song lab's player (the song being produced).
  virtual void StopSongLabPlayer() = 0;
  virtual void MuteBGM(bool isMute) = 0;
  // Opens the first `count` layers (1..4: drum, guitar, piano, vocal) for a mini-game.
  virtual void PlayInstrument(int32_t count) = 0;
  // The clips the four playlist players hold now, for mini-games that play them on their own.
  virtual Clips CurrentClips() const = 0;
};

// No music: start-up ends at once, nothing plays and no clips are held.
class NullMusic : public IMusic, public NullRole<NullMusic> {
 public:
  engine::Routine Init() override { co_return; }
  void PlayNextSong(bool, bool, bool) override {}
  void StopPlaying() override {}
  void StopSongLabPlayer() override {}
  void MuteBGM(bool) override {}
  void PlayInstrument(int32_t) override {}
  Clips CurrentClips() const override { return {}; }
};
