/*
 * Joins the menu's parts: button taps and economy signals arrive here and are passed on to the top
 * bar, the upgrade rows, the look preview, the tabs and the introductions. Init binds the buttons
 * and subscribes to the signals, after which the bar follows the economy by itself. The
 * GameManager is looked up anew at each use and may be null, so callers check it. Sounds, ads,
 * music and other screens are reached through `roles`, which must be filled before the first tap
 * or signal.
 */
#include "screens/menu/UIMenu.h"

#include <utility>

#include "common/Visibility.h"
#include "economy/GameManager.h"
#include "economy/LevelProgress.h"
#include "engine/core/GameObject.h"
#include "screens/ButtonFeedback.h"
#include "screens/menu/UIStatistic.h"

namespace {

GameManager* Gm() { return GameManager::Instance(); }

}  // namespace

// --- life ----------------------------------------------------------------------------------

void UIMenu::Init() {
  if (!anim) anim.Reset(gameObject().GetComponent<engine::ui::Animator>());
  // OnEnable and OnDisable do nothing until this is set, so an enable that comes before Init
  // leaves the parts alone.
  animTaken_ = true;
  if (uiStatistic) uiStatistic->sound = roles.sound;
  Bind();
  lookPreview.OpenTaps();
  for (int32_t id = 0; id < UpgradeRows::kRooms; ++id) rows.InitRow(id);
  tabs.Place();
  // Introductions and tabs count in opposite directions: introduction 0 points at tab 2,
  // introduction 1 at tab 1.
  for (int32_t id = 0; id < TabIntroductions::kCount; ++id) introductions.tab[id] = tabs.menuTabBtn[2 - id];
  ScrollTop();
  RefreshTabLocks();
  Subscribe();
  // The bar reads the record from the start, even while the first-run tutorial covers it.
  if (GameManager* gm = Gm()) {
    topBar.ShowMoney(gm->Money());
    topBar.ShowLevel(gm->Level());
    topBar.ShowFans(gm->FansTotal());
  }
}

void UIMenu::Bind() {
  engine::Ref<UIMenu> self(this);
  // Each listener holds a reference to the menu and checks it, so a tap after the menu is gone
  // does nothing. Buttons left unset are skipped.
  auto bind = [self](engine::Ref<engine::ui::Button>& button, void (UIMenu::*action)()) {
    if (button) button->onClick.AddListener([self, action] { if (self) (self.Get()->*action)(); });
  };
  auto bindId = [self](engine::Ref<engine::ui::Button>& button, void (UIMenu::*action)(int32_t), int32_t id) {
    if (button) button->onClick.AddListener([self, action, id] { if (self) (self.Get()->*action)(id); });
  };
  bind(topBar.settings, &UIMenu::Setting);
  bind(upgradePanel.expand, &UIMenu::Expand);
  bind(topBar.levelUp, &UIMenu::LevelUp);
  bind(boost.button, &UIMenu::BoostAds);
  bind(topBar.moneySec, &UIMenu::MoneyPerSec);
  bind(quickPlay, &UIMenu::PlayQuickPlay);
  bind(hire, &UIMenu::Hire);
  bind(musicMaker, &UIMenu::SongLab);
  for (int32_t id = 0; id < TabIntroductions::kCount; ++id) bindId(introductions.skipType[id], &UIMenu::SkipType, id);
  for (int32_t id = 0; id < UpgradeRows::kRooms; ++id) {
    UpgradeRows::Upgrade& row = rows.upgrade[id];
    bindId(row.upgrade, &UIMenu::UpgradeButton, id);
    bindId(row.accept_, &UIMenu::AcceptPurchase, id);
    bindId(row.decline, &UIMenu::DeclinePurchase, id);
  }
  for (int32_t id = 0; id < MenuTabs::kTabs; ++id) bindId(tabs.menuTabBtn[id], &UIMenu::ChangeTab, id);
}

void UIMenu::Click(SFX sfx) { ButtonFeedback::Click(*roles.sound, sfx); }

void UIMenu::OnEnable() {
  if (!animTaken_) return;
  // AnimationDone switches the animator off, so it has to be turned on again for the next showing.
  if (anim) anim->SetEnabled(true);
  upgradePanel.ResetShown();
  RefreshTabLocks();
}

void UIMenu::OnDisable() {
  if (!animTaken_) return;
  // The raised panel's flag must not outlast the menu being on screen.
  if (GameManager* gm = GameManager::instance.Get()) gm->SetIsUpgrade(false);
}

void UIMenu::RefreshTabLocks() {
  if (GameManager* gm = Gm()) tabs.RefreshLocks(*gm);
}

void UIMenu::LateUpdate() { tabs.ShowPadlocks(); }

