#pragma once
// The songs as the economy sees them: read their saved unlock flags once the player record is
// loaded, and visit each song's earnings in id order.
#include <cstdint>
#include <functional>
#include "roles/NullRole.h"

// What the economy reads of one song.
struct SongEconomy {
  bool isSongUnlocked = false;
  int32_t MoneyReward = 0;    // money per second once produced
  int32_t FansIncrement = 0;  // fans per hour once produced
};

class ISongs {
 public:
  using SongVisitor = std::function<void(const SongEconomy&)>;

  virtual ~ISongs() = default;
  virtual void InitSongs() = 0;
  virtual void ForEachSong(const SongVisitor& visit) const = 0;
};

// No songs: nothing to read and nothing earned.
class NullSongs : public ISongs, public NullRole<NullSongs> {
 public:
  void InitSongs() override {}
  void ForEachSong(const SongVisitor&) const override {}
};
