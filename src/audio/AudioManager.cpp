/*
 * Loads the game's short sounds into tables and plays them through two audio sources, one for
 * effects and one for instruments. Preload creates the sources and empty tables first, then fills
 * the slots one clip at a time, so playing may meet a slot that is still null. The instrument and
 * pad methods share `temp` as their position, which is why each checks it against its own length
 * before use. Phrases take their bank from `tempType`, while pad patterns read `launchPad`.
 */
#include "audio/AudioManager.h"

#include "audio/AudioResources.h"
#include "common/Const.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"

namespace {

constexpr int32_t kDrumPads = 8;

// Drum kit pads in the order the drum mini-games number them.
constexpr std::array<SFX, kDrumPads> kDrumKit{
    SFX::DRUM_BELL, SFX::DRUM_SNARE, SFX::DRUM_RACK_TOM, SFX::DRUM_RACK_TOM1,
    SFX::DRUM_KICK, SFX::DRUM_CRASH_RIGHT, SFX::DRUM_FLOOR_TOM, SFX::DRUM_CLOSED,
};

// Counts on nine consecutive SFX values starting at LAUNCHPAD_1: pad 0 gives LAUNCHPAD_1 itself
// and pad 8 the value eight above it. Other pads give DEFAULT, which PlayPattern takes as no new
// clip.
SFX LaunchPadEffect(int32_t pad) {
  constexpr int32_t kPads = 9;
  if (pad < 0 || pad >= kPads) return SFX::DEFAULT;
  return static_cast<SFX>(static_cast<int32_t>(SFX::LAUNCHPAD_1) + pad);
}

// Pad 4, for example, gives DRUM_KICK; a pad outside 0 to 7 gives DEFAULT.
SFX DrumEffect(int32_t pad) {
  if (pad < 0 || pad >= kDrumPads) return SFX::DEFAULT;
  return kDrumKit[static_cast<std::size_t>(pad)];
}

// NotePath("Bass", 2, 5) yields the SFX path followed by "Kestrune/Bass2/5".
std::string NotePath(const char* instrument, int32_t bank, int32_t note) {
  return std::string(Const::SFX_PATH) + "Kestrune/" + instrument + std::to_string(bank) + "/" + std::to_string(note);
}

// Stores a loaded clip in whatever table the field holds when the load reports: a later run
// may have replaced the table meanwhile, and its slots are the ones that will be played.
void Store(std::vector<AudioManager::Clip>& table, int32_t index, AudioManager::Clip clip) {
  if (index >= 0 && static_cast<std::size_t>(index) < table.size()) table[static_cast<std::size_t>(index)] = std::move(clip);
}

}  // namespace

std::string AudioManager::EffectPath(SFX sfx) { return Const::SFX_PATH + SBSFX(sfx); }
std::string AudioManager::BassPath(int32_t bank, int32_t note) { return NotePath("Bass", bank, note); }
std::string AudioManager::PianoPath(int32_t bank, int32_t note) { return NotePath("Piano", bank, note); }
std::string AudioManager::GuitarPath(int32_t bank, int32_t note) { return NotePath("Guitar", bank, note); }

void AudioManager::Start() { StartRoutine(Preload()); }

// --- loading -------------------------------------------------------------------------------

engine::Routine AudioManager::Preload() {
  // Lives in the routine's frame, so a run that is stopped part-way still counts itself out;
  // the frame may outlast the manager when another routine awaits this one.
  struct Running {
    // Refers to the manager's own counter, so it must not be touched once the life token says the
    // manager is gone.
    int32_t& count;
    std::weak_ptr<bool> life;
    Running(int32_t& c, std::weak_ptr<bool> l) : count(c), life(std::move(l)) { ++count; }
    ~Running() {
      if (auto alive = life.lock(); alive && *alive) --count;
    }
  } running{preloads_, LifeToken()};
  MakePlayers();
  // The tables need their full size before any load reports, since Store drops a clip whose index
  // lies outside the table.
  MakeTables();
  AudioResources::Prefetch(ClipPaths());
  co_await engine::NextFixedStep{};
  co_await LoadEffects();
  co_await LoadBanks();
}

