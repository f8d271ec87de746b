#pragma once
// Owns the song records, their production state and their stem slots, and plays a song on four
// layers for the song-lab screens: each layer is audible only while its musician is placed
// (the is...Ready flags the production timeline writes). The fades run on the game manager's
// object, so they go on while a song screen is hidden.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/SceneSingleton.h"
#include "engine/core/Routine.h"
#include "roles/ISongs.h"
#include "songs/LayerPlayers.h"
#include "songs/Song.h"
#include "songs/SongList.h"

class SongManager : public SceneSingleton<SongManager>, public ISongs {
 public:
  enum class INSTRUMENT : int32_t { NONE = 0, SONG = 1, VOCAL = 2, GUITAR = 3, PIANO = 4, DRUM = 5 };
  // A layer moves this far per fixed step while the song lab fades it.
  static constexpr float kFadeStep = 400.0f;

  LayerPlayers players;  // the song lab's four layers
  std::vector<SongList> songList;  // stem slots by song id (0 .. highest id)
  std::vector<Song> songs;         // every song in id order (id 1 first)
  bool isVocalReady = false;
  bool isGuitarReady = false;
  bool isPianoReady = false;
  bool isDrumReady = false;
  bool isPlay = false;
  const Song* currSong = nullptr;
  engine::RoutineHandle IPlay, IPause, IStop;

  // The preference key of one flag: the constant followed by the id ("SAVED_KEY_UNLOCKED_GUITAR12").
  static std::string Key(INSTRUMENT flag, int32_t id);

  // Reads the flags (resetting the musicians while the song-lab tutorial waits for song 1),
  // takes names from the catalogue by id and puts the published songs in the playlist.
  void Init();
  void InitSongs() override { Init(); }
  // Each song's earnings, in id order.
  void ForEachSong(const SongVisitor& visit) const override;

  // Hires a musician or publishes a song whose four musicians are hired. Stored and flushed at once.
  void UnlockSong(int32_t id, INSTRUMENT instrument);
  void SetSong(const Song& song);
  void Play();
  void Pause();
  void Stop();

  Song* FindSong(int32_t id);
  int32_t highestId() const { return static_cast<int32_t>(songs.size()); }
  // The clips of `song` in slot order: its own for songs that ship with the game, otherwise
  // its stem slots (empty while not in memory).
  LayerPlayers::Clips ClipsOf(const Song& song) const;
  bool StemsReady(const Song& song) const;

 protected:
  void Awake() override;

 private:
  bool& ReadyFlag(int layer);
  bool* Flag(SongProperty& song, INSTRUMENT instrument);
  engine::RoutineHandle StartFade(engine::Routine routine);
  engine::Routine PlayRoutine();
  engine::Routine FadeAllDown(bool stopPlayers);
};
