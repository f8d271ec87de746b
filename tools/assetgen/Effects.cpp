/*
 * Describes the game's effects, note banks and loops as jobs, each an output path paired with a
 * closure that renders the samples. The job functions only build lists; synthesis happens when a
 * closure is called with a random generator. Closures hold their notes and tempos by value, so
 * they stay valid after the tables and loop variables are gone. Most recipes layer instrument
 * sounds or the small tones below, then normalise to a chosen peak. Because one generator is
 * passed through a recipe, reordering the calls that draw from it changes the sound.
 */
#include "Effects.h"

#include <algorithm>

#include "Instruments.h"

namespace assetgen {

namespace {

// A global string built at start-up, so the job functions must not be called from another file's
// static initialiser.
const std::string kSfx = "Resources/Audio/SFX/";

// Sums parts that start at the given seconds, growing to the latest end; 0.07 starts at frame
// 3360. Levels are not adjusted, so overlapping loud parts can exceed 1 and need a Normalize
// afterwards.
Mono Mix(std::initializer_list<std::pair<Mono, double>> parts) {
  Mono out;
  for (const auto& [m, at] : parts) {
    const std::size_t start = Frames(at);
    if (start + m.size() > out.size()) out.resize(start + m.size(), 0.0f);
    for (std::size_t i = 0; i < m.size(); ++i) out[start + i] += m[i];
  }
  return out;
}

// A short bright tone: sine with a little second harmonic, for chimes and UI blips.
Mono Chime(double hz, double seconds, double decay) {
  Mono out(Frames(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The three weights add up to 1.42 and are halved, so one chime stays within 0.71. Two
    // overlapping chimes can still pass 1.
    out[i] = static_cast<float>(std::sin(2 * kPi * hz * t) + 0.3 * std::sin(4 * kPi * hz * t) +
                                0.12 * std::sin(6 * kPi * hz * t)) *
             Envelope(t, 0.002, decay) * 0.5f;
  }
  // The envelope has not reached zero when the buffer ends, so the last 10 ms are faded to avoid a
  // click. The start needs no fade, since the attack rises from 0.
  FadeEdges(out, 0.0, 0.01);
  return out;
}

Mono Square(double hz, double seconds) {
  Mono out(Frames(seconds));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The sign of a sine gives the square wave, kept at a quarter of full scale because it sounds
    // loud for its peak.
    out[i] = (std::sin(2 * kPi * hz * t) > 0 ? 0.25f : -0.25f);
  }
  // Softens the hard edges, whose high harmonics would otherwise sound harsh.
  auto lp = Biquad::LowPass(6000, 0.7);
  for (float& x : out) x = lp.Process(x);
  return out;
}

// Starts one note every `step` seconds and lets them ring over each other. `tail` is the length
// asked of each note, not of the whole run, and `gain` is the final peak rather than a multiplier.
Mono Arpeggio(std::initializer_list<double> midi, double step, double tail, float gain, Rng& rng) {
  Mono out;
  int i = 0;
  for (double m : midi) {
    Mono n = Piano(MidiToHz(m), tail, 0.8f, rng);
    // An octave above the piano note and shorter than it, which is why the mixing loop checks k
    // against c.size().
    Mono c = Chime(MidiToHz(m + 12), tail * 0.6, 0.25);
    const std::size_t at = Frames(step * i++);
    if (at + n.size() > out.size()) out.resize(at + n.size(), 0.0f);
    for (std::size_t k = 0; k < n.size(); ++k) out[at + k] += n[k] + (k < c.size() ? c[k] * 0.4f : 0.0f);
  }
  Normalize(out, gain);
  return out;
}

// Noise through a band-pass that sweeps from one frequency to the other. Both must be positive,
// because the sweep works on their ratio.
Mono Whoosh(double fromHz, double toHz, double seconds, Rng& rng) {
  Mono out(Frames(seconds));
  Biquad bp;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / seconds / kRate;
    // The sweep is even in pitch, not in hertz: from 500 to 2500 the midpoint is about 1118 Hz.
    // Coefficients are renewed every 32 samples to save work, starting at sample 0, so the default
    // filter is never used.
    if (i % 32 == 0) bp = Biquad::BandPass(fromHz * std::pow(toHz / fromHz, t), 2.0);
    // The half sine brings the noise up from silence and back down, so no edge fade is needed.
    out[i] = bp.Process(rng.Bipolar()) * static_cast<float>(std::sin(kPi * t));
  }
  Normalize(out, 0.7f);
  return out;
}

Mono Ratchet(double hz, int clicks, double spacing, Rng& rng) {
  // The extra 0.05 s leaves room for the last click to ring out.
  Mono out(Frames(spacing * clicks + 0.05));
  for (int c = 0; c < clicks; ++c) {
    Mono k = Click(hz * (1 + 0.03 * c), 0.02, rng);
    const std::size_t at = Frames(spacing * c);
    // Each click is 3% higher and 8% quieter than the first: the fourth has 1.09 times the
    // frequency and 0.76 of the level. Beyond thirteen clicks the factor would turn negative.
    for (std::size_t i = 0; i < k.size() && at + i < out.size(); ++i) out[at + i] += k[i] * (1.0f - 0.08f * c);
  }
  Normalize(out, 0.6f);
  return out;
}

// Intervals are semitones above the root: 57 with {0, 3, 7, 12} gives 220, 261.6, 329.6 and 440
// Hz.
std::vector<double> Chord(double rootMidi, std::initializer_list<int> intervals) {
  std::vector<double> hz;
  for (int i : intervals) hz.push_back(MidiToHz(rootMidi + i));
  return hz;
}

}  // namespace

