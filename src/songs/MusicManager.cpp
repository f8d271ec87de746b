/*
 * Runs the playlist as routines that move the four layers' cutoffs in fixed steps. PlayNextSong
 * starts a loop that fades out, picks a song whose stems are all in memory, swaps the clips, fades
 * in and waits until the song is nearly over. PlayNextSong and StopPlaying each stop the other's
 * routine first, because both write the same cutoffs. Awake loads the default song and creates the
 * players these routines need; Init then adds that song to the playlist.
 */
#include "songs/MusicManager.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTweens.h"
#include "songs/KestruneManager.h"
#include "songs/SongData.h"
#include "songs/SongManager.h"

void MusicManager::Awake() {
  SongData data = SongData::Load(engine().assetDir());
  defaultSong = std::move(data.defaultSong);
  // Runs on the member after the move, because the playlist points at this very object and ClipsAt
  // reads its clips.
  SongData::LoadShippedClips(defaultSong.songProperty, engine().assetDir());
  horizonColor = std::move(data.horizonColor);
  bottomColor = std::move(data.bottomColor);
  // Looping keeps the music going after SongChange has ended outside the menu.
  players.Create(gameObject(), "Playlist", true);
}

engine::Routine MusicManager::Init() {
  if (KestruneManager* k = KestruneManager::Instance()) co_await k->WaitForCatalog();
  co_await engine::NextFixedStep{};
  AddSong(defaultSong);
}

// Stores the song's address, so the caller's Song must outlive its place in the playlist and must
// not move. Duplicates are matched by id, so a second object with the same id is ignored.
void MusicManager::AddSong(const Song& song) {
  const int32_t id = song.songProperty.id;
  const bool listed = std::any_of(unlockedSong.begin(), unlockedSong.end(),
                                  [id](const Song* s) { return s->songProperty.id == id; });
  if (!listed) unlockedSong.push_back(&song);
}

// A negative songPlayed becomes a huge unsigned position, so one comparison covers both ends and
// the empty playlist.
const Song* MusicManager::CurrentSong() const {
  const auto p = static_cast<std::size_t>(songPlayed);
  return p < unlockedSong.size() ? unlockedSong[p] : nullptr;
}

void MusicManager::PlayNextSong(bool isChange, bool isPrev, bool isStatistic) {
  IStopPlaying.Stop();
  IPlayNextSong.Stop();
  IPlayNextSong = StartRoutine(SongChange(isChange, isPrev, isStatistic));
}

void MusicManager::StopPlaying() {
  IPlayNextSong.Stop();
  IStopPlaying.Stop();
  IStopPlaying = StartRoutine(FadeOut());
}

void MusicManager::PlayInstrument(int32_t count) {
  IStopPlaying.Stop();
  IPlayInstrument.Stop();
  IPlayInstrument = StartRoutine(OpenLayers(count));
}

void MusicManager::MuteBGM(bool isMute) { players.SetMute(isMute); }

void MusicManager::StopSongLabPlayer() {
  if (SongManager* sm = SongManager::Instance()) sm->Stop();
}

// After PlayInstrument the layers can stand at different cutoffs; the clamp keeps the closed ones
// at 0 while the drum is still coming down.
void MusicManager::AddToAll(float delta) {
  for (int layer = 0; layer < 4; ++layer) players.SetCutoff(layer, std::max(0.0f, players.Cutoff(layer) + delta));
}

LayerPlayers::Clips MusicManager::ClipsAt(std::size_t position) const {
  const Song* song = unlockedSong[position];
  SongManager* sm = SongManager::Instance();
  if (song == &defaultSong || !sm) {
    const SongProperty& p = song->songProperty;
    return {p.clipDrum, p.clipGuitar, p.clipPiano, p.clipVocal};
  }
  return sm->ClipsOf(*song);
}

