#pragma once
// The main menu over the studio. It holds its parts (the top bar, the boost offer, the upgrade
// rows with their look preview inside the upgrade panel, the tabs and the tab introductions),
// binds their buttons, and keeps them current from the economy's signals; the screen manager
// and the other screens talk to the menu, not to its parts.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "roles/IAdOffers.h"
#include "roles/IMusic.h"
#include "roles/IScreenStates.h"
#include "roles/ISongScreens.h"
#include "roles/ISoundEffects.h"
#include "roles/IStudioWorld.h"
#include "roles/Signal.h"
#include "screens/menu/BoostOffer.h"
#include "screens/menu/LookPreview.h"
#include "screens/menu/MenuTabs.h"
#include "screens/menu/MenuTopBar.h"
#include "screens/menu/TabIntroductions.h"
#include "screens/menu/UpgradePanel.h"
#include "screens/menu/UpgradeRows.h"

class UIStatistic;

class UIMenu : public engine::Component {
 public:
  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<UIStatistic> uiStatistic;
  engine::Ref<engine::Component> uiSongLab;  // the songs screens put their tab component here
  engine::Ref<engine::ui::Button> quickPlay, hire, musicMaker;
  // The current-song strip's panel: it stands just above the collapsed upgrade panel, so it
  // steps aside while a panel covers its place (the raised upgrades, the statistics).
  engine::Ref<engine::GameObject> songStrip;

  MenuTopBar topBar;
  BoostOffer boost;
  LookPreview lookPreview;
  UpgradeRows rows{lookPreview};
  UpgradePanel upgradePanel;
  MenuTabs tabs;
  TabIntroductions introductions;

  // The parts the menu asks things of, handed over by the screen manager when it builds the
  // menu; each stands for "nothing there" until then.
  struct Roles {
    IScreenStates* screens = &NullScreenStates::Instance();
    IStudioWorld* world = &NullStudioWorld::Instance();
    IAdOffers* ads = &NullAdOffers::Instance();
    IMusic* music = &NullMusic::Instance();
    ISongScreens* songScreens = &NullSongScreens::Instance();
    ISoundEffects* sound = &NullSoundEffects::Instance();  // its buttons' clicks, the statistics' too
  };
  Roles roles;

  // Called by the screen manager and the other screens.
  void Init();
  void UpdateUI();
  // Money, boost, the boost offer and fans from the record at once (the economy's signals keep
  // them current after Init).
  void UpdateMoney();
  void UpdateUpgrade(int32_t type);
  void UpdateUpgrade();
  void CheckTutorial(int32_t id);
  void SetQuickPlay();
  void DeclinePurchase(int32_t id);
  // The room on preview goes back to its look (the transition into a mini-game asks).
  void EndPreview() { DeclinePurchase(lookPreview.Room()); }
  // Raised or off the upgrades tab: the studio leaves the camera alone.
  bool Busy() const { return upgradePanel.Expanded() || tabs.Current() != 0; }
  void ShowSongStrip();

  // Button actions.
  void Setting();
  void Expand();
  void LevelUp();
  void BoostAds();
  void MoneyPerSec();
  void PlayQuickPlay();
  void Hire();
  void SongLab();
  void ChangeTab(int32_t id);
  void UpgradeButton(int32_t id);
  void AcceptPurchase(int32_t id);
  void SkipType(int32_t id);
  // End of the opening animation.
  void AnimationDone();
  // For the screen manager on entering MENU: the upgrade list to its top, the rows' "Level N"
  // pop-ups away, and (while the first-run tutorial runs) the boost button hidden.
  void ScrollTop();
  void HideLevelPopups();
  void HideBoostButton();

  bool initialized() const { return animTaken_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  void Bind();
  void Click(SFX sfx = SFX::ACCEPT);
  void Subscribe();
  // Every amount of the bar and the rows, after a change of the number notation.
  void ShowAmountsAgain();
  void ShowMoney(const BigInteger& amount);
  void ShowBoost(int32_t boostSeconds);
  void RefreshTabLocks();
  void LeaveUpgrades();

  bool animTaken_ = false;
  std::vector<Subscription> subscriptions_;
};