std::vector<SoundJob> EffectJobs() {
  // Names may contain folders; they become part of the path as they stand.
  auto at = [](std::string name) { return kSfx + name + ".wav"; };
  std::vector<SoundJob> jobs = {
      {at("Accept"), [](Rng& r) { return Mix({{Click(2200, 0.05, r), 0}, {Chime(1320, 0.08, 0.03), 0.004}}); }},
      {at("Buy"),
       [](Rng& r) {
         // Three layers overlap here and can add up to well over full scale, so the mix is brought
         // back to 0.7.
         Mono m = Mix({{Chime(1568, 0.3, 0.1), 0}, {Chime(2093, 0.45, 0.15), 0.07}, {Ratchet(3000, 3, 0.02, r), 0}});
         Normalize(m, 0.7f);
         return m;
       }},
      {at("Coin"),
       [](Rng&) {
         // The first tone lasts 0.07 s and the second starts at 0.07, so they follow each other
         // without overlapping.
         Mono a = Square(987.77, 0.07), b = Square(1318.5, 0.35);
         // Square has a constant level, so the second tone gets its decay here, while the first
         // stays flat and short.
         for (std::size_t i = 0; i < b.size(); ++i) b[i] *= Envelope(static_cast<double>(i) / kRate, 0.001, 0.12);
         Mono m = Mix({{a, 0}, {b, 0.07}});
         Normalize(m, 0.6f);
         return m;
       }},
      {at("Decline"), [](Rng&) { return Mix({{Chime(392, 0.12, 0.05), 0}, {Chime(311, 0.25, 0.08), 0.1}}); }},
      {at("Dial_Var1"), [](Rng& r) { return Ratchet(1800, 4, 0.03, r); }},
      {at("Dial_Var2"), [](Rng& r) { return Ratchet(2600, 3, 0.025, r); }},
      {at("Drum_Bell"), [](Rng& r) { return Cymbal(CymbalKind::Bell, 1.0, r); }},
      {at("Drum_China"), [](Rng& r) { return Cymbal(CymbalKind::China, 1.0, r); }},
      {at("Drum_ClosedHH"), [](Rng& r) { return HiHat(false, r); }},
      {at("Drum_CrashLeft"), [](Rng& r) { return Cymbal(CymbalKind::Crash, 0.9, r); }},
      {at("Drum_CrashRight"), [](Rng& r) { return Cymbal(CymbalKind::Crash, 1.15, r); }},
      {at("Drum_FloorTom"), [](Rng& r) { return Tom(82, r); }},
      {at("Drum_Kick"), [](Rng& r) { return Kick(0.6f, 48, r); }},
      {at("Drum_MidCrash"), [](Rng& r) { return Cymbal(CymbalKind::Crash, 1.0, r); }},
      {at("Drum_OpenHH"), [](Rng& r) { return HiHat(true, r); }},
      {at("Drum_RackTom"), [](Rng& r) { return Tom(150, r); }},
      {at("Drum_RackTom1"), [](Rng& r) { return Tom(120, r); }},
      {at("Drum_Ride"), [](Rng& r) { return Cymbal(CymbalKind::Ride, 1.0, r); }},
      {at("Drum_Snare"), [](Rng& r) { return Snare(190, 0.6f, r); }},
      {at("Drum_Splash"), [](Rng& r) { return Cymbal(CymbalKind::Splash, 1.0, r); }},
  };
  // Open strings, low to high, as the string number in the name says.
  const std::pair<const char*, double> strings[] = {{"2-A", 45}, {"5-B", 59}, {"3-D", 50},
                                                    {"1-E", 40}, {"4-G", 55}, {"6-E2", 64}};
  // The name is used up while the path is built; only the note number is copied into the closure.
  for (auto [name, midi] : strings)
    jobs.push_back({at(std::string("Kestrune/Guitar Strings/") + name), [midi](Rng& r) {
                      Mono m = Pluck(MidiToHz(midi), 2.5, 0.7f, 2.0, r);
                      Normalize(m, 0.8f);
                      return m;
                    }});
  // A C major chord spread over two octaves, the notes starting at 0, 0.08, 0.16, 0.24 and 0.32 s.
  jobs.push_back({at("LevelUp"), [](Rng& r) { return Arpeggio({60, 64, 67, 72, 76}, 0.08, 0.9, 0.75f, r); }});
  const std::pair<const char*, double> keys[] = {{"Do", 60}, {"Re", 62}, {"Mi", 64},  {"Fa", 65},
                                                 {"Sol", 67}, {"La", 69}, {"Si", 71}, {"Do-Octave", 72}};
  for (auto [name, midi] : keys)
    jobs.push_back({at(std::string("Piano_") + name), [midi](Rng& r) {
                      Mono m = Piano(MidiToHz(midi), 1.6, 0.85f, r);
                      Normalize(m, 0.8f);
                      return m;
                    }});
  jobs.push_back({at("ThrowTrash"), [](Rng& r) { return Whoosh(500, 2500, 0.35, r); }});
  jobs.push_back({at("Win"), [](Rng& r) { return Arpeggio({67, 72, 76, 79, 84, 88}, 0.1, 1.4, 0.8f, r); }});
  jobs.push_back({at("Correct_Answer"), [](Rng&) {
                    // The second tone enters while the first is still ringing, so their sum is
                    // normalised.
                    Mono m = Mix({{Chime(880, 0.25, 0.1), 0}, {Chime(1318.5, 0.5, 0.2), 0.09}});
                    Normalize(m, 0.7f);
                    return m;
                  }});
  jobs.push_back({at("Bongo_Left"), [](Rng& r) { return HandDrum(220, 0.07, 0.6f, r); }});
  jobs.push_back({at("Bongo_Right"), [](Rng& r) { return HandDrum(330, 0.05, 0.7f, r); }});
  const std::string pad = "Kestrune/Launch Pad/";
  jobs.push_back({at(pad + "1-kick"), [](Rng& r) { return Kick(0.9f, 45, r); }});
  jobs.push_back({at(pad + "2-hihat"), [](Rng& r) { return HiHat(false, r); }});
  jobs.push_back({at(pad + "3-snare"), [](Rng& r) { return Snare(200, 0.9f, r); }});
  jobs.push_back({at(pad + "4-open hihat"), [](Rng& r) { return HiHat(true, r); }});
  jobs.push_back({at(pad + "5-snare pitched"), [](Rng& r) { return Snare(320, 0.4f, r); }});
  // Notes 28 and 36 are about 41.2 and 65.4 Hz.
  jobs.push_back({at(pad + "6-808 E"), [](Rng& r) { return Sub808(MidiToHz(28), 1.2, r); }});
  jobs.push_back({at(pad + "7-808 C"), [](Rng& r) { return Sub808(MidiToHz(36), 1.2, r); }});
  jobs.push_back({at(pad + "8-stab Am"), [](Rng& r) {
                    Mono m = SynthChord(Chord(57, {0, 3, 7, 12}), 0.18, 2500, 0.3, r);
                    Normalize(m, 0.7f);
                    return m;
                  }});
  jobs.push_back({at(pad + "9-synth Am"), [](Rng& r) {
                    // The same A minor chord as the stab, with one more C on top and a longer
                    // duration.
                    Mono m = SynthChord(Chord(57, {0, 3, 7, 12, 15}), 1.2, 1400, 0.8, r);
                    Normalize(m, 0.6f);
                    return m;
                  }});
  const std::pair<const char*, double> bass[] = {{"A", 33}, {"D", 38}, {"E", 28}, {"G", 31}};
  for (auto [name, midi] : bass)
    jobs.push_back({at(std::string("Bass_") + name), [midi](Rng& r) {
                      // The table holds the low open-string notes, but they are rendered an octave
                      // higher: E goes from 28 to 40, about 82.4 Hz.
                      Mono m = Bass(MidiToHz(midi + 12), 1.6, r);
                      Normalize(m, 0.85f);
                      return m;
                    }});
  jobs.push_back({at("Kestrune/Djembe/1-Djembe Low Left"), [](Rng& r) { return HandDrum(95, 0.18, 0.5f, r); }});
  jobs.push_back({at("Kestrune/Djembe/2-Djembe High Right"), [](Rng& r) { return HandDrum(280, 0.06, 1.0f, r); }});
  jobs.push_back({at("Kestrune/Conga/1-Conga Low Left"), [](Rng& r) { return HandDrum(150, 0.12, 0.4f, r); }});
  jobs.push_back({at("Kestrune/Conga/2-Conga High Right"), [](Rng& r) { return HandDrum(230, 0.09, 0.5f, r); }});
  jobs.push_back({at("Stamp"), [](Rng& r) {
                    // Both hits start together and form one thud. Elements of a braced list are
                    // evaluated left to right, so the kick draws from the generator before the
                    // snare.
                    Mono m = Mix({{Kick(0.3f, 70, r), 0}, {Snare(140, 0.2f, r), 0.0}});
                    Normalize(m, 0.8f);
                    return m;
                  }});
  return jobs;
}