void UIMenu::AnimationDone() {
  if (!anim) return;
  if (anim->HasState("Idle")) anim->Play("Idle");
  anim->SetEnabled(false);
}

// --- refreshes -----------------------------------------------------------------------------

void UIMenu::UpdateUI() {
  GameManager* gm = Gm();
  if (!gm) return;
  topBar.ShowRecord(*gm);
  rows.ApplyLimitAll();
}

void UIMenu::UpdateMoney() {
  GameManager* gm = Gm();
  if (!gm) return;
  ShowMoney(gm->Money());
  ShowBoost(gm->BoostTime());
  topBar.ShowFans(gm->FansTotal());
}

void UIMenu::UpdateUpgrade(int32_t type) { rows.Refresh(type); }

void UIMenu::UpdateUpgrade() { rows.RefreshVocal(); }

// The top bar follows the economy: each label is set from the value that came with the change.
void UIMenu::Subscribe() {
  // Starting from an empty list lets a second call replace the handles instead of adding to them.
  subscriptions_.clear();
  GameManager* gm = Gm();
  if (!gm) return;
  engine::Ref<UIMenu> self(this);
  EconomySignals& s = gm->signals;
  subscriptions_.push_back(s.money.Subscribe([self](const BigInteger& amount) {
    if (self) self->ShowMoney(amount);
  }));
  subscriptions_.push_back(s.fans.Subscribe([self](float fans) {
    if (self) self->topBar.ShowFans(fans);
  }));
  subscriptions_.push_back(s.boost.Subscribe([self](int32_t seconds) {
    if (self) self->ShowBoost(seconds);
  }));
  subscriptions_.push_back(s.notation.Subscribe([self] {
    if (self) self->ShowAmountsAgain();
  }));
  // Whether an ad is there to offer is not the economy's to say: it is looked at every tick.
  subscriptions_.push_back(s.payout.Subscribe([self] {
    if (self) self->boost.Refresh(*self->roles.ads);
  }));
}

// A new number notation changes no value and so sends no new amounts: the bar is written again
// from the record, then the rows of the rooms with a level above 0.
void UIMenu::ShowAmountsAgain() {
  UpdateMoney();
  GameManager* gm = Gm();
  for (int32_t id = 0; id < UpgradeRows::kRooms; ++id)
    if (gm && gm->UpgradeLevel(id) > 0) rows.Refresh(id);
}

void UIMenu::ShowMoney(const BigInteger& amount) {
  topBar.ShowMoney(amount);
  rows.ApplyLimitAll();
}

void UIMenu::ShowBoost(int32_t boostSeconds) {
  // Goes before boost.Refresh, so the offer is judged by the new time left.
  boost.SetBoostLeft(boostSeconds);
  topBar.ShowBoostLeft(boostSeconds);
  boost.Refresh(*roles.ads);
}

void UIMenu::SetQuickPlay() {
  GameManager* gm = Gm();
  SetShown(quickPlay, gm && gm->isReadyMiniGames);
}

// --- top bar and side buttons --------------------------------------------------------------

void UIMenu::BoostAds() {
  Click();
  engine::Ref<UIMenu> self(this);
  // The callback can come after the menu is gone, hence the check. It opens the panel itself
  // because ShowBoostLeft only writes the minutes.
  BoostOffer::Watch(*roles.ads, [self] {
    if (self) self->topBar.ShowBoostPanel(true);
  });
}

void UIMenu::MoneyPerSec() { topBar.ShowIncomeBubble(Gm()); }

void UIMenu::LevelUp() {
  Click();
  GameManager* gm = Gm();
  if (!gm || !gm->IncreaseLevel()) return;
  // One level per tap, with the experience above the threshold carried over, so the screen
  // shows the level it pays for and the button goes once nothing more is due.
  const LevelProgress next = LevelProgress::Add(gm->Level(), gm->Experience(), 0, 1);
  gm->SetLevel(next.level);
  gm->SetExperience(next.experience);
  roles.screens->EnableLevelUp(1);
  // Runs after both values are stored, since it reads the level, the experience and whether
  // another level is due back from the record.
  UpdateUI();
}

void UIMenu::Setting() {
  Click();
  roles.screens->UIState(UISTATE::SETTINGS, 0);
}

void UIMenu::Hire() {
  Click();
  roles.screens->UIState(UISTATE::HIRING, 0);
}

void UIMenu::SongLab() {
  Click();
  roles.screens->UIState(UISTATE::SONGLAB, 0);
}

void UIMenu::PlayQuickPlay() {
  GameManager* gm = Gm();
  // Checked again at the tap, as the button was shown by an earlier SetQuickPlay and readiness may
  // have changed since; the handler may also be unset.
  if (gm && gm->isReadyMiniGames && gm->quickPlay) gm->quickPlay();
}

