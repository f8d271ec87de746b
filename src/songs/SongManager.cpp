/*
 * Keeps the songs' unlock flags in step with the stored preferences and fades a chosen song's four
 * stems in and out. Awake loads the records and sizes the stem slots; Init needs those records to
 * fill in flags and names and to feed the playlist. SetSong hands a song's clips to the layer
 * players, after which Play, Pause and Stop replace the running fade with a new one. The fades
 * share the layers' cutoffs and isPlay, so the three routine handles are stopped before another
 * fade starts.
 */
#include "songs/SongManager.h"

#include "common/PlayerPrefsExt.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "songs/KestruneManager.h"
#include "songs/MusicManager.h"
#include "songs/SongData.h"

namespace {

// The order the song lab opens and closes its layers in.
constexpr int kFadeOrder[] = {SongList::kDrum, SongList::kVocal, SongList::kGuitar, SongList::kPiano};
// SONG is left out on purpose: the tutorial reset walks this list and must not touch the published
// flag.
constexpr SongManager::INSTRUMENT kMusicians[] = {SongManager::INSTRUMENT::VOCAL, SongManager::INSTRUMENT::GUITAR,
                                                 SongManager::INSTRUMENT::PIANO, SongManager::INSTRUMENT::DRUM};

}  // namespace

// Init and UnlockSong both build their keys here, so changing a constant would cut players off
// from flags already stored. NONE has no constant and yields the bare id.
std::string SongManager::Key(INSTRUMENT flag, int32_t id) {
  const char* constant = "";
  switch (flag) {
    case INSTRUMENT::SONG: constant = "SAVED_KEY_UNLOCKED_SONG"; break;
    case INSTRUMENT::VOCAL: constant = "SAVED_KEY_UNLOCKED_VOCAL"; break;
    case INSTRUMENT::GUITAR: constant = "SAVED_KEY_UNLOCKED_GUITAR"; break;
    case INSTRUMENT::PIANO: constant = "SAVED_KEY_UNLOCKED_PIANO"; break;
    case INSTRUMENT::DRUM: constant = "SAVED_KEY_UNLOCKED_DRUM"; break;
    case INSTRUMENT::NONE: break;
  }
  return constant + std::to_string(id);
}

void SongManager::Awake() {
  SongData data = SongData::Load(engine().assetDir());
  songs = std::move(data.songs);
  for (Song& song : songs)
    if (song.songProperty.preload == 1) SongData::LoadShippedClips(song.songProperty, engine().assetDir());
  // Slots are indexed by id and ids start at 1, hence the extra one: 12 songs give slots 0 to 12,
  // with slot 0 unused.
  songList.assign(songs.size() + 1, SongList{});
  players.Create(gameObject(), "SongLab", true);
}

// The pointer leads into the songs vector and holds only until that vector is reloaded or resized.
// An unknown id gives null.
Song* SongManager::FindSong(int32_t id) {
  for (Song& song : songs)
    if (song.songProperty.id == id) return &song;
  return nullptr;
}

bool* SongManager::Flag(SongProperty& song, INSTRUMENT instrument) {
  switch (instrument) {
    case INSTRUMENT::SONG: return &song.isSongUnlocked;
    case INSTRUMENT::VOCAL: return &song.isVocalUnlocked;
    case INSTRUMENT::GUITAR: return &song.isGuitarUnlocked;
    case INSTRUMENT::PIANO: return &song.isPianoUnlocked;
    case INSTRUMENT::DRUM: return &song.isDrumUnlocked;
    case INSTRUMENT::NONE: break;
  }
  return nullptr;
}

void SongManager::Init() {
  GameManager* gm = GameManager::Instance();
  // The song-lab tutorial hands out song 1's musicians for free and takes them back on the next
  // launch until song 1 is out; once it is, nobody's hires are taken back.
  const bool resetMusicians = gm && gm->TutorialSongLab() && !PlayerPrefsExt::GetBool(Key(INSTRUMENT::SONG, 1), false);
  const Songs* catalogue = nullptr;
  if (KestruneManager* k = KestruneManager::Instance()) catalogue = &k->songs;
  for (Song& song : songs) {
    SongProperty& p = song.songProperty;
    if (resetMusicians)
      for (INSTRUMENT musician : kMusicians) PlayerPrefsExt::SetBool(Key(musician, p.id), false);
    // Read after the reset above, so musicians taken back already show as not hired.
    for (INSTRUMENT flag : {INSTRUMENT::SONG, INSTRUMENT::VOCAL, INSTRUMENT::GUITAR, INSTRUMENT::PIANO, INSTRUMENT::DRUM})
      *Flag(p, flag) = PlayerPrefsExt::GetBool(Key(flag, p.id), false);
    // The catalogue is optional, and an empty field in it keeps the name loaded with the record.
    if (const SongDownload* entry = catalogue ? catalogue->GetSongByID(std::to_string(p.id)) : nullptr) {
      if (!entry->artist.empty()) p.artist = entry->artist;
      if (!entry->title.empty()) p.songTitle = entry->title;
    }
    if (p.isSongUnlocked)
      if (MusicManager* music = MusicManager::Instance()) music->AddSong(song);
  }
  if (resetMusicians) engine::PlayerPrefs::Save();
}

