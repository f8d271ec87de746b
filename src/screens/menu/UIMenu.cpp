#include "screens/menu/UIMenu.h"

#include <cstdio>

#include <functional>
#include <utility>

#include "economy/BigIntegerFormatter.h"
#include "common/Chronos.h"
#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "economy/LevelProgress.h"
#include "economy/UpgradeCost.h"
#include "economy/Upgrader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiTweens.h"
#include "screens/menu/MenuFeedback.h"
#include "screens/menu/Typewriter.h"
#include "screens/menu/UIStatistic.h"

using engine::ui::UiTweens;

namespace {

constexpr float kTabSlide = 0.5f;
constexpr float kBubbleScale = 0.25f;
constexpr float kBubbleShown = 5;
constexpr int32_t kSongLabLevel = 2;
constexpr int32_t kStatisticLevel = 5;

// Panel positions per tab, in screen widths (rows: tab; columns: panel).
constexpr float kTabSlots[3][3] = {{0.5f, 1.5f, 2.5f}, {-0.5f, 0.5f, 1.5f}, {-1.5f, -0.5f, 0.5f}};
// Tab icons per tab (indices into iconUpgrade).
constexpr int kTabIcons[3][3] = {{1, 2, 4}, {0, 3, 4}, {0, 2, 5}};

bool IsRoom(int32_t id) { return id >= 0 && id < UIMenu::kRooms; }

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

engine::GameObject* ParentObject(engine::Component& c) {
  engine::Transform* parent = c.transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

}  // namespace

GameManager* UIMenu::Gm() { return GameManager::Instance(); }

// --- texts ---------------------------------------------------------------------------------

std::string UIMenu::LevelText(int32_t lvl) { return lvl >= kMaxLevel ? "MAX" : "Lvl " + std::to_string(lvl); }

std::string UIMenu::BoostText(int32_t boostSeconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02dm", boostSeconds / 60);
  return text;
}

std::string UIMenu::PriceText(const BigInteger& price) {
  return "<sprite index=7> " + BigIntegerFormatter::FormatWithSuffix(price);
}

std::string UIMenu::IncomeText(const GameManager& gm, int32_t id) {
  const float term = IncomeRules::RoomTerm(gm.CalculateIncome(id), IncomeRules::LevelMultiplier(gm.Level()));
  return BigIntegerFormatter::PerSecond(BigInteger::FromFloat(term));
}

// --- tables --------------------------------------------------------------------------------

int32_t UIMenu::ZoomType(int32_t id) {
  static constexpr int32_t kZoom[kRooms] = {1, 0, 4, 3, 2, 8, 5, 7, 6, 9};
  return IsRoom(id) ? kZoom[id] : 0;
}

std::string UIMenu::UpgradeTypeText(int32_t id) {
  static const char* kText[5] = {"Studios", "Artists", "Sales", "Fans", "Songs"};
  return id >= 0 && id < 5 ? kText[id] : "";
}

int32_t UIMenu::UpgradeType(int32_t id) const {
  GameManager* gm = Gm();
  return gm && IsRoom(id) ? gm->UpgradeLevel(id) : 0;
}

int32_t UIMenu::UpgradeBackground(int32_t id) const {
  if (!IsRoom(id)) return 0;
  // Levels run to 30; the cap keeps a record edited past it on the last background.
  return std::clamp(UpgradeType(id) / 10, 0, static_cast<int32_t>(upgradeBackground.size()) - 1);
}

BigInteger UIMenu::CalculateUpgradeCost(int32_t id) const {
  return UpgradeCost::CalculateUpgradeCost(id, UpgradeType(id));
}

// --- rows ----------------------------------------------------------------------------------

void UIMenu::RowPrice(int32_t id) {
  if (upgrade[id].upgradeCost) upgrade[id].upgradeCost->SetText(PriceText(CalculateUpgradeCost(id)));
}

void UIMenu::RowIncome(int32_t id) {
  GameManager* gm = Gm();
  if (gm && upgrade[id].bonus) upgrade[id].bonus->SetText(IncomeText(*gm, id));
}

void UIMenu::RowBackground(int32_t id) {
  if (upgrade[id].upgradeBackground) upgradeBackground[UpgradeBackground(id)].ApplyTo(*upgrade[id].upgradeBackground);
}

void UIMenu::ApplyLimit(int32_t id) {
  Upgrade& row = upgrade[id];
  const int32_t lvl = UpgradeType(id);
  SetActive(row.previewHint, (lvl == 9 || lvl == 19) && !(preview && tempID == id));
  if (lvl >= kMaxLevel) {
    if (row.levelText) row.levelText->SetText("MAX");
    if (row.upgradeCost) row.upgradeCost->SetText("MAX");
    if (row.accept_) row.accept_->interactable = false;
    return;
  }
  GameManager* gm = Gm();
  if (row.accept_) row.accept_->interactable = gm && gm->Money() >= CalculateUpgradeCost(id);
}

void UIMenu::ApplyLimitAll() {
  for (int32_t id = 0; id < kRooms; ++id) ApplyLimit(id);
}

void UIMenu::InitUpgrade(int32_t id) {
  Upgrade& row = upgrade[id];
  engine::Ref<UIMenu> self(this);
  if (row.upgrade) row.upgrade->onClick.AddListener([self, id] { if (self) self->UpgradeButton(id); });
  if (row.accept_) row.accept_->onClick.AddListener([self, id] { if (self) self->AcceptPurchase(id); });
  if (row.decline) row.decline->onClick.AddListener([self, id] { if (self) self->DeclinePurchase(id); });
  if (row.levelText) row.levelText->SetText("Lvl " + std::to_string(UpgradeType(id)));
  if (UpgradeType(id) <= 0) {
    SetActive(row.locked, true);
    return;
  }
  SetActive(row.locked, false);
  RowPrice(id);
  ApplyLimit(id);
  RowBackground(id);
  RowIncome(id);
}

void UIMenu::UpdateUpgrade(int32_t type) {
  if (!IsRoom(type)) return;
  Upgrade& row = upgrade[type];
  SetActive(row.locked, false);
  RowPrice(type);
  GameManager* gm = Gm();
  if (row.accept_) row.accept_->interactable = gm && gm->Money() >= CalculateUpgradeCost(type);
  RowBackground(type);
  RowIncome(type);
  // The level too: a room opened by its sign must read "Lvl 1" at once.
  if (row.levelText) row.levelText->SetText(LevelText(UpgradeType(type)));
}

void UIMenu::UpdateUpgrade() {
  Upgrade& row = upgrade[0];
  if (row.purchaseLevelText) row.purchaseLevelText->SetText("Level " + std::to_string(UpgradeType(0)));
  RowBackground(0);
  RowPrice(0);
  if (row.levelText) row.levelText->SetText(LevelText(UpgradeType(0)));
  RowIncome(0);
  ApplyLimit(0);
}

// --- life ----------------------------------------------------------------------------------

void UIMenu::Init() {
  if (engine::ui::Canvas* root = gameObject().GetComponentInParent<engine::ui::Canvas>())
    screenWidth = root->rootCanvas() ? root->rootCanvas()->canvasSize().x : engine::ui::Canvas::kReferenceResolution.x;
  else
    screenWidth = engine::ui::Canvas::kReferenceResolution.x;
  if (!anim) anim.Reset(gameObject().GetComponent<engine::ui::Animator>());
  animTaken_ = true;
  engine::Ref<UIMenu> self(this);
  auto bind = [self](engine::Ref<engine::ui::Button>& button, void (UIMenu::*action)()) {
    if (button) button->onClick.AddListener([self, action] { if (self) (self.Get()->*action)(); });
  };
  bind(settings, &UIMenu::Setting);
  bind(expand, &UIMenu::Expand);
  bind(levelUp, &UIMenu::LevelUp);
  bind(boostAds, &UIMenu::BoostAds);
  bind(moneySec, &UIMenu::MoneyPerSec);
  bind(quickPlay, &UIMenu::PlayQuickPlay);
  bind(hire, &UIMenu::Hire);
  bind(musicMaker, &UIMenu::SongLab);
  for (int32_t i = 0; i < 2; ++i)
    if (skipType[i]) skipType[i]->onClick.AddListener([self, i] { if (self) self->SkipType(i); });
  canClick = true;
  canPreview = true;
  isExpand = false;
  for (int32_t id = 0; id < kRooms; ++id) InitUpgrade(id);
  for (int32_t i = 0; i < 3; ++i) {
    if (menuTabBtn[i]) menuTabBtn[i]->onClick.AddListener([self, i] { if (self) self->ChangeTab(i); });
    // The tabs sit one screen width apart, whatever width the window gives the canvas.
    if (menuTab[i]) menuTab[i]->anchoredPosition.x = kTabSlots[0][i] * screenWidth;
  }
  ScrollTop();
  RefreshTabLocks();
  Subscribe();
  // The bar reads the record from the start, even while the first-run tutorial covers it.
  if (GameManager* gm = Gm()) {
    if (money) money->SetText(BigIntegerFormatter::FormatWithSuffix(gm->Money()));
    if (level) level->SetText("Lvl " + std::to_string(gm->Level()));
    ShowFans(gm->FansTotal());
  }
}

void UIMenu::OnEnable() {
  if (!animTaken_) return;
  if (anim) anim->SetEnabled(true);
  if (panelUpgrade) engine::Tweens::Kill(panelUpgrade.Get());
  if (expandImg) expandSpr[0].ApplyTo(*expandImg);
  isExpand = false;
  RefreshTabLocks();
}

void UIMenu::OnDisable() {
  if (!animTaken_) return;
  if (GameManager* gm = GameManager::instance.Get()) gm->SetIsUpgrade(false);
}

void UIMenu::RefreshTabLocks() {
  GameManager* gm = Gm();
  if (!gm) return;
  if (menuTabBtn[2]) menuTabBtn[2]->interactable = gm->Level() >= kSongLabLevel && !gm->TutorialFirstSongLab();
  if (menuTabBtn[1]) menuTabBtn[1]->interactable = gm->Level() >= kStatisticLevel && !gm->TutorialFirstStatistic();
}

void UIMenu::LateUpdate() {
  // A tab button wears its padlock exactly while it cannot be pressed.
  for (int32_t i = 1; i < 3; ++i) {
    if (!menuTabBtn[i]) continue;
    if (engine::GameObject* lock = menuTabBtn[i]->gameObject().Find("Lock"))
      lock->SetActive(!menuTabBtn[i]->interactable);
  }
}

void UIMenu::AnimationDone() {
  if (!anim) return;
  if (anim->HasState("Idle")) anim->Play("Idle");
  anim->SetEnabled(false);
}

// --- refreshes -----------------------------------------------------------------------------

void UIMenu::ShowBoostPanel(bool shown) {
  SetActive(x2Icon, shown);
  if (boostTimer)
    if (engine::GameObject* panel = ParentObject(*boostTimer)) panel->SetActive(shown);
}

void UIMenu::UpdateUI() {
  GameManager* gm = Gm();
  if (!gm) return;
  ShowBoostPanel(gm->BoostTime() > 0);
  if (boostTimer && gm->BoostTime() > 0) boostTimer->SetText(BoostText(gm->BoostTime()));
  if (money) money->SetText(BigIntegerFormatter::FormatWithSuffix(gm->Money()));
  SetActive(levelUp, gm->IncreaseLevel());
  if (expBar) {
    expBar->SetMaxValue(gm->NeededExp());
    expBar->SetValue(static_cast<float>(gm->Experience()));
  }
  if (level) level->SetText("Lvl " + std::to_string(gm->Level()));
  ApplyLimitAll();
}

void UIMenu::UpdateMoney() {
  GameManager* gm = Gm();
  if (!gm) return;
  ShowMoney(gm->Money());
  ShowBoost(gm->BoostTime());
  ShowFans(gm->FansTotal());
}

// The top bar follows the economy: each label is set from the value that came with the change.
void UIMenu::Subscribe() {
  subscriptions_.clear();
  GameManager* gm = Gm();
  if (!gm) return;
  engine::Ref<UIMenu> self(this);
  EconomySignals& s = gm->signals;
  subscriptions_.push_back(s.money.Subscribe([self](const BigInteger& amount) {
    if (self) self->ShowMoney(amount);
  }));
  subscriptions_.push_back(s.fans.Subscribe([self](float fans) {
    if (self) self->ShowFans(fans);
  }));
  subscriptions_.push_back(s.boost.Subscribe([self](int32_t seconds) {
    if (self) self->ShowBoost(seconds);
  }));
  // Whether an ad is there to offer is not the economy's to say: it is looked at every tick.
  subscriptions_.push_back(s.payout.Subscribe([self] {
    if (self) self->ShowBoostOffer();
  }));
}

void UIMenu::ShowMoney(const BigInteger& amount) {
  if (money) money->SetText(BigIntegerFormatter::FormatWithSuffix(amount));
  ApplyLimitAll();
}

void UIMenu::ShowFans(float fans) {
  if (fansTotal) fansTotal->SetText("<sprite=25>" + BigIntegerFormatter::FormatWithSuffix(BigInteger::FromFloat(fans)));
}

void UIMenu::ShowBoost(int32_t boostSeconds) {
  boostLeft_ = boostSeconds;
  if (boostSeconds <= 0) {
    ShowBoostPanel(false);
  } else if (boostTimer) {
    boostTimer->SetText(BoostText(boostSeconds));
  }
  ShowBoostOffer();
}

void UIMenu::ShowBoostOffer() {
  SetActive(boostAds, roles.ads->IsRewardedReady() && boostLeft_ < kBoostOfferLimit);
}

void UIMenu::SetQuickPlay() {
  GameManager* gm = Gm();
  SetActive(quickPlay, gm && gm->isReadyMiniGames);
}

// --- top bar -------------------------------------------------------------------------------

void UIMenu::BoostAds() {
  MenuFeedback::Click();
  if (!roles.ads->IsRewardedReady()) return;
  engine::Ref<UIMenu> self(this);
  roles.ads->ShowRewarded([self] {
    GameManager* gm = Gm();
    if (!gm) return;
    gm->SendFirebaseAnalytics("BoostIncome", "remaining_time", std::to_string(gm->BoostTime()));
    gm->SetBoostTime(gm->BoostTime() + kBoostSeconds);
    if (self) self->ShowBoostPanel(true);
  }, nullptr);
}

void UIMenu::MoneyPerSec() {
  if (!moneyPerSec) return;
  engine::GameObject* bubble = ParentObject(*moneyPerSec);
  if (!bubble) return;
  engine::Transform& t = bubble->transform();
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
  if (GameManager* gm = Gm())
    moneyPerSec->SetText(BigIntegerFormatter::PerSecond(BigInteger::FromFloat(gm->IncreaseMoneyPerSec())));
}

void UIMenu::LevelUp() {
  MenuFeedback::Click();
  GameManager* gm = Gm();
  if (!gm || !gm->IncreaseLevel()) return;
  // One level per tap, with the experience above the threshold carried over, so the screen
  // shows the level it pays for and the button goes once nothing more is due.
  const LevelProgress next = LevelProgress::Add(gm->Level(), gm->Experience(), 0, 1);
  gm->SetLevel(next.level);
  gm->SetExperience(next.experience);
  roles.screens->EnableLevelUp(1);
  UpdateUI();
}

void UIMenu::Setting() {
  MenuFeedback::Click();
  roles.screens->UIState(UISTATE::SETTINGS, 0);
}

void UIMenu::Hire() {
  MenuFeedback::Click();
  roles.screens->UIState(UISTATE::HIRING, 0);
}

void UIMenu::SongLab() {
  MenuFeedback::Click();
  roles.screens->UIState(UISTATE::SONGLAB, 0);
}

void UIMenu::PlayQuickPlay() {
  GameManager* gm = Gm();
  if (gm && gm->isReadyMiniGames && gm->quickPlay) gm->quickPlay();
}

// --- upgrade panel -------------------------------------------------------------------------

void UIMenu::MoveExpand(bool expanded, float y) {
  if (!panelUpgrade) return;
  engine::Tweens::Kill(panelUpgrade.Get());
  UiTweens::AnchorPosY(*panelUpgrade, y, 0.5f);
  if (expandImg) expandSpr[expanded ? 1 : 0].ApplyTo(*expandImg);
}

void UIMenu::Expand() {
  if (isExpand) {
    MenuFeedback::Click();
    MoveExpand(false, kCollapsedY);
  } else {
    MoveExpand(true, kExpandedY);
  }
  isExpand = !isExpand;
  if (GameManager* gm = Gm()) gm->SetIsUpgrade(isExpand);
}

void UIMenu::ScrollTop() {
  if (scrollBar) scrollBar->SetValue(1);
}

void UIMenu::HideLevelPopups() {
  for (Upgrade& row : upgrade) SetActive(row.purchase, false);
}

void UIMenu::HideBoostButton() { SetActive(boostAds, false); }

void UIMenu::AcceptPurchase(int32_t id) {
  if (!IsRoom(id)) return;
  GameManager* gm = Gm();
  if (!gm) return;
  MenuFeedback::Click(SFX::BUY);
  const BigInteger price = CalculateUpgradeCost(id);
  // The buy buttons are refreshed only now and then; money may have gone elsewhere since.
  if (UpgradeType(id) >= kMaxLevel || gm->Money() < price) {
    ApplyLimit(id);
    return;
  }
  gm->SetMoney(gm->Money() - price);
  const bool previewed = preview && tempID == id;
  if (!previewed) roles.world->ShowLook(id + 1, false);
  // The previewed look is now the bought one: the preview is over.
  if (previewed) {
    preview = false;
    ShowPreviewMark(id, false);
  }
  roles.world->FocusRoom(ZoomType(id));
  if (Upgrader* upgrader = gm->upgrader.Get())
    upgrader->Upgrade(id);
  else
    gm->SetUpgradeLevel(id, UpgradeType(id) + 1);
  MoneyPerSec();
  Upgrade& row = upgrade[id];
  if (row.purchaseLevelText) row.purchaseLevelText->SetText("Level " + std::to_string(UpgradeType(id)));
  RowBackground(id);
  RowPrice(id);
  if (row.levelText) row.levelText->SetText("Lvl " + std::to_string(UpgradeType(id)));
  RowIncome(id);
  if (row.purchase) {
    row.purchase->gameObject().SetActive(false);
    row.purchase->gameObject().SetActive(true);
  }
  ApplyLimitAll();
}

void UIMenu::UpgradeButton(int32_t id) {
  MenuFeedback::Click();
  if (!IsRoom(id)) return;
  const int32_t lvl = UpgradeType(id);
  if ((lvl != 9 && lvl != 19) || !canPreview) return;
  canPreview = false;
  engine::Ref<UIMenu> self(this);
  Chronos::WaitOnSecond([self] { if (self) self->canPreview = true; }, kPreviewGuard);
  if (preview) {
    // Whichever row was tapped, the room on preview is the one to put back.
    DeclinePurchase(tempID);
    return;
  }
  tempID = id;
  preview = true;
  ShowPreviewMark(id, true);
  roles.world->ShowLook(id + 1, false);
}

void UIMenu::DeclinePurchase(int32_t id) {
  // Only a running preview has a look to put back; the transition asks on every mini-game.
  if (!preview || !IsRoom(id)) return;
  preview = false;
  ShowPreviewMark(id, false);
  roles.world->ShowLook(id + 1, true);
}

void UIMenu::ShowPreviewMark(int32_t id, bool shown) {
  SetActive(upgrade[id].decline, shown);
  const int32_t lvl = UpgradeType(id);
  SetActive(upgrade[id].previewHint, !shown && (lvl == 9 || lvl == 19));
}

void UIMenu::SelectUpgrade(int32_t id) {
  if (!canClick || id == tempUpgrade || !IsRoom(id)) return;
  MenuFeedback::Click();
  if (preview) DeclinePurchase(tempID);
  if (upgradeType) upgradeType->SetText(UpgradeTypeText(id));
  canClick = false;
  RowPrice(id);
  ApplyLimit(id);
  RowBackground(id);
  RowIncome(id);
  if (!isExpand) {
    tempUpgrade = id;
    canClick = true;
    Expand();
  }
}

// --- tabs ----------------------------------------------------------------------------------

void UIMenu::SetTabLooks(int32_t id) {
  for (int32_t i = 0; i < 3; ++i) {
    if (upgradeBackgroundImg[i]) selectUpgrade[i == id ? 0 : 1].ApplyTo(*upgradeBackgroundImg[i]);
    if (!icon[i]) continue;
    const UiLook& look = iconUpgrade[kTabIcons[id][i]];
    look.ApplyTo(*icon[i]);
    // The tab's caption wears the colour of its icon.
    if (engine::GameObject* caption = menuTabBtn[i] ? menuTabBtn[i]->gameObject().Find("Text") : nullptr)
      if (auto* text = caption->GetComponent<engine::ui::Text>()) text->color = look.color;
  }
}

void UIMenu::RemoveLift() {
  if (graphicRaycaster) graphicRaycaster->Destroy();
  if (canvas) canvas->Destroy();
  graphicRaycaster.Reset();
  canvas.Reset();
}

void UIMenu::CollapseForTab() {
  if (isExpand) {
    MoveExpand(false, kCollapsedY);
    isExpand = false;
  }
  if (GameManager* gm = Gm()) gm->SetIsUpgrade(false);
}

void UIMenu::ChangeTab(int32_t id) {
  GameManager* gm = Gm();
  if (!gm || !gm->Tutorial()) MenuFeedback::Click();
  if (id == tempTab) return;
  // The introduction that pointed at a tab ends when any tab is opened.
  for (auto& intro : tutorial) SetActive(intro, false);
  if (id >= 0 && id < 3) {
    for (auto& panel : menuTab)
      if (panel) engine::Tweens::Kill(panel.Get());
    SetTabLooks(id);
    for (int32_t i = 0; i < 3; ++i)
      if (menuTab[i]) UiTweens::AnchorPosX(*menuTab[i], kTabSlots[id][i] * screenWidth, kTabSlide);
  }
  const bool musicOn = gm && gm->BGM();
  auto songPanel = [this](const char* state) {
    roles.screens->CurrentSongAnimation(state);
  };
  auto restartPlaylist = [this](bool statistic) {
    if (isPlaying) return;
    isPlaying = true;
    roles.music->StopSongLabPlayer();
    roles.music->PlayNextSong(false, false, statistic);
  };
  if (id == 0) {
    ScrollTop();
    restartPlaylist(false);
    if (musicOn) songPanel("UnmuteSong");
    if (gm) gm->SetIsSongLab(false);
  } else if (id == 1) {
    RemoveLift();
    CollapseForTab();
    if (roles.songScreens->SongLabPointerShown()) roles.songScreens->HideSongLabPointer();
    if (uiStatistic) uiStatistic->CheckTutorial(0);
    restartPlaylist(true);
    if (uiStatistic) uiStatistic->EnableUI();
    if (musicOn) songPanel("MuteSong");
    if (gm) gm->SetIsSongLab(false);
  } else if (id == 2) {
    RemoveLift();
    CollapseForTab();
    roles.songScreens->SongLabEnableUI();
    roles.songScreens->SongLabCheckTutorial(0);
    if (gm) gm->SetIsSongLab(true);
    isPlaying = false;
    roles.music->StopPlaying();
    if (musicOn) songPanel("MuteSong");
  }
  tempTab = id;
}

// --- tab introductions ---------------------------------------------------------------------

const std::string& UIMenu::IntroductionText(int32_t id) const { return introText_[id == 0 ? 0 : 1]; }

void UIMenu::SetIntroductionText(int32_t id, std::string text) {
  if (id < 0 || id > 1) return;
  introText_[id] = text;
  if (monolog[id]) monolog[id]->SetText(std::move(text));
}

void UIMenu::CheckTutorial(int32_t id) {
  if (id < 0 || id > 1) return;
  for (auto& intro : tutorial) SetActive(intro, false);
  SetActive(tutorial[id], true);
  if (monolog[id])
    if (engine::GameObject* panel = ParentObject(*monolog[id])) panel->SetActive(true);
  if (animTab[id] && animTab[id]->HasState("UnlockTab")) animTab[id]->Play("UnlockTab");
  typingText.Stop();
  typingText = StartRoutine(TypingText(id));
  // Lift the tab the introduction talks about above its dimmed backdrop.
  engine::ui::Button* tab = menuTabBtn[2 - id].Get();
  if (!tab) return;
  RemoveLift();
  auto* lift = tab->gameObject().AddComponent<engine::ui::Canvas>();
  lift->overrideSorting = true;
  // Five above the screens' own canvas, whatever order the screen manager gives it.
  engine::ui::Canvas* root = lift->rootCanvas();
  lift->sortingOrder = (root && root != lift ? root->sortingOrder : 0) + 5;
  canvas.Reset(lift);
  graphicRaycaster.Reset(tab->gameObject().AddComponent<engine::ui::GraphicRaycaster>());
}

engine::Routine UIMenu::TypingText(int32_t id) {
  SetActive(skipType[id], true);
  tempStr = introText_[id];
  engine::Ref<UIMenu> self(this);
  // Named, not temporaries of the co_await expression: g++ 12 destroys those twice.
  std::function<void()> done = [self, id] { if (self) self->EndTyping(id); };
  engine::Routine typing = Typewriter::Type(monolog[id], tempStr, std::move(done));
  co_await std::move(typing);
}

void UIMenu::EndTyping(int32_t id) {
  if (menuTabBtn[2 - id]) menuTabBtn[2 - id]->interactable = true;
  SetActive(skipType[id], false);
}

void UIMenu::SkipType(int32_t id) {
  if (id < 0 || id > 1) return;
  MenuFeedback::Click();
  typingText.Stop();
  SetActive(skipType[id], false);
  if (monolog[id]) monolog[id]->SetText(tempStr);
  if (menuTabBtn[2 - id]) menuTabBtn[2 - id]->interactable = true;
}