namespace {

// One phrase per bank, in scale steps of a key; played back note by note by the mini-games.
struct Phrase {
  double root;             // MIDI note of the tonic
  std::vector<int> steps;  // scale degrees, 0 = tonic (may be negative or above 7)
  bool minor;
};

// Turns a scale degree into a MIDI note: seven degrees make an octave, and the rest picks a
// semitone offset from the scale.
double DegreeToMidi(double root, int degree, bool minor) {
  static const int major[] = {0, 2, 4, 5, 7, 9, 11};
  static const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
  // Rounds down for negative degrees too, so that idx stays within 0..6. Degree -1 on root 43
  // major gives octave -1 and idx 6, hence 43 - 12 + 11 = 42; plain division would give idx -1.
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int idx = degree - octave * 7;
  return root + octave * 12 + (minor ? minorScale[idx] : major[idx]);
}

// BankJobs reads five phrases of sixteen steps without checking, so every row must keep at least
// that many. The static table lets callers hold references into it.
const std::vector<Phrase>& BassPhrases() {
  static const std::vector<Phrase> p = {
      {33, {0, 0, 4, 0, 5, 5, 4, 2, 3, 3, 2, 3, 4, 4, 6, 7}, true},
      {40, {0, 4, 7, 4, 5, 2, 3, 4, 0, 4, 7, 4, 3, 4, 6, 7}, false},
      {38, {0, 0, 2, 4, 3, 3, 4, 6, 5, 5, 4, 2, 1, 2, 4, 0}, true},
      {43, {0, 2, 4, 5, 4, 2, 0, -1, -2, 0, 2, 3, 4, 3, 2, 1}, false},
      {36, {0, 7, 0, 7, 5, 5, 3, 3, 4, 4, 6, 6, 0, 4, 2, 0}, true},
  };
  return p;
}

// Same shape and limits as the bass table. Degree -3 in the last phrase falls below the tonic: 65
// - 12 + 7 = 60.
const std::vector<Phrase>& PianoPhrases() {
  static const std::vector<Phrase> p = {
      {60, {0, 2, 4, 2, 0, 4, 7, 4, 5, 4, 2, 4, 3, 2, 1, 0}, false},
      {69, {4, 2, 0, 2, 4, 4, 4, 3, 2, 2, 2, 4, 7, 7, 4, 0}, true},
      {62, {0, 4, 3, 2, 1, 2, 4, 0, 5, 4, 3, 2, 3, 1, -1, 0}, false},
      {64, {7, 6, 4, 2, 4, 6, 7, 4, 5, 4, 2, 0, 2, 4, 1, 0}, true},
      {65, {0, 1, 2, 4, 2, 1, 0, -3, -2, 0, 2, 5, 4, 2, 1, 0}, false},
  };
  return p;
}

// Guitar banks are chord strums, one chord per note of the phrase.
struct Strum {
  double root;
  bool minor;
};
// Five banks of eight chords, again read by fixed index in BankJobs.
const std::vector<std::vector<Strum>>& GuitarPhrases() {
  static const std::vector<std::vector<Strum>> p = {
      {{52, false}, {59, false}, {61, true}, {57, false}, {52, false}, {59, false}, {57, false}, {52, false}},
      {{57, true}, {53, false}, {48, false}, {55, false}, {57, true}, {53, false}, {55, false}, {57, true}},
      {{55, false}, {50, false}, {52, true}, {48, false}, {55, false}, {50, false}, {48, false}, {55, false}},
      {{50, false}, {47, true}, {55, false}, {57, false}, {50, false}, {47, true}, {55, false}, {57, false}},
      {{52, true}, {48, false}, {55, false}, {50, false}, {52, true}, {48, false}, {50, false}, {52, true}},
  };
  return p;
}

Mono StrumChord(const Strum& s, Rng& rng) {
  const int third = s.minor ? 3 : 4;
  // A root, fifth, octave, third and upper fifth, based an octave below the given root. Root 52
  // major becomes notes 40, 47, 52, 56 and 59.
  const int intervals[] = {0, 7, 12, 12 + third, 19};
  Mono out(Frames(1.6));
  for (int i = 0; i < 5; ++i) {
    Mono n = Pluck(MidiToHz(s.root - 12 + intervals[i]), 1.6, 0.6f, 1.5, rng);
    // Strings follow each other by 12 ms, the last one 48 ms after the first, which makes it a
    // strum instead of a block chord.
    const std::size_t at = Frames(0.012 * i);
    // Only the end of `out` limits this loop, so Pluck must return at least the 1.6 s asked of it.
    for (std::size_t k = 0; k + at < out.size(); ++k) out[at + k] += n[k];
  }
  Normalize(out, 0.8f);
  // Later strings are cut off at the end of the buffer, and the fade hides that cut.
  FadeEdges(out, 0.0, 0.1);
  return out;
}

}  // namespace

