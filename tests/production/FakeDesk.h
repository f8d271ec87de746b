/*
 * Calls a screen makes on the desk end up in plain public fields, which a test sets beforehand or
 * reads back afterwards. Ids count from 1 in list order, so song id 2 sits at index 1, whereas
 * Sheet takes the position itself. A download makes no progress alone: Download keeps the caller's
 * callbacks in downloads, and the test plays the network by calling progress, ready or failed on
 * them. Marking the song in inMemory or onDevice is also left to the test.
 */
#pragma once
// A song desk with songs in memory and a player that only records what it is told, for the
// screens' own rules; the tests against the real song manager use the real desk.
#include <array>
#include <map>
#include <vector>

#include "production/SongDesk.h"

class FakeDesk : public SongDesk {
 public:
  std::vector<SongSheet> songs;
  std::map<int32_t, bool> onDevice, inMemory;
  std::array<bool, kJobs> ready{};
  bool playing = false;
  int plays = 0, stops = 0, loads = 0;
  int32_t loaded = 0;
  std::vector<std::pair<int32_t, DownloadDisplay>> downloads;
  bool refusePublish = false;

  // `count` songs "Artist k"/"Song k", musicians priced 100 * k + job.
  explicit FakeDesk(int count = 3) {
    for (int k = 1; k <= count; ++k) {
      SongSheet s;
      s.id = k;
      s.artist = "Artist " + std::to_string(k);
      s.songTitle = "Song " + std::to_string(k);
      for (Job job : kAllJobs) {
        s.names[static_cast<size_t>(Index(job))] = "Name" + std::to_string(Index(job));
        s.prices[static_cast<size_t>(Index(job))] = 100 * k + Index(job);
        s.portraits[static_cast<size_t>(Index(job))] = engine::Color::Hex(0x8FA8E0 + 0x101010 * static_cast<uint32_t>(Index(job)));
      }
      s.fansIncrement = 60 * k;
      s.moneyReward = 5 * k;
      songs.push_back(s);
    }
  }

  int32_t Count() const override { return static_cast<int32_t>(songs.size()); }
  SongSheet Sheet(int32_t position) const override { return songs.at(static_cast<size_t>(position)); }
  // Song 1 needs no entry in the map. Other ids count as absent until a test sets them to true.
  bool InMemory(int32_t id) const override {
    auto it = inMemory.find(id);
    return id <= 1 || (it != inMemory.end() && it->second);
  }
  bool OnDevice(int32_t id) const override {
    auto it = onDevice.find(id);
    return id <= 1 || InMemory(id) || (it != onDevice.end() && it->second);
  }
  // Each accepted call appends an entry, even for an id already listed, so the size of downloads
  // counts the attempts.
  DownloadStart Download(int32_t id, DownloadDisplay display) override {
    if (InMemory(id)) return DownloadStart::InMemory;
    downloads.emplace_back(id, display);
    if (display.started) display.started();
    return DownloadStart::Started;
  }
  // Entries stay after ready or failed, so this means a download was once started for the id.
  bool Downloading(int32_t id) const override {
    for (const auto& d : downloads)
      if (d.first == id) return true;
    return false;
  }
  void Hire(int32_t id, Job job) override { songs.at(static_cast<size_t>(id - 1)).hired[static_cast<size_t>(Index(job))] = true; }
  // Refuses a second publish as well as an incomplete band; refusePublish forces the refusal for a
  // song that would otherwise pass.
  bool Publish(int32_t id) override {
    SongSheet& s = songs.at(static_cast<size_t>(id - 1));
    if (refusePublish || !s.AllHired() || s.published) return false;
    s.published = true;
    return true;
  }
  void Load(int32_t id) override {
    loaded = id;
    ++loads;
  }
  void Play() override {
    playing = true;
    ++plays;
  }
  void Pause() override { playing = false; }
  void Stop() override {
    playing = false;
    ++stops;
  }
  bool Playing() const override { return playing; }
  void SetReady(Job job, bool r) override { ready[static_cast<size_t>(Index(job))] = r; }

  void HireAll(int32_t id) {
    for (Job job : kAllJobs) Hire(id, job);
  }
};