void UIMenu::HideBoostButton() { boost.Hide(); }

// --- upgrade panel and rows ----------------------------------------------------------------

void UIMenu::Expand() {
  // Asked before Toggle changes it, so this click is heard only when the panel goes down.
  if (upgradePanel.Expanded()) Click();
  const bool raised = upgradePanel.Toggle();
  if (GameManager* gm = Gm()) gm->SetIsUpgrade(raised);
  ShowSongStrip();
}

void UIMenu::ShowSongStrip() { SetShown(songStrip, tabs.Current() == 0 && !upgradePanel.Expanded()); }

void UIMenu::ScrollTop() { upgradePanel.ScrollTop(); }

void UIMenu::HideLevelPopups() { rows.HideLevelPopups(); }

void UIMenu::AcceptPurchase(int32_t id) {
  if (!UpgradeRows::IsRoom(id) || !Gm()) return;
  Click(SFX::BUY);
  // A refused purchase stops here, after the sound, with no bubble and no row refresh. After a
  // good one the bubble reads the income from the updated record.
  if (!rows.Buy(id, *roles.world, lookPreview)) return;
  MoneyPerSec();
  rows.ShowBought(id);
  rows.ApplyLimitAll();
}

void UIMenu::UpgradeButton(int32_t id) {
  Click();
  if (!UpgradeRows::IsRoom(id)) return;
  if (!LookPreview::Offered(rows.UpgradeType(id)) || !lookPreview.TakeTap(*this)) return;
  // With room 2 on preview, a tap on row 4 only puts room 2 back; row 4 needs another tap to start
  // its own.
  if (lookPreview.Running()) {
    // Whichever row was tapped, the room on preview is the one to put back.
    DeclinePurchase(lookPreview.Room());
    return;
  }
  lookPreview.Start(id, *roles.world);
  rows.ShowPreviewMark(id, true);
}

void UIMenu::DeclinePurchase(int32_t id) {
  // Only a running preview has a look to put back; the transition asks on every mini-game.
  if (!lookPreview.Running() || !UpgradeRows::IsRoom(id)) return;
  lookPreview.PutBack(id, *roles.world);
  rows.ShowPreviewMark(id, false);
}

// --- tabs ----------------------------------------------------------------------------------

void UIMenu::LeaveUpgrades() {
  // Opening tab 1 or 2 comes through here: the lifted tab goes back, the panel is lowered and the
  // flag set by raising it is cleared.
  introductions.RemoveLift();
  upgradePanel.Collapse();
  if (GameManager* gm = Gm()) gm->SetIsUpgrade(false);
}

void UIMenu::ChangeTab(int32_t id) {
  GameManager* gm = Gm();
  if (!gm || !gm->Tutorial()) Click();
  // Returns before the tabs, music or introductions are touched, so tapping the open tab restarts
  // nothing.
  if (id == tabs.Current()) return;
  // The introduction that pointed at a tab ends when any tab is opened.
  introductions.HideAll();
  tabs.SlideTo(id);
  const bool musicOn = gm && gm->BGM();
  auto songPanel = [this, musicOn](const char* state) {
    if (musicOn) roles.screens->CurrentSongAnimation(state);
  };
  if (id == 0) {
    ScrollTop();
    tabs.RestartPlaylist(*roles.music, false);
    songPanel("UnmuteSong");
    if (gm) gm->SetIsSongLab(false);
  } else if (id == 1) {
    LeaveUpgrades();
    if (roles.songScreens->SongLabPointerShown()) roles.songScreens->HideSongLabPointer();
    if (uiStatistic) uiStatistic->CheckTutorial(0);
    tabs.RestartPlaylist(*roles.music, true);
    if (uiStatistic) uiStatistic->EnableUI();
    songPanel("MuteSong");
    if (gm) gm->SetIsSongLab(false);
  } else if (id == 2) {
    LeaveUpgrades();
    roles.songScreens->SongLabEnableUI();
    roles.songScreens->SongLabCheckTutorial(0);
    if (gm) gm->SetIsSongLab(true);
    tabs.StopPlaylist(*roles.music);
    songPanel("MuteSong");
  }
  // Set only after the branches, so the tab being left stays current while they run, but before
  // ShowSongStrip, which reads it.
  tabs.SetCurrent(id);
  ShowSongStrip();
}

// --- tab introductions ---------------------------------------------------------------------

void UIMenu::CheckTutorial(int32_t id) { introductions.Show(*this, id); }

void UIMenu::SkipType(int32_t id) {
  // An id out of range is dropped before the click, unlike in UpgradeButton, which clicks first.
  if (id < 0 || id >= TabIntroductions::kCount) return;
  Click();
  introductions.Skip(id);
}