// Produces 200 jobs: for each of five banks, sixteen bass notes, sixteen piano notes and eight
// strums. Folder and file numbers start at 1, so the first bass note is Bass1/1.wav.
std::vector<SoundJob> BankJobs() {
  std::vector<SoundJob> jobs;
  for (int b = 0; b < 5; ++b) {
    const std::string bank = std::to_string(b + 1) + "/";
    for (int n = 0; n < 16; ++n) {
      const Phrase& bass = BassPhrases()[b];
      // Worked out now and captured as a plain number, so the closure does not depend on the
      // phrase table.
      const double bassMidi = DegreeToMidi(bass.root, bass.steps[n], bass.minor);
      jobs.push_back({kSfx + "Kestrune/Bass" + bank + std::to_string(n + 1) + ".wav", [bassMidi](Rng& r) {
                        Mono m = Bass(MidiToHz(bassMidi), 0.9, r);
                        Normalize(m, 0.8f);
                        return m;
                      }});
      const Phrase& piano = PianoPhrases()[b];
      const double pianoMidi = DegreeToMidi(piano.root, piano.steps[n], piano.minor);
      jobs.push_back({kSfx + "Kestrune/Piano" + bank + std::to_string(n + 1) + ".wav", [pianoMidi](Rng& r) {
                        Mono m = Piano(MidiToHz(pianoMidi), 1.4, 0.8f, r);
                        Normalize(m, 0.75f);
                        return m;
                      }});
    }
    for (int n = 0; n < 8; ++n) {
      const Strum strum = GuitarPhrases()[b][n];
      jobs.push_back({kSfx + "Kestrune/Guitar" + bank + std::to_string(n + 1) + ".wav",
                      [strum](Rng& r) { return StrumChord(strum, r); }});
    }
  }
  return jobs;
}

