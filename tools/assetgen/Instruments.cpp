/*
 * Builds notes and drum hits sample by sample into mono buffers, from sines, saws, noise and the
 * filters of Dsp.h. Most generators size a buffer with Frames, advance phases or filters under a
 * decaying envelope, then set the level and fade the edges. The drums and clicks mostly end at a
 * fixed peak, whereas the pitched notes keep whatever level their own gains give, so a caller has
 * to balance them. Only the caller's Rng carries state from one call to the next, so adding or
 * reordering draws changes the sounds made after it.
 */
#include "Instruments.h"

#include <algorithm>

namespace assetgen {

// A delay line of one period is read, filtered and written back in a circle. The noise it starts
// with repeats at the pitch and loses its upper partials on each round.
Mono Pluck(double hz, double seconds, float brightness, double sustain, Rng& rng) {
  const double period = static_cast<double>(kRate) / hz;
  const std::size_t n = std::max<std::size_t>(2, static_cast<std::size_t>(period));
  const float frac = static_cast<float>(period - static_cast<double>(n));
  Mono line(n + 1);
  // A pluck is a burst of noise smoothed by how soft the finger or pick is.
  float smooth = 0;
  // Brightness 0 gives 0.2, a slow follower that leaves mostly low noise; brightness 1 gives 0.95,
  // nearly raw noise.
  const float k = 0.2f + 0.75f * brightness;
  for (auto& x : line) {
    smooth += (rng.Bipolar() - smooth) * k;
    x = smooth;
  }
  // Loop gain per period so that the note falls by 60 dB over `sustain` seconds.
  const float loss = static_cast<float>(std::pow(0.001, period / (sustain * kRate)));
  Mono out(Frames(seconds));
  std::size_t i = 0;
  float prev = 0;
  for (float& y : out) {
    const std::size_t j = (i + 1) % (n + 1);
    const float a = line[i], b = line[j];
    const float v = a + (b - a) * frac;
    // Averaging two successive values is the string's low-pass: it takes more from high partials
    // than from low ones, so the tone darkens as it decays.
    const float filtered = 0.5f * (v + prev) * loss;
    prev = v;
    line[i] = filtered;
    y = a;
    i = j;
  }
  FadeEdges(out, 0.002, 0.03);
  return out;
}

// Adds a plain sine to a dull pluck, because the pluck alone is weak in its fundamental. The
// low-pass follows the pitch: at 55 Hz it sits at 330 Hz.
Mono Bass(double hz, double seconds, Rng& rng) {
  Mono body = Pluck(hz, seconds, 0.25f, 1.2, rng);
  auto lp = Biquad::LowPass(hz * 6, 0.7);
  Mono out(body.size());
  for (std::size_t i = 0; i < body.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float fundamental = static_cast<float>(std::sin(2 * kPi * hz * t)) * Envelope(t, 0.005, 0.6);
    out[i] = SoftClip(1.5f * lp.Process(body[i] + 0.6f * fundamental));
  }
  // The pluck arrives already faded but the added sine does not, so the sum needs fades of its
  // own.
  FadeEdges(out, 0.002, 0.04);
  return out;
}

Mono Piano(double hz, double seconds, float velocity, Rng& rng) {
  Mono out(Frames(seconds));
  // Keeps the partials near or below 8 kHz: 262 Hz gets the full 12, 1000 Hz gets 8, and a note
  // above 8 kHz still gets one.
  const int partials = std::clamp(static_cast<int>(8000 / hz), 1, 12);
  for (int k = 1; k <= partials; ++k) {
    // The stretch grows with the partial's number: the 12th lies about 2.8% above its exact
    // multiple.
    const double f = hz * k * std::sqrt(1.0 + 0.0004 * k * k);
    const double amp = std::pow(static_cast<double>(k), -1.1) * (k == 1 ? 1.0 : 0.6 + 0.4 * velocity);
    // At 262 Hz the first partial decays over 2.5 s and the second over about 1.85 s; higher notes
    // die sooner throughout.
    const double decay = 2.5 * std::pow(262.0 / hz, 0.4) / (1.0 + 0.35 * (k - 1));
    const double phase = rng.Uniform() * 2 * kPi;
    // A partial's amplitude rotates instead of recomputing sin: fast and exact enough.
    const double w = 2 * kPi * f / kRate;
    double c = std::cos(phase), s = std::sin(phase);
    const double cw = std::cos(w), sw = std::sin(w);
    double env = amp;
    const double fall = std::exp(-1.0 / (decay * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] += static_cast<float>(s * env);
      // The new cosine waits in `nc` because the sine on the next line still needs the old one.
      const double nc = c * cw - s * sw;
      s = s * cw + c * sw;
      c = nc;
      env *= fall;
    }
  }
  // Hammer felt: a short soft thump.
  auto lp = Biquad::LowPass(hz * 4, 0.7);
  for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), Frames(0.02)); ++i)
    out[i] += lp.Process(rng.Bipolar()) * 0.3f * velocity * (1.0f - static_cast<float>(i) / Frames(0.02));
  // The partials start at random phases, so the first sample is rarely zero. This 4 ms ramp
  // removes the resulting click, which is why the final fade has no attack part.
  for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), Frames(0.004)); ++i)
    out[i] *= static_cast<float>(i) / Frames(0.004);
  Scale(out, 0.35f * velocity);
  FadeEdges(out, 0.0, 0.08);
  return out;
}

