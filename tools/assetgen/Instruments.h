#pragma once
// Synthesised instruments. Each returns one mono note or hit, starting at its attack.
#include "Dsp.h"

namespace assetgen {

// Karplus-Strong string: `brightness` 0..1 shapes the pluck, `sustain` is the decay time (s).
Mono Pluck(double hz, double seconds, float brightness, double sustain, Rng& rng);
Mono Bass(double hz, double seconds, Rng& rng);
// Additive piano: slightly stretched partials, each dying faster than the one below.
Mono Piano(double hz, double seconds, float velocity, Rng& rng);
// Sung vowel: band-limited glottal saw through three formants, sliding from `vowelFrom`
// to `vowelTo` (0 = "ooh", 1 = "aah") with delayed vibrato.
Mono Voice(double hz, double seconds, float vowelFrom, float vowelTo, Rng& rng);
// Soft detuned saw chord through a low-pass, for pads and stabs.
Mono SynthChord(const std::vector<double>& hz, double seconds, double cutoff, double release, Rng& rng);

Mono Kick(float punch, double lowHz, Rng& rng);
Mono Snare(double toneHz, float snappy, Rng& rng);
Mono HiHat(bool open, Rng& rng);
Mono Tom(double hz, Rng& rng);
enum class CymbalKind { Crash, Ride, China, Splash, Bell };
Mono Cymbal(CymbalKind kind, double brightness, Rng& rng);
Mono HandDrum(double hz, double decay, float slap, Rng& rng);
Mono Sub808(double hz, double seconds, Rng& rng);
Mono Click(double hz, double seconds, Rng& rng);
Mono Shaker(Rng& rng);

}  // namespace assetgen
