#pragma once
// What the ad events say about where they happen. Shared: a value set stays for every later
// event until someone overwrites it.
#include <cstdint>
#include <string>

#include "kit/core/PlainService.h"

class AdsContext : public PlainService {
 public:
  static constexpr const char* ADS_TYPE_CONTINUE = "continue";
  static constexpr const char* ADS_TYPE_DIAMOND = "getdiamond";
  static constexpr const char* ADS_TYPE_X2DIAMOND = "x2diamond";
  static constexpr const char* ADS_TYPE_UNLOCKSONG = "unlocksong";
  static constexpr const char* SONG_ID = "song_id";
  static constexpr const char* SONG_NAME = "song_name";
  static constexpr const char* SCREEN = "screen";
  static constexpr const char* LEVEL = "level";
  static constexpr const char* TYPE = "type";

  std::string SongId;
  std::string SongName;
  std::string Screen;
  int32_t Level = 0;
  std::string Type;
};
