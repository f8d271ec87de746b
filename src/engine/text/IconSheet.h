#pragma once
// The game's icons, drawn in code at start-up into one sheet (no image files to ship).
// Labels place them inline with <sprite=N>; images use them as sprites by index.
#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

namespace icon {
constexpr int kNote = 0;
constexpr int kStar = 1;
constexpr int kLock = 2;
constexpr int kArrowLeft = 3;
constexpr int kArrowRight = 4;
constexpr int kTotalFans = 5;
constexpr int kArrowUp = 6;
constexpr int kCoin = 7;
constexpr int kArrowDown = 8;
constexpr int kFansPerHour = 9;
constexpr int kPlay = 10;
constexpr int kPause = 11;
constexpr int kStop = 12;
constexpr int kNext = 13;
constexpr int kPrevious = 14;
constexpr int kHome = 15;
constexpr int kSettings = 16;
constexpr int kCheck = 17;
constexpr int kMoney = 18;
constexpr int kHeart = 19;
constexpr int kCross = 20;
constexpr int kPlus = 21;
constexpr int kClock = 22;
constexpr int kMicrophone = 23;
constexpr int kLevel = 24;
constexpr int kFans = 25;
constexpr int kCount = 32;  // cells in the sheet; unused ones are blank
}  // namespace icon

class IconSheet {
 public:
  static constexpr int kColumns = 8;
  static constexpr int kRows = 4;
  static constexpr int kCell = 96;

  // Draws every icon (anti-aliased) into a kColumns*kCell x kRows*kCell picture.
  static const Image& Draw();
  // Texture coordinates of icon `index` (any index wraps into the sheet).
  static void Uv(int index, Vec2& uvMin, Vec2& uvMax);
  static bool Exists(int index);
};

}  // namespace engine