void SongManager::ForEachSong(const SongVisitor& visit) const {
  for (const Song& song : songs) {
    const SongProperty& p = song.songProperty;
    visit(SongEconomy{p.isSongUnlocked, p.moneyReward, p.fansIncrement});
  }
}

void SongManager::UnlockSong(int32_t id, INSTRUMENT instrument) {
  Song* song = FindSong(id);
  bool* flag = song ? Flag(song->songProperty, instrument) : nullptr;
  // An unknown song, NONE and a flag that is already set all end here, so a repeated call neither
  // saves again nor adds the song to the playlist twice.
  if (!flag || *flag) return;
  if (instrument == INSTRUMENT::SONG && !song->songProperty.AllMusiciansHired()) return;
  PlayerPrefsExt::SetBool(Key(instrument, id), true);
  // The money the hire cost is already saved; the hire must not be lost to a crash either.
  engine::PlayerPrefs::Save();
  *flag = true;
  if (instrument == INSTRUMENT::SONG)
    if (MusicManager* music = MusicManager::Instance()) music->AddSong(*song);
}

LayerPlayers::Clips SongManager::ClipsOf(const Song& song) const {
  const SongProperty& p = song.songProperty;
  // Ids below 2 leave here too, so the cast below cannot wrap a negative id into a huge index.
  if (p.preload == 1 || p.id < 2) return {p.clipDrum, p.clipGuitar, p.clipPiano, p.clipVocal};
  const auto index = static_cast<std::size_t>(p.id);
  return index < songList.size() ? songList[index].clips : LayerPlayers::Clips{};
}

bool SongManager::StemsReady(const Song& song) const {
  for (const auto& clip : ClipsOf(song))
    if (!clip) return false;
  return true;
}

// Only the address is kept, so the song must outlive its use as currSong; pass a record from
// songs, not a temporary.
void SongManager::SetSong(const Song& song) {
  players.SetClips(ClipsOf(song));
  currSong = &song;
}

bool& SongManager::ReadyFlag(int layer) {
  switch (layer) {
    case SongList::kDrum: return isDrumReady;
    case SongList::kGuitar: return isGuitarReady;
    case SongList::kPiano: return isPianoReady;
    default: return isVocalReady;
  }
}

engine::RoutineHandle SongManager::StartFade(engine::Routine routine) {
  // On the game manager's object: a hidden song screen must not cut a fade short.
  GameManager* gm = GameManager::Instance();
  engine::Component* host = gm ? static_cast<engine::Component*>(gm) : this;
  return host->StartRoutine(std::move(routine));
}

// Starts all layers before the first wait, so the stems begin in the same step and stay aligned;
// muffled layers run along silently. The cutoffs then move one layer at a time, and isPlay turns
// true only after the last one.
engine::Routine SongManager::PlayRoutine() {
  for (int layer : {SongList::kVocal, SongList::kGuitar, SongList::kPiano, SongList::kDrum}) {
    engine::AudioSource* source = players.Source(layer);
    if (!source) continue;
    if (source->isPlaying()) source->UnPause();
    else source->Play();
  }
  for (int layer : kFadeOrder) {
    // The flag is read once, when the fade reaches this layer; a later change takes effect with
    // the next Play. At 400 per fixed step, a distance of 4000 takes ten steps.
    if (ReadyFlag(layer)) {
      while (players.Cutoff(layer) < LayerPlayers::kOpen) {
        players.AddCutoff(layer, kFadeStep);
        co_await engine::NextFixedStep{};
      }
    } else {
      while (players.Cutoff(layer) > LayerPlayers::kMuffled) {
        players.AddCutoff(layer, -kFadeStep);
        co_await engine::NextFixedStep{};
      }
    }
  }
  isPlay = true;
}

// Muffles the layers one by one and halts the sources only after the last, so no stem is cut off
// while still audible. Stop and Pause share this and differ only in the final call on each source.
engine::Routine SongManager::FadeAllDown(bool stopPlayers) {
  for (int layer : kFadeOrder) {
    while (players.Cutoff(layer) > LayerPlayers::kMuffled) {
      players.AddCutoff(layer, -kFadeStep);
      co_await engine::NextFixedStep{};
    }
  }
  players.SetAllCutoffs(0);
  for (int layer : {SongList::kVocal, SongList::kGuitar, SongList::kPiano, SongList::kDrum}) {
    engine::AudioSource* source = players.Source(layer);
    if (!source) continue;
    if (stopPlayers) source->Stop();
    else source->Pause();
  }
  isPlay = false;
}

void SongManager::Stop() {
  IPlay.Stop();
  IPause.Stop();
  IStop.Stop();
  IStop = StartFade(FadeAllDown(true));
}

void SongManager::Pause() {
  IStop.Stop();
  IPlay.Stop();
  IPause.Stop();
  IPause = StartFade(FadeAllDown(false));
}

void SongManager::Play() {
  Stop();
  IPause.Stop();
  IStop.Stop();
  IPlay.Stop();
  IPlay = StartFade(PlayRoutine());
  if (currSong)
    if (KestruneManager* k = KestruneManager::Instance()) k->SongPreview(*currSong, "Song Lab Screen", 0);
}