// Makes one pass per formant over the same buffer and sums the three bands, then shapes the sum
// with a single swell and release. The buffer runs 0.15 s past `seconds` to hold the release.
Mono Voice(double hz, double seconds, float vowelFrom, float vowelTo, Rng& rng) {
  struct Formant {
    double ooh, aah, gain;
  };
  const Formant formants[3] = {{320, 780, 1.0}, {800, 1180, 0.5}, {2300, 2700, 0.22}};
  Mono out(Frames(seconds + 0.15));
  Saw saw;
  const double vibRate = 5.0 + rng.Uniform() * 0.6;
  for (int f = 0; f < 3; ++f) {
    // Each pass copies the untouched oscillator, so all three bands filter the same wave in step;
    // only their breath noise differs.
    Saw src = saw;
    Rng noise(rng.Next());
    double hzPhase = 0;
    Biquad bp;
    const std::size_t update = 64;
    for (std::size_t i = 0; i < out.size(); ++i) {
      const double t = static_cast<double>(i) / kRate;
      // The slide ends at `seconds` and the last vowel holds through the release. The floor of
      // 0.01 prevents a division by zero.
      const double vowel = vowelFrom + (vowelTo - vowelFrom) * std::min(1.0, t / std::max(seconds, 0.01));
      if (i % update == 0) {
        const double center = formants[f].ooh + (formants[f].aah - formants[f].ooh) * vowel;
        bp = Biquad::BandPass(center, center / 90.0);
      }
      // Vibrato waits 0.25 s, then grows over a third of a second to 0.6% either way, so short
      // notes stay straight.
      const double vib = 1.0 + 0.006 * std::min(1.0, std::max(0.0, t - 0.25) * 3) * std::sin(2 * kPi * vibRate * t);
      hzPhase = hz * vib;
      const float x = src.Next(hzPhase) + noise.Bipolar() * 0.04f;
      out[i] += bp.Process(x) * static_cast<float>(formants[f].gain);
    }
  }
  // Breath-like swell and release.
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double attack = std::min(1.0, t / 0.06);
    const double release = t < seconds ? 1.0 : std::max(0.0, 1.0 - (t - seconds) / 0.15);
    out[i] *= static_cast<float>(attack * release * 2.0);
  }
  return out;
}

Mono SynthChord(const std::vector<double>& hz, double seconds, double cutoff, double release, Rng& rng) {
  Mono out(Frames(seconds + release));
  for (double f : hz) {
    // Two saws per note, 0.4% flat and sharp, beat against each other: around 220 Hz that is about
    // 1.8 beats a second.
    for (double detune : {-0.004, 0.004}) {
      Saw saw;
      for (std::size_t i = 0; i < static_cast<std::size_t>(rng.Int(kRate / 100)); ++i) saw.Next(f);
      for (float& y : out) y += saw.Next(f * (1 + detune)) * 0.25f;
    }
  }
  auto lp = Biquad::LowPass(cutoff, 0.9);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // After `seconds` the level falls by e every quarter of `release`, reaching about 2% where the
    // buffer ends.
    const double env = std::min(1.0, t / 0.01) * (t < seconds ? 1.0 : std::exp(-(t - seconds) / (release / 4)));
    // Dividing by the number of notes keeps large chords from growing louder; an empty chord
    // divides by one.
    out[i] = lp.Process(out[i]) * static_cast<float>(env) / static_cast<float>(std::max<std::size_t>(hz.size(), 1));
  }
  return out;
}

