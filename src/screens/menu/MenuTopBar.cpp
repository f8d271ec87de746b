/*
 * Writes the economy's values into the bar's labels, slider and marks, leaving out labels and the
 * slider when their references are unset. ShowRecord fills much of the bar in one go, while
 * ShowMoney, ShowFans and ShowLevel each take one changed value. The boost panel has its own
 * switch: ShowBoostLeft can close it or update its minutes, but it takes ShowBoostPanel or
 * ShowRecord to open it.
 */
#include "screens/menu/MenuTopBar.h"

#include <cstdio>

#include "common/Visibility.h"
#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"

std::string MenuTopBar::BoostText(int32_t boostSeconds) {
  char text[16];
  // Whole minutes, rounded down: 150 s reads "02m", and the last 59 s read "00m".
  std::snprintf(text, sizeof text, "%02dm", boostSeconds / 60);
  return text;
}

void MenuTopBar::ShowMoney(const BigInteger& amount) {
  if (money) money->SetText(BigIntegerFormatter::Format(amount));
}

void MenuTopBar::ShowFans(float fans) {
  if (fansTotal) fansTotal->SetText("<sprite=25>" + BigIntegerFormatter::Format(BigInteger::FromFloat(fans)));
}

void MenuTopBar::ShowLevel(int32_t lvl) {
  if (level) level->SetText("Lvl " + std::to_string(lvl));
}

void MenuTopBar::ShowBoostPanel(bool shown) {
  SetShown(x2Icon, shown);
  if (boostTimer)
    if (engine::GameObject* panel = HolderOf(*boostTimer)) panel->SetActive(shown);
}

void MenuTopBar::ShowBoostLeft(int32_t boostSeconds) {
  if (boostSeconds <= 0) {
    ShowBoostPanel(false);
  } else if (boostTimer) {
    boostTimer->SetText(BoostText(boostSeconds));
  }
}

void MenuTopBar::ShowRecord(const GameManager& gm) {
  ShowBoostPanel(gm.BoostTime() > 0);
  if (boostTimer && gm.BoostTime() > 0) boostTimer->SetText(BoostText(gm.BoostTime()));
  ShowMoney(gm.Money());
  // IncreaseLevel only answers whether a level is due; the record is const here.
  SetShown(levelUp, gm.IncreaseLevel());
  if (expBar) {
    expBar->SetMaxValue(gm.NeededExp());
    expBar->SetValue(static_cast<float>(gm.Experience()));
  }
  ShowLevel(gm.Level());
}

void MenuTopBar::ShowIncomeBubble(const GameManager* gm) {
  if (!moneyPerSec) return;
  engine::GameObject* bubble = HolderOf(*moneyPerSec);
  if (!bubble) return;
  engine::Transform& t = bubble->transform();
  // A second tap must stop the fold still waiting from the first, or it would close the bubble
  // early.
  engine::Tweens::Kill(&t);
  if (!bubble->activeSelf()) {
    t.SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(t, 1.0f, kBubbleScale);
  } else {
    t.SetLocalScale({1, 1, 1});
  }
  bubble->SetActive(true);
  engine::Ref<engine::GameObject> ref(bubble);
  engine::Tweens::Scale(t, 0.0f, kBubbleScale).SetDelay(kBubbleShown).OnComplete([ref] {
    if (ref) ref->SetActive(false);
  });
  if (gm) moneyPerSec->SetText(BigIntegerFormatter::PerSecond(BigInteger::FromFloat(gm->IncreaseMoneyPerSec())));
}
