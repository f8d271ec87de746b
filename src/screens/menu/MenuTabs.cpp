#include "screens/menu/MenuTabs.h"

#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace {

// Panel positions per tab, in screen widths (rows: tab; columns: panel).
constexpr float kTabSlots[3][3] = {{0.5f, 1.5f, 2.5f}, {-0.5f, 0.5f, 1.5f}, {-1.5f, -0.5f, 0.5f}};
// Tab icons per tab (indices into iconUpgrade).
constexpr int kTabIcons[3][3] = {{1, 2, 4}, {0, 3, 4}, {0, 2, 5}};

}  // namespace

void MenuTabs::Place(float screenWidth) {
  screenWidth_ = screenWidth;
  for (int32_t i = 0; i < kTabs; ++i)
    if (menuTab[i]) menuTab[i]->anchoredPosition.x = kTabSlots[0][i] * screenWidth_;
}

void MenuTabs::RefreshLocks(const GameManager& gm) {
  if (menuTabBtn[2]) menuTabBtn[2]->interactable = gm.Level() >= kSongLabLevel && !gm.TutorialFirstSongLab();
  if (menuTabBtn[1]) menuTabBtn[1]->interactable = gm.Level() >= kStatisticLevel && !gm.TutorialFirstStatistic();
}

void MenuTabs::ShowPadlocks() {
  for (int32_t i = 1; i < kTabs; ++i) {
    if (!menuTabBtn[i]) continue;
    if (engine::GameObject* lock = menuTabBtn[i]->gameObject().Find("Lock"))
      lock->SetActive(!menuTabBtn[i]->interactable);
  }
}

void MenuTabs::SetLooks(int32_t id) {
  for (int32_t i = 0; i < kTabs; ++i) {
    if (upgradeBackgroundImg[i]) selectUpgrade[i == id ? 0 : 1].ApplyTo(*upgradeBackgroundImg[i]);
    if (!icon[i]) continue;
    const UiLook& look = iconUpgrade[kTabIcons[id][i]];
    look.ApplyTo(*icon[i]);
    // The tab's caption wears the colour of its icon.
    if (engine::GameObject* caption = menuTabBtn[i] ? menuTabBtn[i]->gameObject().Find("Text") : nullptr)
      if (auto* text = caption->GetComponent<engine::ui::Text>()) text->color = look.color;
  }
}

void MenuTabs::SlideTo(int32_t id) {
  if (id < 0 || id >= kTabs) return;
  for (auto& panel : menuTab)
    if (panel) engine::Tweens::Kill(panel.Get());
  SetLooks(id);
  for (int32_t i = 0; i < kTabs; ++i)
    if (menuTab[i]) engine::ui::UiTweens::AnchorPosX(*menuTab[i], kTabSlots[id][i] * screenWidth_, kSlideSeconds);
}

void MenuTabs::RestartPlaylist(IMusic& music, bool statistic) {
  if (playlistPlaying_) return;
  playlistPlaying_ = true;
  music.StopSongLabPlayer();
  music.PlayNextSong(false, false, statistic);
}

void MenuTabs::StopPlaylist(IMusic& music) {
  playlistPlaying_ = false;
  music.StopPlaying();
}
