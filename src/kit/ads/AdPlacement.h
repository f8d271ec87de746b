#pragma once
#include <cstdint>
#include <string>

// A placement as the network reports it.
struct AdPlacement {
  std::string PlacementName;
  std::string RewardName;
  int32_t RewardAmount = 0;
};

enum class BannerPosition { TOP = 1, BOTTOM = 2 };

inline const char* BannerPositionName(BannerPosition position) {
  return position == BannerPosition::TOP ? "TOP" : "BOTTOM";
}
