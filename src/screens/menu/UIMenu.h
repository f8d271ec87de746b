#pragma once
// The main menu over the studio: a top bar (money, fans, level and experience, the income boost,
// settings, level-up, income, quick play, hiring and song maker buttons) and three tabs that
// slide sideways below it: the upgrade rows of the ten rooms, the statistics and the song lab.
// It also lets the player preview a room's next look at upgrade levels 9 and 19.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "economy/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "roles/IAdOffers.h"
#include "roles/IMusic.h"
#include "roles/IScreenStates.h"
#include "roles/ISongScreens.h"
#include "roles/IStudioWorld.h"
#include "roles/Signal.h"
#include "screens/menu/UiLook.h"

class GameManager;
class UIStatistic;

class UIMenu : public engine::Component {
 public:
  static constexpr int32_t kRooms = 10;
  static constexpr int32_t kMaxLevel = 30;
  static constexpr int32_t kBoostOfferLimit = 5400;  // the boost is offered below 90 minutes left
  static constexpr int32_t kBoostSeconds = 1800;     // each ad adds 30 minutes
  static constexpr float kCollapsedY = -162;
  static constexpr float kExpandedY = 226;
  static constexpr float kPreviewGuard = 0.6f;

  // One upgrade row, index = room id.
  struct Upgrade {
    std::string upgradeName;
    engine::Ref<engine::ui::Animator> animButton;
    engine::Ref<engine::ui::Animator> purchase;  // the "Level N" pop-up
    engine::Ref<engine::ui::Button> upgrade;     // the row itself: look preview
    engine::Ref<engine::ui::Button> accept_;     // buy
    engine::Ref<engine::ui::Button> decline;     // end the preview
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> purchaseLevelText;
    engine::Ref<engine::ui::Text> upgradeCost;
    engine::Ref<engine::ui::Text> bonus;
    engine::Ref<engine::ui::RectTransform> panel;
    engine::Ref<engine::ui::Image> upgradeBackground;
    engine::Ref<engine::GameObject> locked;
    engine::Ref<engine::GameObject> previewHint;  // says the row can show the room's next look
  };

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<UIStatistic> uiStatistic;
  engine::Ref<engine::Component> uiSongLab;  // the songs screens put their tab component here
  engine::Ref<engine::ui::Text> level, money, upgradeType, boostTimer, moneyPerSec, fansTotal;
  engine::Ref<engine::GameObject> x2Icon;
  engine::Ref<engine::ui::Slider> expBar;
  std::array<Upgrade, kRooms> upgrade;
  engine::Ref<engine::ui::Button> expand, settings, levelUp, boostAds, moneySec, quickPlay, hire, musicMaker;
  std::array<engine::Ref<engine::ui::Button>, 3> menuTabBtn;  // 0 upgrades, 1 statistics, 2 song lab
  std::array<engine::Ref<engine::ui::RectTransform>, 3> menuTab;
  engine::Ref<engine::ui::RectTransform> panelUpgrade;
  engine::Ref<engine::ui::RectTransform> banner;
  engine::Ref<engine::ui::Image> expandImg;
  std::array<engine::Ref<engine::ui::Image>, 3> icon;
  std::array<engine::Ref<engine::ui::Image>, 3> upgradeBackgroundImg;
  std::array<UiLook, 6> iconUpgrade;   // per tab: normal, selected
  std::array<UiLook, 2> expandSpr;     // collapsed, expanded
  std::array<UiLook, 2> selectUpgrade; // tab selected, not selected
  std::array<UiLook, 4> upgradeBackground;  // by floor(level / 10)
  engine::Ref<engine::ui::Scrollbar> scrollBar;
  int32_t tempUpgrade = 0;
  bool preview = false;
  float screenWidth = 0;
  int32_t tempID = 0;
  int32_t tempTab = 0;
  bool isPlaying = true;
  bool canClick = false;
  bool canPreview = true;
  bool isExpand = false;
  std::array<engine::Ref<engine::GameObject>, 2> tutorial;  // 0 song lab, 1 statistics
  std::array<engine::Ref<engine::ui::Button>, 2> skipType;
  std::array<engine::Ref<engine::ui::Text>, 2> monolog;
  std::string tempStr;
  engine::RoutineHandle typingText;
  engine::Ref<engine::ui::Canvas> canvas;
  engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
  std::array<engine::Ref<engine::ui::Animator>, 2> animTab;

  // The parts the menu asks things of, handed over by the screen manager when it builds the
  // menu; each stands for "nothing there" until then.
  struct Roles {
    IScreenStates* screens = &NullScreenStates::Instance();
    IStudioWorld* world = &NullStudioWorld::Instance();
    IAdOffers* ads = &NullAdOffers::Instance();
    IMusic* music = &NullMusic::Instance();
    ISongScreens* songScreens = &NullSongScreens::Instance();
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
  BigInteger CalculateUpgradeCost(int32_t id) const;
  int32_t UpgradeType(int32_t id) const;
  int32_t UpgradeBackground(int32_t id) const;
  static int32_t ZoomType(int32_t id);
  static std::string UpgradeTypeText(int32_t id);
  void SelectUpgrade(int32_t id);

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

  // The texts a row shows (also what the tests read).
  static std::string LevelText(int32_t level);
  static std::string BoostText(int32_t boostSeconds);
  static std::string PriceText(const BigInteger& price);
  static std::string IncomeText(const GameManager& gm, int32_t id);

  bool initialized() const { return animTaken_; }
  // The full text of an introduction as the template has it.
  const std::string& IntroductionText(int32_t id) const;
  void SetIntroductionText(int32_t id, std::string text);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  static GameManager* Gm();
  void Subscribe();
  void ShowMoney(const BigInteger& amount);
  void ShowFans(float fans);
  void ShowBoost(int32_t boostSeconds);
  void ShowBoostOffer();
  void InitUpgrade(int32_t id);
  void RowPrice(int32_t id);
  void RowIncome(int32_t id);
  void RowBackground(int32_t id);
  void ApplyLimit(int32_t id);
  void ApplyLimitAll();
  void ShowBoostPanel(bool shown);
  void MoveExpand(bool expanded, float y);
  void CollapseForTab();
  void RemoveLift();
  void ShowPreviewMark(int32_t id, bool shown);
  void SetTabLooks(int32_t id);
  engine::Routine TypingText(int32_t id);
  void EndTyping(int32_t id);
  void RefreshTabLocks();

  bool animTaken_ = false;
  int32_t boostLeft_ = 0;  // as the economy last said
  std::vector<Subscription> subscriptions_;
  std::array<std::string, 2> introText_;
};