std::vector<SoundJob> MetronomeJobs() {
  // Two bars each, cut to a whole number of frames per beat so the loop stays in time.
  struct Loop {
    const char* name;
    double bpm;
    int clicksPerBeat;
  };
  const Loop loops[] = {{"Metronom0", 100, 2}, {"Metronom1", 100, 1}, {"Metronom2", 120, 1}};
  std::vector<SoundJob> jobs;
  for (const Loop& loop : loops)
    jobs.push_back({std::string("Resources/Audio/Metronom/") + loop.name + ".wav", [loop](Rng& r) {
                      // At 100 bpm with two clicks a beat this is 14400 frames; sixteen of them
                      // make 4.8 s, exactly eight beats.
                      const std::size_t perClick = Frames(60.0 / loop.bpm / loop.clicksPerBeat);
                      const int clicks = 8 * loop.clicksPerBeat;
                      Mono out(perClick * clicks, 0.0f);
                      Mono accent = Click(2000, 0.05, r), beat = Click(1400, 0.04, r), half = Click(1000, 0.03, r);
                      Scale(half, 0.5f);
                      for (int c = 0; c < clicks; ++c) {
                        const bool onBeat = c % loop.clicksPerBeat == 0;
                        const bool bar = c % (4 * loop.clicksPerBeat) == 0;
                        // With two clicks a beat, clicks 0 and 8 are accented, the other even ones
                        // are beats and the odd ones are the quiet halves. With one click a beat
                        // the half sound is never picked.
                        const Mono& k = bar ? accent : onBeat ? beat : half;
                        // There is no end check, so a click must not be longer than perClick, or
                        // the last one would write past the buffer.
                        for (std::size_t i = 0; i < k.size(); ++i) out[perClick * c + i] += k[i];
                      }
                      return out;
                    }});
  return jobs;
}

