/*
 * Holds plain public fields with no locking and no change notice, so a value stays until something
 * overwrites it, even into the next song.
 */
#pragma once
// What the song engagement events say. Shared like every context.
#include <cstdint>
#include <string>
#include <vector>

#include "kit/core/PlainService.h"

class EngagementContext : public PlainService {
 public:
  std::string SongId;
  std::string SongName;
  std::string SongType;
  // A level of 0 looks the same as one that was not set.
  int32_t Level = 0;
  std::string ItemSource;
  std::string Unlock;
  std::vector<std::string> ContentIDs;
  std::string PlayType;
  int32_t Progress = 0;
  int32_t Score = 0;
  int32_t PlayTime = 0;
  int32_t NoteMidi = 0;
  int32_t PlayTimeMidi = 0;
  int32_t Currency = 0;
  std::string CurrencyType;
  std::string Challenge;
  std::string Obstacle;
  std::string AbleToContinue;
  int32_t NumAccumulate = 0;
  int32_t ResponseTime = 0;
};
