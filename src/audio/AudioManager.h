#pragma once
// Every short sound of the game: the effects named by SFX and the note banks that the instrument
// mini-games step through one touch at a time, plus the settings screen's two sound switches.
// The tables fill during the loading sequence; until then (and until the screens say loading is
// done) effects are dropped rather than queued, so nothing bursts out when the menu appears.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/SFX.h"
#include "common/SceneSingleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "roles/IMusic.h"
#include "roles/ISoundEffects.h"

class AudioManager : public SceneSingleton<AudioManager>, public ISoundEffects {
 public:
  using Clip = std::shared_ptr<engine::AudioClip>;
  using Bank = std::vector<Clip>;

  static constexpr int32_t kBanks = 5;
  static constexpr int32_t kBassNotes = 16;
  static constexpr int32_t kPianoNotes = 16;
  static constexpr int32_t kGuitarNotes = 8;
  static constexpr int32_t kPadSteps = 7;
  static constexpr float kEffectsVolume = 0.5f;
  static constexpr float kInstrumentVolume = 0.8f;

  std::vector<Clip> SFXClip;  // by SFX value
  // Bank b + 1 of each instrument sits at index b (BassClip[0] is the first bass phrase).
  std::array<Bank, kBanks> BassClip;
  std::array<Bank, kBanks> GuitarClip;
  std::array<Bank, kBanks> PianoClip;
  engine::Ref<engine::AudioSource> audioSourceSFX;
  engine::Ref<engine::AudioSource> audioSourceInstrument;
  // Written by the mini-games: the pad pattern, the position in the phrase or pattern, the bank.
  std::array<int32_t, kPadSteps> launchPad{};
  int32_t temp = 0;
  int32_t tempType = 0;

  // The music players the music switch reaches; none until the composition root connects them.
  IMusic* music = &NullMusic::Instance();

  // Makes fresh players and tables, then loads every effect and note one after another.
  engine::Routine Preload() override;
  // A preload run (the one started with the manager or the loading sequence's) is under way.
  bool isPreloading() const { return preloads_ > 0; }

  // While loading is not done, effects are dropped (a manager on its own plays them at once).
  void SetLoadingDone(bool done) override { loadingDone_ = done; }
  void PlaySFX(SFX sfx) override;
  void PlayBass();
  void PlayGuitar();
  void PlayPiano();
  void PlayLaunchPad();
  void PlayDrum();

  // The settings switches; each stores the player's choice in the record at once.
  void MuteSound(bool mute) override;
  void MuteBGM(bool mute) override;

  // Resource paths of the clips the tables hold.
  static std::string EffectPath(SFX sfx);
  static std::string BassPath(int32_t bank, int32_t note);  // bank and note count from 1
  static std::string PianoPath(int32_t bank, int32_t note);
  static std::string GuitarPath(int32_t bank, int32_t note);

 protected:
  void Start() override;

 private:
  Clip Effect(SFX sfx) const;
  bool ValidBank() const { return tempType >= 0 && tempType < kBanks; }
  // The bank `tempType` picks; null outside the five banks or before the tables exist.
  const Bank* CurrentBank(const std::array<Bank, kBanks>& banks) const;
  // The note at `temp`, moving `temp` on and round to the first note at the end of the phrase.
  Clip NextNote(const Bank& bank);
  void PlayPhrase(const std::array<Bank, kBanks>& banks);
  void PlayPattern(SFX (*effectOf)(int32_t pad));
  void MakePlayers();
  void MakeTables();
  // Every effect and note the preload loads, so their decoding can start at once.
  static std::vector<std::string> ClipPaths();
  engine::Routine LoadEffects();
  engine::Routine LoadBanks();

  int32_t preloads_ = 0;
  bool loadingDone_ = true;
};
