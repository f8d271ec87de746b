#pragma once
// The songs as the production screens see them: what a page shows of a song, the hires and the
// publish, the stems on the device and in memory, the four-stem download, and the song lab's
// layered player. The screens own no song state; the song manager behind this desk does.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"

// A musician's job, which is also a timeline lane.
enum class Job : int32_t { VOCAL = 0, GUITAR = 1, PIANO = 2, DRUM = 3 };
inline constexpr int kJobs = 4;
inline constexpr std::array<Job, kJobs> kAllJobs{Job::VOCAL, Job::GUITAR, Job::PIANO, Job::DRUM};
inline constexpr int Index(Job job) { return static_cast<int>(job); }
// "Vocalist", "Guitarist", "Pianist", "Drummer".
const char* RoleName(Job job);

// One song as the screens show it; every array is indexed by Job.
struct SongSheet {
  int32_t id = 0;
  std::string artist;
  std::string songTitle;
  std::array<std::string, kJobs> names;
  std::array<int32_t, kJobs> prices{};
  std::array<engine::Color, kJobs> portraits{};
  int32_t fansIncrement = 0;  // fans per hour once published
  int32_t moneyReward = 0;    // money per second once published
  std::array<bool, kJobs> hired{};
  bool published = false;

  // "Artist-Title", the line every production screen heads a song with.
  std::string Line() const { return artist + "-" + songTitle; }
  int32_t HiredCount() const;
  bool AllHired() const { return HiredCount() == kJobs; }
};

// How a caller follows the four-stem download (the same events for every caller).
struct DownloadDisplay {
  std::function<void()> started;
  std::function<void(int stem, int32_t value, int32_t overall)> progress;
  std::function<void()> ready;
  std::function<void()> failed;
};

enum class DownloadStart { InMemory, OnDevice, Started, Joined, Unknown };

class SongDesk {
 public:
  virtual ~SongDesk() = default;

  virtual int32_t Count() const = 0;
  // The song at `position` (0-based, id = position + 1).
  virtual SongSheet Sheet(int32_t position) const = 0;
  bool Published(int32_t position) const { return position >= 0 && position < Count() && Sheet(position).published; }

  // Songs that ship with the game (id 1) are always ready.
  virtual bool InMemory(int32_t id) const = 0;
  virtual bool OnDevice(int32_t id) const = 0;
  virtual DownloadStart Download(int32_t id, DownloadDisplay display) = 0;
  virtual bool Downloading(int32_t id) const = 0;

  // Stores the hire of one musician; the caller has taken the price.
  virtual void Hire(int32_t id, Job job) = 0;
  // Publishes a song whose four musicians are hired; true only when it was published now.
  virtual bool Publish(int32_t id) = 0;

  // The song lab's four-layer player.
  virtual void Load(int32_t id) = 0;
  virtual void Play() = 0;
  virtual void Pause() = 0;
  virtual void Stop() = 0;
  virtual bool Playing() const = 0;
  virtual void SetReady(Job job, bool ready) = 0;
};
