#pragma once
// The game's effects, note banks, metronome and background loops, each a WAV under Resources/Audio/.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Dsp.h"

namespace assetgen {

struct SoundJob {
  std::string path;  // relative to the output folder, with extension
  std::function<Mono(Rng&)> make;
};

std::vector<SoundJob> EffectJobs();     // the 58 effects
std::vector<SoundJob> BankJobs();       // bass, piano and guitar phrases, note by note
std::vector<SoundJob> MetronomeJobs();  // click loops
std::vector<SoundJob> LoopJobs();       // the hand-drum rhythms' background loops
std::vector<SoundJob> WipingJobs();     // the rubbing loop and the finishing shine

}  // namespace assetgen
