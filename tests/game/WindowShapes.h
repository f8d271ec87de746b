#pragma once
// The window shapes the studio's screens are laid out for (narrow and ordinary phones, a tall
// phone, a tablet, landscape windows), and the save of a player for whom every tab is open.
#include "economy/UserData.h"

struct WindowShape {
  int w, h;
};

inline constexpr WindowShape kWindowShapes[] = {{360, 780}, {450, 800},  {480, 800}, {1080, 1920},
                                                {768, 1024}, {800, 600}, {1280, 720}};

// Level 6, past the tutorial and every tab's introduction, two rooms upgraded, money to spend.
inline void SaveEveryTabOpenRecord() {
  UserData record;
  record.tutorial = false;
  record.tutorialHiring = record.tutorialSongLab = record.tutorialFirstSongLab = false;
  record.tutorialStatistic = record.tutorialFirstStatistic = false;
  record.level = 6;
  record.money = 600000;
  record.upgradeVocal = 8;
  record.upgradeGuitar = 3;
  record.Save();
  record.SaveBigInteger();
}
