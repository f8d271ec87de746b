#pragma once
// A room's income label in the studio: "+N/s" and a bar that fills over the ten seconds after
// each money lump. The label and bar widgets plug in through the two sinks; the last values are
// kept so a freshly plugged widget and tests can read them.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"

class MoneyPerSec : public engine::Component {
 public:
  int32_t type = 1;  // the room as an UPGRADE_TYPE value 1..10
  std::function<void(const std::string&)> income;
  std::function<void(float)> incomeSlider;

  void UpdateIncome();
  // "<sprite=7> +" and the room's paid income per second, "/s".
  static std::string IncomeText(float roomIncome, int32_t playerLevel);
  // Runs from 0 to 1 over the ten seconds after the lump paid at `lastLump`; clamped.
  static float SliderValue(float now, float lastLump);

  const std::string& incomeText() const { return incomeText_; }
  float incomeSliderValue() const { return sliderValue_; }

 protected:
  void Update() override;

 private:
  std::string incomeText_;
  float sliderValue_ = 0;
};
