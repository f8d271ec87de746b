#pragma once
// A song's authored facts and its production state. Names, prices and rewards are data
// (assets/data/songs.json); the five unlock flags are the player's and live in the preferences.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

struct SongProperty {
  using Clip = std::shared_ptr<engine::AudioClip>;

  int32_t id = 0;
  int32_t preload = 0;
  std::string file;
  std::vector<std::string> url;
  std::string artist;
  std::string songTitle;
  std::string vocalistName;
  std::string guitarName;
  std::string pianoName;
  std::string drumName;
  int32_t priceSong = 0;
  int32_t priceVocal = 0;
  int32_t priceGuitar = 0;
  int32_t pricePiano = 0;
  int32_t priceDrum = 0;
  int32_t fansIncrement = 0;  // fans per hour once published
  int32_t moneyReward = 0;    // money per second once published
  // Portraits are drawn as a coloured badge with the musician's initial.
  engine::Color vocalAvatar;
  engine::Color guitarAvatar;
  engine::Color pianoAvatar;
  engine::Color drumAvatar;
  // Only the songs that ship with the game carry their stems here.
  Clip clipVocal;
  Clip clipGuitar;
  Clip clipPiano;
  Clip clipDrum;
  bool isSongUnlocked = false;
  bool isVocalUnlocked = false;
  bool isGuitarUnlocked = false;
  bool isPianoUnlocked = false;
  bool isDrumUnlocked = false;

  int32_t ID() const { return id; }
  const std::string& Artist() const { return artist; }
  const std::string& SongTitle() const { return songTitle; }
  // "Artist - Title", as the playlist names it.
  std::string DisplayName() const { return artist + " - " + songTitle; }
  bool AllMusiciansHired() const { return isVocalUnlocked && isGuitarUnlocked && isPianoUnlocked && isDrumUnlocked; }
};

struct Song {
  SongProperty songProperty;
};