void AudioManager::MakePlayers() {
  audioSourceSFX = gameObject().AddComponent<engine::AudioSource>();
  audioSourceInstrument = gameObject().AddComponent<engine::AudioSource>();
  gameObject().AddComponent<engine::AudioSource>();  // a spare the game never plays on
  audioSourceSFX->SetVolume(kEffectsVolume);
  audioSourceInstrument->SetVolume(kInstrumentVolume);
}

void AudioManager::MakeTables() {
  // Null marks a slot whose clip has not arrived; the table's size alone shows that it exists.
  SFXClip.assign(Const::TOTAL_SFX, nullptr);
  for (int32_t b = 0; b < kBanks; ++b) {
    BassClip[static_cast<std::size_t>(b)].assign(kBassNotes, nullptr);
    PianoClip[static_cast<std::size_t>(b)].assign(kPianoNotes, nullptr);
    GuitarClip[static_cast<std::size_t>(b)].assign(kGuitarNotes, nullptr);
  }
}

// Must name the same clips as LoadEffects and LoadBanks: the effects plus 5 banks of 16 bass, 16
// piano and 8 guitar notes, 200 notes in all.
std::vector<std::string> AudioManager::ClipPaths() {
  std::vector<std::string> paths;
  for (int32_t v = 0; v < Const::TOTAL_SFX; ++v) paths.push_back(EffectPath(static_cast<SFX>(v)));
  for (int32_t b = 1; b <= kBanks; ++b) {
    for (int32_t n = 1; n <= kBassNotes; ++n) paths.push_back(BassPath(b, n));
    for (int32_t n = 1; n <= kPianoNotes; ++n) paths.push_back(PianoPath(b, n));
    for (int32_t n = 1; n <= kGuitarNotes; ++n) paths.push_back(GuitarPath(b, n));
  }
  return paths;
}

engine::Routine AudioManager::LoadEffects() {
  for (int32_t v = 0; v < Const::TOTAL_SFX; ++v)
    co_await AudioResources::Load(EffectPath(static_cast<SFX>(v)), [this, v](Clip clip) { Store(SFXClip, v, std::move(clip)); });
}

// Goes note by note across the banks, so the opening notes of all five arrive before the later
// ones. Bass and piano share the outer loop, which works because both have 16 notes; a longer
// piano phrase would need a loop of its own.
engine::Routine AudioManager::LoadBanks() {
  for (int32_t n = 1; n <= kBassNotes; ++n) {
    for (int32_t b = 1; b <= kBanks; ++b)
      co_await AudioResources::Load(BassPath(b, n), [this, b, n](Clip clip) {
        // Paths count from 1 and tables from 0: bank 3, note 7 lands in BassClip[2][6].
        Store(BassClip[static_cast<std::size_t>(b - 1)], n - 1, std::move(clip));
      });
    for (int32_t b = 1; b <= kBanks; ++b)
      co_await AudioResources::Load(PianoPath(b, n), [this, b, n](Clip clip) {
        Store(PianoClip[static_cast<std::size_t>(b - 1)], n - 1, std::move(clip));
      });
  }
  for (int32_t n = 1; n <= kGuitarNotes; ++n)
    for (int32_t b = 1; b <= kBanks; ++b)
      co_await AudioResources::Load(GuitarPath(b, n), [this, b, n](Clip clip) {
        Store(GuitarClip[static_cast<std::size_t>(b - 1)], n - 1, std::move(clip));
      });
}

// --- playing -------------------------------------------------------------------------------

AudioManager::Clip AudioManager::Effect(SFX sfx) const {
  const auto value = static_cast<int32_t>(sfx);
  // Also covers the time before the first preload, when the table is empty and every value is out
  // of range.
  if (value < 0 || static_cast<std::size_t>(value) >= SFXClip.size()) return nullptr;
  return SFXClip[static_cast<std::size_t>(value)];
}