std::vector<SoundJob> LoopJobs() {
  // Under the djembe and conga rhythms: a shaker in eighths over a low hand drum, two bars each,
  // quiet enough that the player's own hits stay in front. Sixteen steps a bar; the pattern
  // says where the low drum falls.
  struct Loop {
    const char* name;
    double bpm;
    const char* low;  // 'x' a low hit, '.' none, one character per sixteenth
    double lowHz;
  };
  const Loop loops[] = {{"HandDrums0", 96, "x.....x...x.....", 95},
                        {"HandDrums1", 104, "x..x......x..x..", 110}};
  std::vector<SoundJob> jobs;
  for (const Loop& loop : loops)
    jobs.push_back({std::string("Resources/Audio/Loops/") + loop.name + ".wav", [loop](Rng& r) {
                      // At 96 bpm a sixteenth is exactly 7500 frames. At 104 it rounds to 6923,
                      // and every step uses the same rounded length, so the spacing stays even.
                      const std::size_t perStep = Frames(60.0 / loop.bpm / 4);
                      const int steps = 32;
                      Mono out(perStep * steps, 0.0f);
                      // Rendered once and reused, so all low hits are identical, while the shaker
                      // is rendered anew for each stroke.
                      const Mono low = HandDrum(loop.lowHz, 0.18, 0.3f, r);
                      auto add = [&out](const Mono& m, std::size_t at, float gain) {
                        // Whatever rings past the end of the loop is dropped, not wrapped to its
                        // start.
                        for (std::size_t i = 0; i < m.size() && at + i < out.size(); ++i) out[at + i] += m[i] * gain;
                      };
                      for (int s = 0; s < steps; ++s) {
                        // Even steps are the eighths, and those on a beat are louder.
                        if (s % 2 == 0) add(Shaker(r), perStep * s, s % 4 == 0 ? 0.9f : 0.6f);
                        // The one-bar pattern repeats for the second bar, so it must have sixteen
                        // characters.
                        if (loop.low[s % 16] == 'x') add(low, perStep * s, 0.7f);
                      }
                      Normalize(out, 0.5f);
                      return out;
                    }});
  return jobs;
}

