/*
 * Builds the songs section from three managers looked up in the scene. Without a SongManager the
 * whole section is null, and without a MusicManager the playlist keys are left out altogether. A
 * missing KestruneManager only affects the onDevice flag.
 */
#include "driver/SongsDump.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "songs/KestruneManager.h"
#include "songs/MusicManager.h"
#include "songs/SongManager.h"

namespace driver {

namespace {

using nlohmann::json;

// Keeps layer order 0 to 3, so a value's place in the array tells its layer.
json Cutoffs(const LayerPlayers& players) {
  json out = json::array();
  for (int layer = 0; layer < 4; ++layer) out.push_back(players.Cutoff(layer));
  return out;
}

}  // namespace

json SongsDump(engine::Engine& engine) {
  // Looked up rather than asked for: Instance() would make a manager where there is none.
  auto* songs = engine.scene().FindObjectOfType<SongManager>(true);
  if (!songs) return nullptr;
  auto* catalogue = engine.scene().FindObjectOfType<KestruneManager>(true);
  auto* music = engine.scene().FindObjectOfType<MusicManager>(true);
  json out;
  json list = json::array();
  for (const Song& song : songs->songs) {
    const SongProperty& p = song.songProperty;
    // Ids up to 1 count as on the device without asking the catalogue. Id 7 does so only if a
    // catalogue exists and its IsMusicExist("7") is not 0.
    list.push_back({{"id", p.id},
                    {"title", p.DisplayName()},
                    {"published", p.isSongUnlocked},
                    {"hired", {{"vocal", p.isVocalUnlocked}, {"guitar", p.isGuitarUnlocked},
                               {"piano", p.isPianoUnlocked}, {"drum", p.isDrumUnlocked}}},
                    {"onDevice", p.id <= 1 || (catalogue && catalogue->IsMusicExist(std::to_string(p.id)) != 0)},
                    {"inMemory", songs->StemsReady(song)}});
  }
  out["songs"] = list;
  out["songLabCutoffs"] = Cutoffs(songs->players);
  if (music) {
    json playlist = json::array();
    // An empty slot is written as null rather than skipped, so the later entries keep their
    // positions.
    for (const Song* song : music->unlockedSong) playlist.push_back(song ? json(song->songProperty.DisplayName()) : json(nullptr));
    out["playlist"] = playlist;
    out["playing"] = music->songPlayed;
    // Layer 0, the drum, stands for the whole song's position; without that source the position
    // reads 0.
    const engine::AudioSource* drum = music->players.Source(0);
    out["position"] = drum ? drum->time() : 0.0f;
    out["playlistCutoffs"] = Cutoffs(music->players);
  }
  return out;
}

}  // namespace driver
