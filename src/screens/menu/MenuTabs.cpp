/*
 * Moves the menu's three panels and keeps the tab buttons' colours, icons and locks in step.
 * SlideTo restyles the buttons and starts the slides but leaves current_ to SetCurrent.
 * RefreshLocks must run before ShowPadlocks, which reads the interactable flags it sets. The
 * playlist flag starts true, so RestartPlaylist does nothing until StopPlaylist has run.
 */
#include "screens/menu/MenuTabs.h"

#include "economy/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Tween.h"
#include "engine/ui/Text.h"

namespace {

// Panel positions per tab, in screen widths (rows: tab; columns: panel).
constexpr float kTabSlots[3][3] = {{0.5f, 1.5f, 2.5f}, {-0.5f, 0.5f, 1.5f}, {-1.5f, -0.5f, 0.5f}};
// Tab icons per tab (indices into iconUpgrade).
constexpr int kTabIcons[3][3] = {{1, 2, 4}, {0, 3, 4}, {0, 2, 5}};

// A panel stands at a horizontal anchor of the tab area, so its slot keeps to the canvas
// width however the window is resized.
void SetSlot(engine::ui::RectTransform& panel, float slot) {
  // Both anchors move together, so the panel keeps its own width instead of being stretched.
  panel.anchorMin.x = slot;
  panel.anchorMax.x = slot;
  panel.anchoredPosition.x = 0;
}

}  // namespace

float MenuTabs::Slot(int32_t panel) const {
  const engine::ui::RectTransform* rt = panel >= 0 && panel < kTabs ? menuTab[panel].Get() : nullptr;
  return rt ? rt->anchorMin.x : 0;
}

void MenuTabs::Place() {
  for (int32_t i = 0; i < kTabs; ++i)
    if (menuTab[i]) SetSlot(*menuTab[i], kTabSlots[0][i]);
}

void MenuTabs::RefreshLocks(const GameManager& gm) {
  // Reaching the level is not enough: the tab stays locked while its tutorial flag is set.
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
    // Row id names one look per tab: with tab 1 chosen, {0, 3, 4} gives tab 1 its selected look,
    // 3, and the others their normal ones.
    const UiLook& look = iconUpgrade[kTabIcons[id][i]];
    look.ApplyTo(*icon[i]);
    // The tab's caption wears the colour of its icon.
    if (engine::GameObject* caption = menuTabBtn[i] ? menuTabBtn[i]->gameObject().Find("Text") : nullptr)
      if (auto* text = caption->GetComponent<engine::ui::Text>()) text->color = look.color;
  }
}

void MenuTabs::SlideTo(int32_t id) {
  if (id < 0 || id >= kTabs) return;
  // Ends slides still under way, found by the target set below; otherwise an old and a new tween
  // would both move the same panel.
  for (auto& panel : menuTab)
    if (panel) engine::Tweens::Kill(panel.Get());
  SetLooks(id);
  for (int32_t i = 0; i < kTabs; ++i) {
    engine::ui::RectTransform* rt = menuTab[i].Get();
    if (!rt) continue;
    engine::Ref<engine::ui::RectTransform> panel(rt);
    engine::Tweens::To([panel] { return panel ? panel->anchorMin.x : 0.0f; },
                       [panel](float slot) { if (panel) SetSlot(*panel, slot); }, kTabSlots[id][i], kSlideSeconds)
        .SetTarget(rt);
  }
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