// With `lowHz` 50 the pitch starts at 225 Hz and drops to about 114 Hz after 30 ms. The phase is
// summed step by step, since multiplying a changing frequency by the time would bend the pitch
// wrongly. `punch` adds the click at the start and also drives the clipper harder.
Mono Kick(float punch, double lowHz, Rng& rng) {
  Mono out(Frames(0.45));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double f = lowHz + (lowHz * 3.5) * std::exp(-t / 0.03);
    phase += 2 * kPi * f / kRate;
    out[i] = static_cast<float>(std::sin(phase)) * Envelope(t, 0.001, 0.16);
    if (t < 0.004) out[i] += rng.Bipolar() * punch * 0.4f * static_cast<float>(1 - t / 0.004);
  }
  for (float& x : out) x = SoftClip(x * (1.0f + punch));
  FadeEdges(out, 0.0, 0.02);
  return out;
}

// `snappy` makes the noise both louder and longer: 0.6 gives it a decay of 0.1 s. As the hit is
// normalised afterwards, it shifts the balance of noise to tone rather than the loudness.
Mono Snare(double toneHz, float snappy, Rng& rng) {
  Mono out(Frames(0.35));
  auto hp = Biquad::HighPass(1800, 0.7);
  auto bp = Biquad::BandPass(5000, 0.8);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2 * kPi * toneHz * (1 + 0.4 * std::exp(-t / 0.01)) / kRate;
    const float tone = static_cast<float>(std::sin(phase)) * Envelope(t, 0.001, 0.05);
    const float n = rng.Bipolar();
    const float noise = (hp.Process(n) * 0.7f + bp.Process(n) * 0.5f) * Envelope(t, 0.001, 0.07 + 0.05 * snappy);
    out[i] = tone * 0.7f + noise * (0.6f + snappy);
  }
  Normalize(out, 0.9f);
  FadeEdges(out, 0.0, 0.02);
  return out;
}

Mono HiHat(bool open, Rng& rng) {
  Mono out(Frames(open ? 0.5 : 0.09));
  auto hp = Biquad::HighPass(7000, 0.7);
  auto bp = Biquad::BandPass(10000, 1.2);
  const double ratios[] = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
  double phases[6] = {};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    float metal = 0;
    for (int k = 0; k < 6; ++k) {
      phases[k] += ratios[k] * 420.0 / kRate;
      // Phases count cycles here, not radians, so the fractional part below one half is the high
      // side of a square wave. Six unrelated pitches together sound metallic.
      metal += phases[k] - std::floor(phases[k]) < 0.5 ? 1.0f : -1.0f;
    }
    const float x = hp.Process(metal * 0.1f + rng.Bipolar() * 0.6f);
    out[i] = bp.Process(x) * 0.7f + x * 0.5f;
    out[i] *= Envelope(t, 0.0005, open ? 0.16 : 0.02);
  }
  Normalize(out, 0.7f);
  FadeEdges(out, 0.0, 0.01);
  return out;
}

// A 160 Hz tom starts at 240 Hz and settles within a few times 40 ms; the filtered noise is only
// the stick's contact.
Mono Tom(double hz, Rng& rng) {
  Mono out(Frames(0.6));
  double phase = 0;
  auto lp = Biquad::LowPass(hz * 8, 0.7);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2 * kPi * hz * (1 + 0.5 * std::exp(-t / 0.04)) / kRate;
    out[i] = static_cast<float>(std::sin(phase)) * Envelope(t, 0.001, 0.22) +
             lp.Process(rng.Bipolar()) * Envelope(t, 0.0005, 0.015) * 0.4f;
  }
  Normalize(out, 0.85f);
  FadeEdges(out, 0.0, 0.03);
  return out;
}