// Steps round the playlist, wrapping at both ends, and tries the current song last, so a lone song
// repeats. With three songs and songPlayed 0, forward tries 1, 2, 0 and backward 2, 1, 0. An empty
// playlist gives -1.
int32_t MusicManager::NextPlayable(bool isPrev) {
  const auto count = static_cast<int32_t>(unlockedSong.size());
  int32_t p = songPlayed;
  for (int32_t tried = 0; tried < count; ++tried) {
    p = isPrev ? (p - 1 < 0 ? count - 1 : p - 1) : (p + 1 >= count ? 0 : p + 1);
    const LayerPlayers::Clips clips = ClipsAt(static_cast<std::size_t>(p));
    if (std::all_of(clips.begin(), clips.end(), [](const auto& c) { return c != nullptr; })) return p;
    const int32_t id = unlockedSong[static_cast<std::size_t>(p)]->songProperty.id;
    // The set remembers ids already reported, so repeated rounds do not fill the log.
    if (warnedWithoutStems_.insert(id).second)
      engine::Log::Warning("Playlist: song " + std::to_string(id) + " is skipped until its stems are downloaded");
  }
  return -1;
}

void MusicManager::Recolour(std::size_t position) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  // Colours repeat when the playlist is longer than the list: position 7 of five colours takes
  // colour 2. The empty check also prevents a modulo by zero.
  if (!horizonColor.empty()) engine::RenderTweens::GradientTop(*camera, horizonColor[position % horizonColor.size()], 1);
  if (!bottomColor.empty()) engine::RenderTweens::GradientBottom(*camera, bottomColor[position % bottomColor.size()], 1);
}

engine::Routine MusicManager::SongChange(bool isChange, bool isPrev, bool isStatistic) {
  for (;;) {
    // Checked again before each automatic change, so the loop ends once the menu is left; a new
    // PlayNextSong has to restart it.
    if (screens_ && screens_->CurrentState() != UISTATE::MENU) co_return;
    while (players.Cutoff(SongList::kDrum) > kFadedOut) {
      AddToAll(-kChangeStep);
      co_await engine::NextFixedStep{};
    }
    const int32_t p = NextPlayable(isPrev);
    if (p < 0) co_return;
    songPlayed = p;
    // Refers to the Song itself and not to the vector slot, so it survives AddSong growing the
    // playlist during the waits below.
    const Song& song = *unlockedSong[static_cast<std::size_t>(p)];
    players.SetClips(ClipsAt(static_cast<std::size_t>(p)));
    const engine::AudioSource* drum = players.Source(SongList::kDrum);
    // The drum stem's length stands for the whole song. A 180-second clip gives a wait of 170
    // seconds; a 12-second one gives 6, as half its length exceeds the 2 left over.
    const float length = drum && drum->clip() ? drum->clip()->length() : 0.0f;
    // All four restart without a yield in between, which keeps the stems together.
    players.ForEachSource([](engine::AudioSource& s) {
      s.Stop();
      s.Play();
    });
    Recolour(static_cast<std::size_t>(p));
    if (!isStatistic && screens_) screens_->ShowSongTitle(song.songProperty.DisplayName(), isChange);
    while (players.Cutoff(SongList::kDrum) < LayerPlayers::kOpen) {
      AddToAll(kChangeStep);
      co_await engine::NextFixedStep{};
    }
    // Reached only after the full fade-in, so a song skipped during its fade is not reported.
    if (KestruneManager* k = KestruneManager::Instance()) k->SongPreview(song, "Playlist", 2);
    // A clip too short to leave ten seconds plays to its middle rather than not at all.
    co_await engine::WaitSeconds{std::max(length - kAdvanceBeforeEnd, length * 0.5f)};
    // The next song, as the panel's next button would ask for it.
    isChange = true;
    isPrev = false;
    isStatistic = false;
  }
}

engine::Routine MusicManager::FadeOut() {
  // From 4000 Hz this takes 20 fixed steps, half as many as the fade in SongChange.
  while (players.Cutoff(SongList::kDrum) > 0) {
    AddToAll(-kStopStep);
    co_await engine::NextFixedStep{};
  }
}

engine::Routine MusicManager::OpenLayers(int32_t count) {
  if (count >= 1 && count <= 4) {
    // Watches the highest requested layer while raising the lower ones with it. Going from count 1
    // to 2 lifts the guitar from 0 to 4000 and the drum from 4000 to 8000, which still counts as
    // open.
    while (players.Cutoff(count - 1) < LayerPlayers::kOpen)
      for (int layer = 0; layer < count; ++layer) players.AddCutoff(layer, kOpenStep);
  }
  co_await engine::NextFixedStep{};
}