void AudioManager::PlaySFX(SFX sfx) {
  if (!loadingDone_) return;
  engine::AudioSource* player = audioSourceSFX.Get();
  Clip clip = Effect(sfx);
  if (player && clip) player->PlayOneShot(std::move(clip));
}

const AudioManager::Bank* AudioManager::CurrentBank(const std::array<Bank, kBanks>& banks) const {
  if (!ValidBank()) return nullptr;
  const Bank& bank = banks[static_cast<std::size_t>(tempType)];
  return bank.empty() ? nullptr : &bank;
}

// The bank must not be empty, or the remainder below would divide by zero; CurrentBank returns
// null for such a bank. With 8 guitar notes, a `temp` of 7 plays the last note and wraps to 0,
// while a leftover 12 plays the first and moves to 1. A null slot still advances the position.
AudioManager::Clip AudioManager::NextNote(const Bank& bank) {
  const auto length = static_cast<int32_t>(bank.size());
  // A position left over from another instrument's longer phrase starts this one over.
  if (temp < 0 || temp >= length) temp = 0;
  Clip note = bank[static_cast<std::size_t>(temp)];
  temp = (temp + 1) % length;
  return note;
}

void AudioManager::PlayPhrase(const std::array<Bank, kBanks>& banks) {
  engine::AudioSource* player = audioSourceInstrument.Get();
  if (!player) return;
  // Cuts off the previous note, so a phrase on this player sounds one note at a time. Without a
  // usable bank the clip set earlier stays, and Play starts that one.
  player->Stop();
  if (const Bank* bank = CurrentBank(banks)) player->SetClip(NextNote(*bank));
  player->Play();
}

void AudioManager::PlayBass() { PlayPhrase(BassClip); }
void AudioManager::PlayGuitar() { PlayPhrase(GuitarClip); }

void AudioManager::PlayPiano() {
  engine::AudioSource* player = audioSourceInstrument.Get();
  const Bank* bank = CurrentBank(PianoClip);
  // Returning before NextNote leaves the position where it was.
  if (!player || !bank) return;
  // One-shots, so a quick run of keys rings on together like a sustained piano.
  if (Clip note = NextNote(*bank)) player->PlayOneShot(std::move(note));
}

// Each touch plays one of the seven steps: `temp` picks the step, `launchPad` gives its pad number
// and `effectOf` turns that into an effect. With `temp` at 2 and launchPad[2] at 4, the drum
// version plays the kick and moves to step 3; after step 6 it returns to 0.
void AudioManager::PlayPattern(SFX (*effectOf)(int32_t pad)) {
  engine::AudioSource* player = audioSourceInstrument.Get();
  if (!player) return;
  player->Stop();
  if (temp < 0 || temp >= kPadSteps) temp = 0;
  const SFX effect = effectOf(launchPad[static_cast<std::size_t>(temp)]);
  // DEFAULT leaves the previous clip on the player, whereas an effect not loaded yet sets a null
  // clip.
  if (effect != SFX::DEFAULT) player->SetClip(Effect(effect));
  temp = temp >= kPadSteps - 1 ? 0 : temp + 1;
  player->Play();
}

void AudioManager::PlayLaunchPad() { PlayPattern(LaunchPadEffect); }
void AudioManager::PlayDrum() { PlayPattern(DrumEffect); }

// --- switches ------------------------------------------------------------------------------

void AudioManager::MuteSound(bool mute) {
  // Only the effects player is muted here; the instrument player is left alone. The record stores
  // whether sound is on, hence the inverted value.
  if (engine::AudioSource* player = audioSourceSFX.Get()) player->SetMute(mute);
  if (GameManager* gm = GameManager::Instance()) gm->SetSound(!mute);
}

void AudioManager::MuteBGM(bool mute) {
  // `music` starts out pointing at the null player, so the switch can be used before real music is
  // connected.
  music->MuteBGM(mute);
  if (GameManager* gm = GameManager::Instance()) gm->SetBGM(!mute);
}