Mono Cymbal(CymbalKind kind, double brightness, Rng& rng) {
  struct Shape {
    double seconds, decay, hp, base;
    float tone, noise;
  };
  Shape s{};
  switch (kind) {
    case CymbalKind::Crash: s = {2.5, 0.7, 4000, 380, 0.2f, 1.0f}; break;
    case CymbalKind::Ride: s = {2.0, 0.5, 3000, 520, 0.5f, 0.35f}; break;
    case CymbalKind::China: s = {2.0, 0.45, 2000, 300, 0.6f, 1.0f}; break;
    case CymbalKind::Splash: s = {1.0, 0.25, 5000, 450, 0.2f, 1.0f}; break;
    case CymbalKind::Bell: s = {1.8, 0.55, 1200, 760, 1.0f, 0.1f}; break;
  }
  const double ratios[] = {1.0, 1.483, 1.932, 2.546, 2.630, 3.897, 4.317, 5.12};
  Mono out(Frames(s.seconds));
  auto hp = Biquad::HighPass(s.hp * brightness, 0.7);
  double phases[8] = {};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    float tone = 0;
    for (int k = 0; k < 8; ++k) {
      phases[k] += 2 * kPi * ratios[k] * s.base / kRate;
      // Each partial's phase is pushed by the partial three places on, wrapping round the eight.
      // This scatters extra inharmonic tones without separate modulators.
      tone += static_cast<float>(std::sin(phases[k] + 1.5 * std::sin(phases[(k + 3) % 8])));
    }
    const float x = tone * 0.15f * s.tone + rng.Bipolar() * s.noise;
    out[i] = hp.Process(x) * Envelope(t, kind == CymbalKind::China ? 0.003 : 0.001, s.decay);
  }
  Normalize(out, 0.6f);
  FadeEdges(out, 0.0, 0.2);
  return out;
}

// Both sines share one bend, so their interval holds while the pitch sinks from 15% sharp. The
// upper one fades in 40% of the time, and the buffer lasts five decays.
Mono HandDrum(double hz, double decay, float slap, Rng& rng) {
  Mono out(Frames(decay * 5));
  double p1 = 0, p2 = 0;
  auto bp = Biquad::BandPass(hz * 6, 1.5);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double bend = 1 + 0.15 * std::exp(-t / 0.02);
    p1 += 2 * kPi * hz * bend / kRate;
    p2 += 2 * kPi * hz * 1.59 * bend / kRate;
    out[i] = static_cast<float>(std::sin(p1)) * Envelope(t, 0.001, decay) +
             static_cast<float>(std::sin(p2)) * Envelope(t, 0.001, decay * 0.4) * 0.35f +
             bp.Process(rng.Bipolar()) * Envelope(t, 0.0005, 0.012) * slap;
  }
  Normalize(out, 0.85f);
  FadeEdges(out, 0.0, 0.02);
  return out;
}

Mono Sub808(double hz, double seconds, Rng& rng) {
  Mono out(Frames(seconds));
  double phase = rng.Uniform() * 0.0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    phase += 2 * kPi * hz * (1 + 1.5 * std::exp(-t / 0.015)) / kRate;
    // Clipping before the envelope keeps the same saturation through the whole tail; clipping
    // after it would clean up as the note fades.
    out[i] = SoftClip(2.0f * static_cast<float>(std::sin(phase))) * Envelope(t, 0.002, seconds / 2.5);
  }
  Normalize(out, 0.85f);
  FadeEdges(out, 0.0, 0.05);
  return out;
}

// Tone and noise share one narrow band around `hz`, so the noise roughens the click without hiding
// its pitch.
Mono Click(double hz, double seconds, Rng& rng) {
  Mono out(Frames(seconds));
  auto bp = Biquad::BandPass(hz, 4);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const float x = static_cast<float>(std::sin(2 * kPi * hz * t)) + rng.Bipolar() * 0.5f;
    out[i] = bp.Process(x) * Envelope(t, 0.0005, seconds / 5);
  }
  Normalize(out, 0.8f);
  FadeEdges(out, 0.0, 0.005);
  return out;
}

Mono Shaker(Rng& rng) {
  Mono out(Frames(0.08));
  auto bp = Biquad::BandPass(6500, 1.0);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The level climbs for 15 ms and then dies away, a soft swish instead of a hard attack.
    // Starting from zero, it needs no fade-in.
    out[i] = bp.Process(rng.Bipolar()) * static_cast<float>(std::min(1.0, t / 0.015) * std::exp(-t / 0.025));
  }
  Normalize(out, 0.4f);
  return out;
}

}  // namespace assetgen
