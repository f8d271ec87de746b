/*
 * Turns a song plan into four mono stems: drums, guitar, piano and lead. RenderSong looks up the
 * style's patterns, works out the timing and length, and gives each renderer its own random
 * generator and a stereo part to fill. Guitar, bass and piano pick their chord from the plan's
 * degrees by bar number, so they change chords together. The parts are then cut to one length,
 * balanced, given reverb and scaled by a common gain, in that order.
 */
#include "Songs.h"

#include <algorithm>
#include <map>

#include "Instruments.h"

namespace assetgen {

// Built once on first use and shared by reference. The id seeds the song's random choices, so
// changing it changes the performance. Degrees count from 0 and pass one per bar, repeating: {0,
// 4, 5, 3} in a major key is I, V, vi, IV. The key is a MIDI note number.
const std::vector<SongPlan>& SongPlans() {
  static const std::vector<SongPlan> plans = {
      {0, "SunnySketch", "Studio Band", "Sunny Sketch", 100, 48, false, {0, 4, 5, 3}, Style::Pop, true},
      {1, "FirstTake", "The Lamplighters", "First Take", 92, 55, false, {0, 3, 5, 4}, Style::Folk, true},
      {2, "NightBus", "Quiet Hours", "Night Bus", 84, 57, true, {0, 5, 2, 6}, Style::Lofi, false},
      {3, "PaperPlanes", "Mona Reyes", "Paper Planes", 118, 50, false, {0, 5, 3, 4}, Style::Pop, false},
      {4, "CopperWire", "Static Bloom", "Copper Wire", 128, 52, true, {0, 6, 5, 6}, Style::Rock, false},
      {5, "VelvetHour", "June Alder", "Velvet Hour", 72, 53, false, {0, 5, 1, 4}, Style::Ballad, false},
      {6, "StepLightly", "The Gold Keys", "Step Lightly", 108, 58, false, {1, 4, 0, 5}, Style::Funk, false},
      {7, "IslandTime", "Harbour Sound", "Island Time", 80, 55, false, {0, 3, 4, 3}, Style::Reggae, false},
      {8, "MirrorBall", "Nova Lane", "Mirror Ball", 120, 57, true, {0, 3, 6, 2}, Style::Disco, false},
      {9, "SeaBreeze", "Lia Moreno", "Sea Breeze", 96, 50, true, {3, 6, 0, 5}, Style::Bossa, false},
      {10, "LongRoad", "Dusty Miles", "Long Road", 88, 52, false, {0, 3, 0, 4}, Style::Folk, false},
      {11, "NeonRain", "Kite Signal", "Neon Rain", 100, 48, true, {0, 5, 2, 6}, Style::Synth, false},
      {12, "LastLight", "Ember Choir", "Last Light", 76, 51, false, {0, 4, 5, 2, 3, 0, 3, 4}, Style::Ballad, false},
  };
  return plans;
}

namespace {

enum class GuitarMode { Strum, Arp, Power, Skank, Chop, Bossa };
enum class PianoMode { Block, Arp, Pad, Stab, Synth };
enum class BassMode { Root, RootFifth, Octave, Walk, Sub };

// The four patterns hold one character per 16th: 'x' is a hit, '.' a rest, and 'g' in the snare a
// quiet ghost note. RenderDrums reads positions 0 to 15 without a length check, so each string
// must have sixteen characters.
struct StyleSheet {
  const char* kick;
  const char* snare;
  const char* hat;
  const char* open;
  GuitarMode guitar;
  PianoMode piano;
  BassMode bass;
  double swing;  // fraction of a 16th by which off 16ths are late
  // Adds a fourth chord tone to the guitar and piano voicings; bass, power chords and melody keep
  // to triads.
  bool sevenths;
  // Sends the bass to the piano stem; otherwise it shares the guitar's.
  bool bassInPiano;
};

// A style without an entry makes `at` throw, so a new Style needs a sheet here before any plan
// uses it.
const StyleSheet& Sheet(Style s) {
  static const std::map<Style, StyleSheet> sheets = {
      {Style::Pop, {"x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "................", GuitarMode::Strum, PianoMode::Block, BassMode::RootFifth, 0, false, false}},
      {Style::Folk, {"x.......x.......", "....x.......x...", "x...x...x...x...", "................", GuitarMode::Arp, PianoMode::Pad, BassMode::RootFifth, 0, false, false}},
      {Style::Lofi, {"x......x..x.....", "....x.......x...", "x.x.x.x.x.x.x.x.", "................", GuitarMode::Arp, PianoMode::Block, BassMode::Root, 0.33, true, false}},
      {Style::Rock, {"x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "................", GuitarMode::Power, PianoMode::Pad, BassMode::Octave, 0, false, false}},
      {Style::Ballad, {"x.........x.....", "........x.......", "x...x...x...x...", "................", GuitarMode::Arp, PianoMode::Arp, BassMode::Root, 0, false, false}},
      {Style::Funk, {"x..x......x.....", "....x..g....x..g", "xxxxxxxxxxxxxxxx", "..............x.", GuitarMode::Chop, PianoMode::Stab, BassMode::Walk, 0.1, true, false}},
      {Style::Reggae, {"........x.......", "........x.......", "..x...x...x...x.", "................", GuitarMode::Skank, PianoMode::Stab, BassMode::Root, 0.15, false, false}},
      {Style::Disco, {"x...x...x...x...", "....x.......x...", "x.x.x.x.x.x.x.x.", "..x...x...x...x.", GuitarMode::Chop, PianoMode::Block, BassMode::Octave, 0, false, false}},
      {Style::Bossa, {"x..x....x..x....", "...x..x...x..x..", "xxxxxxxxxxxxxxxx", "................", GuitarMode::Bossa, PianoMode::Pad, BassMode::RootFifth, 0, true, true}},
      {Style::Synth, {"x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x.", "................", GuitarMode::Arp, PianoMode::Synth, BassMode::Sub, 0, false, false}},
  };
  return sheets.at(s);
}

// Semitones above the key for a degree of any size or sign. The octave is rounded down, not
// towards zero, so the index stays within 0 to 6: degree 8 in major gives 14, and degree -1 gives
// octave -1, index 6, hence -1.
int ScaleStep(bool minor, int degree) {
  static const int major[] = {0, 2, 4, 5, 7, 9, 11};
  static const int minorScale[] = {0, 2, 3, 5, 7, 8, 10};
  const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  const int idx = degree - octave * 7;
  return octave * 12 + (minor ? minorScale[idx] : major[idx]);
}

// Pitch classes (relative to the key) of the chord on `degree`, root first.
std::vector<int> ChordTones(const SongPlan& p, int degree, bool seventh) {
  std::vector<int> tones = {ScaleStep(p.minor, degree), ScaleStep(p.minor, degree + 2), ScaleStep(p.minor, degree + 4)};
  if (seventh) tones.push_back(ScaleStep(p.minor, degree + 6));
  // Folding drops the octaves, which VoiceLead chooses later, but keeps the order: major degree 4
  // gives 7, 11, 14, stored as 7, 11, 2.
  for (int& t : tones) t = ((t % 12) + 12) % 12;
  return tones;
}

// The voicing of `tones` within [low, high] that moves least from `previous`.
std::vector<int> VoiceLead(const std::vector<int>& tones, int key, int low, int high, const std::vector<int>& previous) {
  std::vector<int> best;
  int bestCost = 1 << 30;
  // Tries each tone as the lowest note and stacks the others above it as closely as they fit.
  for (std::size_t inv = 0; inv < tones.size(); ++inv) {
    for (int base = low; base < low + 12; ++base) {
      // Among twelve neighbouring notes exactly one has the wanted pitch class, so each inversion
      // yields one candidate. The test also holds for negative differences, as a multiple of 12
      // leaves 0 either way.
      if ((base - key - tones[inv]) % 12 != 0) continue;
      std::vector<int> v;
      int note = base;
      for (std::size_t k = 0; k < tones.size(); ++k) {
        const int pc = tones[(inv + k) % tones.size()];
        while ((note - key - pc) % 12 != 0) ++note;
        v.push_back(note);
        ++note;
      }
      if (v.back() > high) continue;
      int cost = 0;
      if (previous.empty()) {
        // With no earlier chord to follow, the lowest note goes as near the middle as possible:
        // for 52 to 71 that is 61.
        cost = std::abs(v.front() - (low + high) / 2);
      } else {
        // When the chord before had fewer notes, the extra ones are measured from its top note.
        for (std::size_t k = 0; k < v.size(); ++k) cost += std::abs(v[k] - previous[std::min(k, previous.size() - 1)]);
      }
      if (cost < bestCost) {
        bestCost = cost;
        best = v;
      }
    }
  }
  // Empty if no candidate fits under `high`. Callers take remainders by the size of the result, so
  // their range must leave room; the 19 and 21 semitones used here do.
  return best;
}

// `bar` and `step` are in seconds; `swing` is a fraction of a step.
struct Timing {
  double bar;
  double step;
  double swing;
  double At(int bar_, double step_) const {
    const int whole = static_cast<int>(step_);
    // Only odd 16ths are delayed. At 84 bpm a step is about 0.179 s, so a swing of 0.33 makes step
    // 3 arrive 0.059 s late, at about 0.595 s.
    const double late = whole % 2 == 1 ? swing * step : 0.0;
    return bar * bar_ + step * step_ + late;
  }
};

// Times are in seconds, with `start` counted from the beginning of the phrase, not of the song.
struct Note {
  double start;
  double seconds;
  int midi;
};

// A melody over `bars` bars as notes on 16th steps, built from a two-bar motif.
std::vector<std::pair<double, int>> Motif(Rng& rng, bool chorus) {
  // Each pair is a start and a length in 16ths, over the 32 steps of two bars.
  static const std::vector<std::vector<std::pair<double, int>>> rhythms = {
      {{0, 4}, {4, 2}, {6, 2}, {8, 6}, {16, 2}, {18, 2}, {20, 4}, {24, 8}},
      {{2, 2}, {4, 4}, {8, 2}, {10, 6}, {18, 2}, {20, 2}, {22, 2}, {24, 8}},
      {{0, 6}, {6, 2}, {8, 4}, {12, 4}, {16, 6}, {22, 2}, {24, 8}},
      {{0, 3}, {3, 3}, {6, 2}, {8, 8}, {16, 3}, {19, 3}, {22, 2}, {24, 8}},
      {{4, 4}, {8, 4}, {12, 4}, {16, 8}, {24, 8}},
  };
  const auto& r = rhythms[static_cast<std::size_t>(rng.Int(static_cast<int>(rhythms.size())))];
  std::vector<std::pair<double, int>> out(r.begin(), r.end());
  // Only the lengths grow, not the starts: 2 becomes 4 and 6 becomes 8, so chorus notes run into
  // the next ones for a fuller line.
  if (chorus)
    for (auto& [s, d] : out) d = std::min(d + 2, 8);
  return out;
}

// Draws one rhythm and repeats it every two bars, while the pitches walk on from `prev`. The
// repeated rhythm makes it a tune; the chords and random turns keep it moving.
std::vector<Note> Melody(const SongPlan& p, const Timing& t, int bars, int fromBar, bool chorus, Rng& rng) {
  std::vector<Note> notes;
  const int center = p.key + 12 + (chorus ? 7 : 2);  // the lead sits an octave above the chords
  int prev = center;
  int direction = 1;
  const auto motif = Motif(rng, chorus);
  for (int pair = 0; pair < bars / 2; ++pair) {
    for (auto [step, len] : motif) {
      // Splits a motif step into bar and position: step 18 in the second pair falls in bar
      // `fromBar` + 3 at position 2.
      const int bar = fromBar + pair * 2 + static_cast<int>(step) / 16;
      const double inBar = step - 16.0 * (static_cast<int>(step) / 16);
      const int degree = p.degrees[static_cast<std::size_t>(bar) % p.degrees.size()];
      const auto tones = ChordTones(p, degree, false);
      int target = prev;
      if (static_cast<int>(inBar) % 4 == 0) {
        // Strong beats land on the nearest chord tone in the direction of travel.
        int bestDist = 99;
        // A fifth either way spans 15 semitones, so every pitch class occurs and a chord tone is
        // always found. The aim is two semitones onward: from 62 going up, the chord tone nearest
        // 64 wins, and the lower one on a tie.
        for (int m = prev - 7; m <= prev + 7; ++m) {
          const int pc = ((m - p.key) % 12 + 12) % 12;
          if (std::find(tones.begin(), tones.end(), pc) == tones.end()) continue;
          const int dist = std::abs(m - (prev + direction * 2));
          if (dist < bestDist) bestDist = dist, target = m;
        }
      } else {
        // Weak beats step along the scale.
        for (int m = prev + direction; std::abs(m - prev) <= 3; m += direction) {
          const int pc = ((m - p.key) % 12 + 12) % 12;
          bool inScale = false;
          for (int d = 0; d < 7; ++d) inScale |= ScaleStep(p.minor, d) == pc;
          if (inScale) {
            target = m;
            break;
          }
        }
      }
      // The limits turn the line round for the next note rather than clamp this one, so the melody
      // may pass them briefly. The random flip comes last and can undo a turn.
      if (target > center + 7) direction = -1;
      if (target < center - 5) direction = 1;
      if (rng.Chance(0.2f)) direction = -direction;
      prev = target;
      // Holding 92% of the written length leaves a small gap before the next note.
      notes.push_back({t.At(bar, inBar), t.step * len * 0.92, target});
    }
  }
  return notes;
}

struct Parts {
  Stereo drums, guitar, piano, vocal;
};

// Synthesises each drum once and then pastes it wherever the pattern asks.
void RenderDrums(const SongPlan& p, const StyleSheet& s, const Timing& t, int bars, Rng& rng, Stereo& out) {
  const Mono kick = Kick(0.5f, 50, rng), snare = Snare(185, 0.6f, rng), ghost = Snare(185, 0.3f, rng);
  // Three takes differ in their noise, and picking one at random keeps a steady hat from sounding
  // like a machine.
  const Mono hats[3] = {HiHat(false, rng), HiHat(false, rng), HiHat(false, rng)};
  const Mono open = HiHat(true, rng), crash = Cymbal(CymbalKind::Crash, 1.0, rng);
  const Mono shaker = Shaker(rng), tomHi = Tom(160, rng), tomLo = Tom(100, rng);
  const bool softHats = p.style == Style::Bossa;
  for (int bar = 0; bar < bars; ++bar) {
    // The first two bars have only kick and hats; snare and open hat join in bar 2, counting from
    // 0.
    const bool intro = bar < 2;
    const bool lastBar = bar == bars - 1;
    // The crash falls in bars 4, 12, 20 and so on, right after the tom fill that ends bars 3, 11
    // and 19.
    if (bar % 8 == 4 || bar == 4) out.Add(Frames(t.At(bar, 0)), crash, 0.35f, -0.4f);
    for (int step = 0; step < 16; ++step) {
      const std::size_t at = Frames(t.At(bar, step));
      // The closing bar keeps only its first step, so the final chord rings alone.
      if (lastBar && step > 0) break;
      if (s.kick[step] == 'x') out.Add(at, kick, 0.9f, 0.0f);
      if (!intro && s.snare[step] != '.') out.Add(at, s.snare[step] == 'g' ? ghost : snare, s.snare[step] == 'g' ? 0.2f : 0.6f, 0.05f);
      if (s.hat[step] == 'x') {
        const float accent = step % 4 == 0 ? 0.3f : 0.2f;
        out.Add(at, softHats ? shaker : hats[rng.Int(3)], accent, 0.35f);
      }
      if (s.open[step] == 'x' && !intro) out.Add(at, open, 0.18f, 0.35f);
    }
    // A small fill into each eight-bar section.
    if (bar % 8 == 3 && bar + 1 < bars) {
      out.Add(Frames(t.At(bar, 12)), tomHi, 0.4f, 0.2f);
      out.Add(Frames(t.At(bar, 14)), tomLo, 0.45f, -0.2f);
    }
  }
}

// `voicing` carries over from bar to bar, so each chord is placed close to the one before.
void RenderGuitar(const SongPlan& p, const StyleSheet& s, const Timing& t, int bars, Rng& rng, Stereo& out) {
  std::vector<int> voicing;
  for (int bar = 0; bar < bars; ++bar) {
    const int degree = p.degrees[static_cast<std::size_t>(bar) % p.degrees.size()];
    voicing = VoiceLead(ChordTones(p, degree, s.sevenths), p.key, 52, 71, voicing);
    // The song ends on one slow roll, 15 ms between strings, held for a bar and a half into the
    // tail that RenderSong adds.
    if (bar == bars - 1) {
      for (std::size_t k = 0; k < voicing.size(); ++k)
        out.Add(Frames(t.At(bar, 0) + 0.015 * k), Pluck(MidiToHz(voicing[k]), t.bar * 1.5, 0.6f, 2.0, rng), 0.25f, -0.3f);
      continue;
    }
    // Strings sound 11 ms apart, from the lowest note up, or from the top down when `up` is set.
    // Four strings take 33 ms.
    auto strum = [&](double step, double len, float gain, bool up) {
      for (std::size_t k = 0; k < voicing.size(); ++k) {
        const std::size_t idx = up ? voicing.size() - 1 - k : k;
        out.Add(Frames(t.At(bar, step) + 0.011 * k), Pluck(MidiToHz(voicing[idx]), len, 0.55f, len * 1.5, rng), gain, -0.35f);
      }
    };
    switch (s.guitar) {
      case GuitarMode::Strum:
        // Strokes on a quarter note, steps 0 and 8, go down; the others go up.
        for (double st : {0.0, 3.0, 6.0, 8.0, 10.0, 14.0}) strum(st, t.step * 4, 0.16f, static_cast<int>(st) % 4 != 0);
        break;
      case GuitarMode::Arp: {
        // Index 3 reaches the seventh when the chord has one, and wraps to the lowest note of a
        // triad.
        const int pattern[] = {0, 1, 2, 1, 3, 2, 1, 2};
        for (int i = 0; i < 8; ++i) {
          const int note = voicing[static_cast<std::size_t>(pattern[i]) % voicing.size()];
          out.Add(Frames(t.At(bar, i * 2)), Pluck(MidiToHz(note), t.step * 6, 0.6f, 1.2, rng), 0.3f, -0.35f);
        }
        break;
      }
      case GuitarMode::Power:
        for (int i = 0; i < 8; ++i) {
          // Roots from 52 upwards drop an octave and lower ones stay: key 52 with tone 0 gives 40,
          // key 48 gives 48. For keys of 40 or more the root never falls below 40.
          const int root = p.key + ChordTones(p, degree, false)[0] - 12 + 12 * (p.key + ChordTones(p, degree, false)[0] < 52 ? 1 : 0);
          Mono a = Pluck(MidiToHz(root), t.step * 2, 0.8f, 0.6, rng), b = Pluck(MidiToHz(root + 7), t.step * 2, 0.8f, 0.6, rng);
          // Root and fifth are summed before the clipper, so they distort each other as in one
          // overdriven amplifier. Both have the same length, so one index serves the two.
          for (std::size_t k = 0; k < a.size(); ++k) a[k] = SoftClip(3.0f * (a[k] + b[k])) * 0.5f;
          out.Add(Frames(t.At(bar, i * 2)), a, 0.35f, -0.4f);
        }
        break;
      case GuitarMode::Skank:
        for (double st : {4.0, 12.0}) strum(st, t.step * 1.5, 0.2f, false);
        break;
      case GuitarMode::Chop:
        for (double st : {2.0, 6.0, 7.0, 10.0, 14.0}) strum(st, t.step * 0.8, 0.14f, static_cast<int>(st) % 2 == 1);
        break;
      case GuitarMode::Bossa:
        for (double st : {0.0, 3.0, 6.0, 10.0, 13.0}) strum(st, t.step * 2.5, 0.15f, false);
        break;
    }
  }
}

void RenderBass(const SongPlan& p, const StyleSheet& s, const Timing& t, int bars, Rng& rng, Stereo& out) {
  for (int bar = 0; bar < bars; ++bar) {
    const int degree = p.degrees[static_cast<std::size_t>(bar) % p.degrees.size()];
    const int next = p.degrees[static_cast<std::size_t>(bar + 1) % p.degrees.size()];
    int root = p.key - 12 + ChordTones(p, degree, false)[0];
    // Folds high roots down an octave, keeping them between 16 and 5 semitones below the key: in
    // key 48, tone 9 would be 45 and becomes 33.
    if (root > p.key - 12 + 7) root -= 12;
    const int fifth = root + 7;
    std::vector<std::pair<double, int>> notes;
    switch (s.bass) {
      case BassMode::Root: notes = {{0, root}, {6, root}, {8, root}, {14, root}}; break;
      case BassMode::RootFifth: notes = {{0, root}, {8, fifth}, {12, root}}; break;
      case BassMode::Octave: notes = {{0, root}, {2, root + 12}, {4, root}, {6, root + 12}, {8, root}, {10, root + 12}, {12, root}, {14, root + 12}}; break;
      // The last quarter leads into the next bar's root from a semitone away, from below when that
      // root is higher and otherwise from above. With root 48 and target 53 it plays 52.
      case BassMode::Walk: {
        int target = p.key - 12 + ChordTones(p, next, false)[0];
        if (target > p.key - 12 + 7) target -= 12;
        notes = {{0, root}, {4, root + ScaleStep(p.minor, 2) - ScaleStep(p.minor, 0)}, {8, fifth}, {12, target + (target > root ? -1 : 1)}};
        break;
      }
      case BassMode::Sub: notes = {{0, root}, {10, root}}; break;
    }
    // Replaces the pattern in the closing bar with one root, held for the whole bar.
    if (bar == bars - 1) notes = {{0, root}};
    for (std::size_t i = 0; i < notes.size(); ++i) {
      // Each note lasts until the next begins, or the bar ends, less 5%. Starts 0, 8 and 12 give
      // 8, 4 and 4 steps.
      const double end = i + 1 < notes.size() ? notes[i + 1].first : 16.0;
      const double len = bar == bars - 1 ? t.bar : t.step * (end - notes[i].first) * 0.95;
      out.Add(Frames(t.At(bar, notes[i].first)), Bass(MidiToHz(notes[i].second), len, rng), 0.55f, 0.0f);
    }
  }
}

void RenderPiano(const SongPlan& p, const StyleSheet& s, const Timing& t, int bars, Rng& rng, Stereo& out) {
  std::vector<int> voicing;
  for (int bar = 0; bar < bars; ++bar) {
    const int degree = p.degrees[static_cast<std::size_t>(bar) % p.degrees.size()];
    // The range lies a few semitones above the guitar's, and the pan goes to the other side, so
    // the two stay apart.
    voicing = VoiceLead(ChordTones(p, degree, s.sevenths), p.key, 55, 76, voicing);
    // Each key is synthesised afresh with its own velocity between 0.6 and 0.7, so repeated chords
    // vary slightly.
    auto chord = [&](double step, double len, float gain) {
      for (std::size_t k = 0; k < voicing.size(); ++k)
        out.Add(Frames(t.At(bar, step)), Piano(MidiToHz(voicing[k]), len, 0.6f + 0.1f * rng.Uniform(), rng), gain, 0.3f);
    };
    const bool last = bar == bars - 1;
    // The closing chord overrides the style's mode and rings for two bars; a pad lasts slightly
    // over one so that neighbours overlap.
    if (last || s.piano == PianoMode::Pad) {
      chord(0, t.bar * (last ? 2.0 : 1.05), 0.22f);
      continue;
    }
    switch (s.piano) {
      case PianoMode::Block: chord(0, t.step * 7, 0.22f), chord(8, t.step * 5, 0.18f), chord(14, t.step * 2, 0.14f); break;
      case PianoMode::Arp:
        for (int i = 0; i < 8; ++i) {
          // Plays voicing notes 0, 1, 2, 1, then the same shape an octave higher.
          const int note = voicing[static_cast<std::size_t>(i % 4 == 3 ? 1 : i % 4) % voicing.size()] + (i >= 4 ? 12 : 0);
          out.Add(Frames(t.At(bar, i * 2)), Piano(MidiToHz(note), t.step * 8, 0.55f, rng), 0.3f, 0.3f);
        }
        break;
      case PianoMode::Stab: chord(2, t.step * 1.5, 0.16f), chord(6, t.step * 1.5, 0.16f), chord(10, t.step * 1.5, 0.16f), chord(14, t.step * 1.5, 0.16f); break;
      // One sustained saw chord fills the bar while eight short notes, an octave up and panned
      // opposite, supply the pulse.
      case PianoMode::Synth: {
        std::vector<double> hz;
        for (int n : voicing) hz.push_back(MidiToHz(n));
        out.Add(Frames(t.At(bar, 0)), SynthChord(hz, t.bar * 0.98, 1800, 0.3, rng), 0.4f, 0.25f);
        for (int i = 0; i < 8; ++i)
          out.Add(Frames(t.At(bar, i * 2)), Piano(MidiToHz(voicing[static_cast<std::size_t>(i) % voicing.size()] + 12), t.step * 3, 0.5f, rng), 0.16f, -0.2f);
        break;
      }
      case PianoMode::Pad: break;
    }
  }
}

// Composes one verse and one chorus phrase, then repeats them in eight-bar sections: verse from
// bar 4, chorus from 12, verse from 20. The notes recur, but Voice is run anew each time, so
// breath and vibrato differ.
void RenderVocal(const SongPlan& p, const Timing& t, int bars, Rng& rng, Stereo& out) {
  const int len = static_cast<int>(std::max<std::size_t>(4, p.degrees.size()));
  Rng verseRng(rng.Next()), chorusRng(rng.Next());
  const auto verse = Melody(p, t, len, 0, false, verseRng);
  const auto chorus = Melody(p, t, len, 0, true, chorusRng);
  // Only whole phrases are sung, and they stop before the last two bars. With 33 bars and four-bar
  // phrases, the last one starts at bar 24.
  for (int bar = 4; bar + len <= bars - 2; bar += len) {
    const bool isChorus = ((bar - 4) / 8) % 2 == 1;
    const auto& phrase = isChorus ? chorus : verse;
    // Verse notes open from near "ooh" (0.2) to 0.9; chorus notes start at a full "aah" and close
    // to 0.5.
    const float vowel = isChorus ? 1.0f : 0.2f;
    for (const Note& n : phrase)
      out.Add(Frames(n.start + t.bar * bar), Voice(MidiToHz(n.midi), n.seconds, vowel, 1.0f - vowel * 0.5f, rng), 0.22f, 0.0f);
  }
}

// Resizing comes before the fade so that the 2.5 s fade-out reaches zero at the common end,
// whatever length the part had.
Mono Finish(const Stereo& s, std::size_t frames) {
  Mono m = Downmix(s);
  m.resize(frames, 0.0f);
  FadeEdges(m, 0.01, 2.5);
  return m;
}

}  // namespace

std::array<Mono, 4> RenderSong(const SongPlan& p) {
  // The seed depends on the id alone, so a plan gives the same performance on each run.
  Rng rng(0x5EEDull + static_cast<uint64_t>(p.id) * 7919);
  const StyleSheet& sheet = Sheet(p.style);
  // Four beats take 240 / bpm seconds and a 16th takes 15 / bpm: at 100 bpm, 2.4 s and 0.15 s.
  const Timing t{240.0 / p.bpm, 15.0 / p.bpm, sheet.swing};
  const int chunk = static_cast<int>(std::max<std::size_t>(4, p.degrees.size()));
  // Adds whole rounds of the progression until 62 s are filled, then the closing bar. At 100 bpm
  // with four chords, 24 bars last 57.6 s, so it takes 28, and 29 with the ending.
  int bars = chunk;
  while (bars * t.bar < 62.0) bars += chunk;
  bars += 1;  // the closing chord
  const std::size_t frames = Frames(bars * t.bar + 2.0);

  std::array<Stereo, 4> parts;
  // Separate generators let one renderer draw more or fewer numbers without disturbing the others.
  // They are seeded left to right, so a new one belongs at the end.
  Rng drumRng(rng.Next()), guitarRng(rng.Next()), bassRng(rng.Next()), pianoRng(rng.Next()), vocalRng(rng.Next());
  RenderDrums(p, sheet, t, bars, drumRng, parts[0]);
  RenderGuitar(p, sheet, t, bars, guitarRng, parts[1]);
  RenderBass(p, sheet, t, bars, bassRng, sheet.bassInPiano ? parts[2] : parts[1]);
  RenderPiano(p, sheet, t, bars, pianoRng, parts[2]);
  RenderVocal(p, t, bars, vocalRng, parts[3]);
  std::array<Mono, 4> stems;
  // Level balance of drums, guitar, piano and lead, so that each layer is heard when opened.
  const float balance[4] = {0.7f, 0.8f, 2.6f, 3.4f};
  for (std::size_t i = 0; i < 4; ++i) {
    stems[i] = Finish(parts[i], frames);
    Scale(stems[i], balance[i]);
  }
  Reverb(stems[0], 0.15f, 0.7f);
  Reverb(stems[1], 0.25f, 0.8f);
  Reverb(stems[2], 0.35f, 0.84f);
  Reverb(stems[3], 0.45f, 0.86f);

  // One gain for all four keeps their balance and leaves the full mix below clipping.
  float peak = 0;
  for (std::size_t i = 0; i < frames; ++i)
    peak = std::max(peak, std::fabs(stems[0][i] + stems[1][i] + stems[2][i] + stems[3][i]));
  // The peak is measured after the reverb, which changes the level. A silent song keeps a gain of
  // 1 instead of dividing by zero.
  const float gain = peak > 0 ? 0.89f / peak : 1.0f;
  for (auto& s : stems) Scale(s, gain);
  return stems;
}

}  // namespace assetgen
