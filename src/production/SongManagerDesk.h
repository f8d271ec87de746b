#pragma once
// The song desk over the song manager and the catalogue manager: the records and their flags,
// the stems on the device and in memory with the shared four-stem download, and the song lab's
// player.
#include "production/SongDesk.h"

class SongManager;
class KestruneManager;

class SongManagerDesk final : public SongDesk {
 public:
  SongManagerDesk(SongManager& songs, KestruneManager& catalogue) : songs_(&songs), catalogue_(&catalogue) {}

  int32_t Count() const override;
  SongSheet Sheet(int32_t position) const override;
  bool InMemory(int32_t id) const override;
  bool OnDevice(int32_t id) const override;
  DownloadStart Download(int32_t id, DownloadDisplay display) override;
  bool Downloading(int32_t id) const override;
  void Hire(int32_t id, Job job) override;
  bool Publish(int32_t id) override;
  void Load(int32_t id) override;
  void Play() override;
  void Pause() override;
  void Stop() override;
  bool Playing() const override;
  void SetReady(Job job, bool ready) override;

 private:
  SongManager* songs_;
  KestruneManager* catalogue_;
};
