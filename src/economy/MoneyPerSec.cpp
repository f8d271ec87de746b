/*
 * Turns the manager's figures into a room's label and bar values, keeping each one before passing
 * it to its sink. Update moves the bar, while the label changes only when UpdateIncome is called.
 */
#include "economy/MoneyPerSec.h"

#include <algorithm>

#include "economy/BigInteger.h"
#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "engine/core/Engine.h"

std::string MoneyPerSec::IncomeText(float roomIncome, int32_t playerLevel) {
  const float term = IncomeRules::RoomTerm(roomIncome, IncomeRules::LevelMultiplier(playerLevel));
  return "<sprite=7> +" + BigInteger::FromFloat(term).ToString() + "/s";
}

float MoneyPerSec::SliderValue(float now, float lastLump) {
  // Subtracting back from the rounded sum makes the bar reach exactly 1 when now equals that sum.
  const float span = (lastLump + 10.0f) - lastLump;
  return std::clamp((now - lastLump) / span, 0.0f, 1.0f);
}

void MoneyPerSec::UpdateIncome() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  // Types start at 1 but room ids at 0.
  incomeText_ = IncomeText(manager->CalculateIncome(type - 1), manager->Level());
  if (income) income(incomeText_);
}

void MoneyPerSec::Update() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  sliderValue_ = SliderValue(engine().time().time, manager->nextGetMoney);
  if (incomeSlider) incomeSlider(sliderValue_);
}
