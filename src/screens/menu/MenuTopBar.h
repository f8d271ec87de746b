#pragma once
// The bar at the top of the main menu: money, fans, the level with its experience bar and the
// level-up button, the income bubble under the income button, the double-income mark with its
// minutes left, and the settings button. It only shows; the menu decides when.
#include <cstdint>
#include <string>

#include "economy/BigInteger.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class GameManager;

class MenuTopBar {
 public:
  static constexpr float kBubbleScale = 0.25f;  // seconds the bubble takes to pop or fold
  static constexpr float kBubbleShown = 5;      // seconds it stays

  engine::Ref<engine::ui::Text> level, money, boostTimer, moneyPerSec, fansTotal;
  engine::Ref<engine::GameObject> x2Icon;
  engine::Ref<engine::ui::Slider> expBar;
  engine::Ref<engine::ui::Button> settings, levelUp, moneySec;

  static std::string BoostText(int32_t boostSeconds);

  void ShowMoney(const BigInteger& amount);
  void ShowFans(float fans);
  void ShowLevel(int32_t lvl);
  // The minutes left while the boost runs; the mark and timer go when it is over.
  void ShowBoostLeft(int32_t boostSeconds);
  void ShowBoostPanel(bool shown);
  // Everything the record says at once: boost, money, level, experience, the level-up button.
  void ShowRecord(const GameManager& gm);
  // "+N/s" pops up under the income button and folds away after a few seconds.
  void ShowIncomeBubble(const GameManager* gm);
};
