#pragma once
// The studio's background music: a playlist of the default song and every published song, each
// played as its four stems on four synchronised layers. Layers are faded by their low-pass
// cutoffs. While the main menu shows, the playlist moves on by itself ten seconds before a song
// ends; every change re-colours the studio background and renames the current-song panel. The
// instrument mini-games open the layers one by one (PlayInstrument) and borrow the clips.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "common/SceneSingleton.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "roles/IMusic.h"
#include "songs/LayerPlayers.h"
#include "songs/PlaylistScreens.h"
#include "songs/Song.h"

class MusicManager : public SceneSingleton<MusicManager>, public IMusic {
 public:
  static constexpr float kChangeStep = 100.0f;     // per fixed step, song change fades
  static constexpr float kStopStep = 200.0f;       // per fixed step, the fade-out for a mini-game
  static constexpr float kOpenStep = 100.0f;       // per round of PlayInstrument
  static constexpr float kFadedOut = 10.0f;        // the change fade ends below this
  static constexpr float kAdvanceBeforeEnd = 10.0f;  // seconds before a song's end

  int32_t songPlayed = 0;
  std::vector<engine::Color> horizonColor;
  std::vector<engine::Color> bottomColor;
  // The playlist: the default song first, then songs in the order they were published.
  std::vector<const Song*> unlockedSong;
  LayerPlayers players;  // drum, guitar, piano, vocal
  Song defaultSong;
  engine::RoutineHandle IPlayNextSong, IStopPlaying, IPlayInstrument;

  void SetScreens(std::shared_ptr<PlaylistScreens> screens) { screens_ = std::move(screens); }

  // Start-up: waits for the song catalogue (the song manager's Init, which follows in the
  // loading sequence, names the songs from it), one fixed step, then the default song opens the
  // playlist.
  engine::Routine Init() override;
  // A song already in the playlist is not added again.
  void AddSong(const Song& song);
  void PlayNextSong(bool isChange, bool isPrev, bool isStatistic) override;
  void StopPlaying() override;
  void StopSongLabPlayer() override;
  // Opens the first `count` layers (drum, guitar, piano, vocal); other counts change nothing.
  void PlayInstrument(int32_t count) override;
  // Silences the four layers without touching their cutoffs or positions.
  void MuteBGM(bool isMute) override;
  Clips CurrentClips() const override { return players.CurrentClips(); }

  const Song* CurrentSong() const;

 protected:
  void Awake() override;

 private:
  engine::Routine SongChange(bool isChange, bool isPrev, bool isStatistic);
  engine::Routine FadeOut();
  engine::Routine OpenLayers(int32_t count);
  // The position `isPrev` leads to from songPlayed, passing over songs whose stems are not in
  // memory; -1 when nothing in the playlist can be played.
  int32_t NextPlayable(bool isPrev);
  LayerPlayers::Clips ClipsAt(std::size_t position) const;
  void Recolour(std::size_t position);
  void AddToAll(float delta);

  std::shared_ptr<PlaylistScreens> screens_;
  std::set<int32_t> warnedWithoutStems_;
};
