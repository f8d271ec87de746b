#pragma once
// The songs: a default song and twelve more, each as four stems (drums, guitar with the bass
// line, piano, a sung lead) at one tempo and in one key, written to be layered.
#include <array>
#include <string>
#include <vector>

#include "Dsp.h"

namespace assetgen {

enum class Style { Pop, Folk, Lofi, Rock, Ballad, Funk, Reggae, Disco, Bossa, Synth };

struct SongPlan {
  int id;  // 0 is the default song
  std::string file;
  std::string artist;
  std::string title;
  double bpm;
  int key;  // MIDI note of the tonic, octave 3
  bool minor;
  std::vector<int> degrees;  // one chord per bar, scale degree 0..6
  Style style;
  bool shipped;  // inside the game rather than downloaded
};

const std::vector<SongPlan>& SongPlans();
// Stems 1..4: drums, guitar (with bass), piano, vocal.
std::array<Mono, 4> RenderSong(const SongPlan& plan);

}  // namespace assetgen