std::vector<SoundJob> WipingJobs() {
  std::vector<SoundJob> jobs;
  // A cloth on a surface: band-passed noise swelling with each stroke, two strokes a second,
  // whole strokes so the loop has no seam.
  jobs.push_back({"Resources/Audio/Wiping/Rub.wav", [](Rng& r) {
                    const std::size_t stroke = Frames(0.5);
                    Mono out(stroke * 4, 0.0f);
                    // One filter runs through all four strokes, so its memory carries over between
                    // them.
                    Biquad band = Biquad::BandPass(2600, 0.8);
                    for (std::size_t i = 0; i < out.size(); ++i) {
                      const double phase = static_cast<double>(i % stroke) / static_cast<double>(stroke);
                      const float swell = static_cast<float>(std::sin(kPi * phase));
                      // Squaring the half sine makes each stroke start and end gently at zero,
                      // including at the loop point.
                      out[i] = band.Process(r.Bipolar()) * swell * swell;
                    }
                    Normalize(out, 0.4f);
                    return out;
                  }});
  // A clean surface shining: three bell partials rising.
  jobs.push_back({"Resources/Audio/Wiping/Shine.wav", [](Rng&) {
                    const double notes[] = {1568.0, 2093.0, 2637.0};
                    const std::size_t step = Frames(0.09);
                    Mono out(Frames(1.2), 0.0f);
                    for (int n = 0; n < 3; ++n)
                      for (std::size_t i = 0; i + step * n < out.size(); ++i) {
                        // Time counts from the note's own start, so each partial gets a fresh
                        // attack, 0.09 s after the previous one.
                        const double t = static_cast<double>(i) / kRate;
                        out[i + step * n] += static_cast<float>(std::sin(2 * kPi * notes[n] * t)) * Envelope(t, 0.004, 0.3);
                      }
                    Normalize(out, 0.6f);
                    return out;
                  }});
  return jobs;
}

}  // namespace assetgen
