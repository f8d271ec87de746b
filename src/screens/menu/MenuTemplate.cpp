/*
 * Builds the menu's object tree in code and stores references to its parts in the UIMenu
 * component. Build makes the root and then the pieces from back to front, since later siblings lie
 * over earlier ones: side buttons, tab panels, tab bar, top bar, introductions. The helpers pass
 * their results on through the UIMenu they fill. Child names matter, because animation clips and
 * MenuTabs look some children up by name. Texts come largely from MenuData::Current, colours from
 * Theme and local constants. Several parts, such as the boost button, start inactive.
 */
#include "screens/menu/MenuTemplate.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "style/Theme.h"
#include "screens/menu/MenuData.h"
#include "screens/menu/StatisticTemplate.h"
#include "screens/menu/UIMenu.h"
#include "screens/menu/UIStatistic.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace icon = engine::icon;

namespace {

// Layout of the reference canvas (y up from the bottom edge).
constexpr float kTabBarHeight = 124;
constexpr float kTopBarHeight = 196;
// Collapsed, the panel shows its header and two rows and a half, leaving the upper part of the
// window to the studio; raised, it stops short of the top bar.
constexpr Vec2 kPanelSize{720, 700};
constexpr float kHeaderHeight = 92;
// Row height and gap give the pitch of the list, 124 + 10 = 134, used both to place the rows and
// to size the scroll content.
constexpr float kRowHeight = 124;
constexpr float kRowGap = 10;
// Room for the last rows to scroll up past the tab bar while the panel is collapsed.
constexpr float kRowsBottomPad = 300;

// Tier backgrounds of the rows: the room grows warmer as it grows.
constexpr Color kTier[4] = {Color::Hex(0xFFFBF4), Color::Hex(0xFFF1DC), Color::Hex(0xFFE3CC), Color::Hex(0xFFD8A8)};

ui::RectTransform& RectOf(GameObject& o) { return *o.GetComponent<ui::RectTransform>(); }

template <class C>
ui::RectTransform& RectOf(C* c) {
  // The result is dereferenced unchecked, so c must be non-null and sit on an object with a
  // RectTransform.
  return *c->gameObject().template GetComponent<ui::RectTransform>();
}

// Anchors an element to a point of its parent and places its pivot there.
void Pin(ui::RectTransform& rt, Vec2 anchor, Vec2 position) {
  // The position now counts from this anchor and replaces the one given at creation, so callers
  // can pass {} there.
  rt.SetAnchor(anchor);
  rt.anchoredPosition = position;
}

ui::Image* Pill(GameObject& parent, const std::string& name, Vec2 position, Vec2 size, Color color) {
  // A radius of half the height rounds the ends fully: a pill 68 high gets 34.
  return ui::CreateImage(parent, name, color, position, size, size.y * 0.5f);
}


// A round button with an icon and a short caption under it (the studio's side buttons).
ui::Button* SideButton(GameObject& parent, const std::string& name, const std::string& caption, int iconIndex,
                       Vec2 position, Color color) {
  ui::Button* button = ui::CreateButton(parent, name, "", position, {104, 104}, color);
  button->gameObject().GetComponent<ui::Image>()->cornerRadius = 52;
  Theme::Icon(button->gameObject(), "Icon", iconIndex, {0, 10}, 58);
  Theme::Caption(button->gameObject(), "Caption", caption, 22, {0, -32}, {100, 28}, Theme::textLight, true);
  return button;
}

// --- top bar -------------------------------------------------------------------------------

void BuildTopBar(GameObject& root, UIMenu& menu) {
  ui::RectTransform* bar = ui::CreateRect(root, "TopBar");
  // Anchored along the whole top edge with its pivot at the top, the bar hangs down from that
  // edge. The zero width in sizeDelta then means the parent's width, while the height is 196 + 16
  // = 212.
  bar->SetAnchors({0, 1}, {1, 1});
  bar->pivot = {0.5f, 1};
  bar->anchoredPosition = {0, 0};
  bar->sizeDelta = {0, kTopBarHeight + 16};
  GameObject& top = bar->gameObject();
  ui::Image* shadow = ui::CreateImage(top, "Shadow", Color::Hex(0x5D4037, 0.15f), {0, -6}, {700, kTopBarHeight}, 36);
  // The shadow's centre is at -116 and the card's at -108, so it shows 8 units below the card,
  // which is created after it and covers the rest.
  Pin(RectOf(shadow), {0.5f, 1}, {0, -18 - kTopBarHeight * 0.5f});
  shadow->raycastTarget = false;
  ui::Image* card = ui::CreateImage(top, "Card", Theme::panel, {}, {700, kTopBarHeight}, 36);
  Pin(RectOf(card), {0.5f, 1}, {0, -10 - kTopBarHeight * 0.5f});
  GameObject& c = card->gameObject();
  // Card-local coordinates: centre origin, 700 x 196.

  // Level: a coral disc with the number, the experience bar beside it.
  ui::Image* badge = ui::CreateImage(c, "LevelBadge", Theme::accent, {-278, 8}, {124, 124}, 62);
  Theme::Icon(badge->gameObject(), "Star", icon::kStar, {0, 30}, 40);
  menu.topBar.level = Theme::Caption(badge->gameObject(), "Level", "Lvl 1", 32, {0, -16}, {112, 44}, Theme::textLight, true);
  menu.topBar.levelUp = Theme::ColoredButton(c, "LevelUp", "LEVEL UP!", {-278, -70}, {150, 48}, Theme::primary);
  menu.topBar.levelUp->gameObject().SetActive(false);

  ui::Image* moneyPill = Pill(c, "MoneyPill", {-62, 44}, {270, 68}, Theme::panelInset);
  Theme::Icon(moneyPill->gameObject(), "Coin", icon::kCoin, {-102, 0}, 54);
  menu.topBar.money = Theme::Caption(moneyPill->gameObject(), "Money", "0", 40, {28, 0}, {190, 56}, Theme::textDark, true,
                       ui::TextAnchor::MiddleLeft);

  ui::Slider* exp = ui::CreateSlider(c, "ExpBar", {-62, -22}, {270, 26}, false);
  // The bar is a display, so the player must not be able to drag it.
  exp->interactable = false;
  // These paths are the names CreateSlider gives its children; the lookups are not checked, so a
  // renamed child would mean a null dereference here.
  exp->gameObject().Find("Background")->GetComponent<ui::Image>()->color = Theme::barTrack;
  exp->gameObject().Find("Fill Area/Fill")->GetComponent<ui::Image>()->color = Theme::barFill;
  Theme::Caption(c, "ExpCaption", "EXP", 20, {-62, -54}, {270, 26}, Theme::textMuted, true);
  menu.topBar.expBar = exp;

  ui::Image* fansPill = Pill(c, "FansPill", {222, 44}, {180, 68}, Theme::panelInset);
  menu.topBar.fansTotal = Theme::Caption(fansPill->gameObject(), "Fans", "<sprite=25>0", 36, {0, 0}, {164, 56}, Theme::fans, true);

  menu.topBar.moneySec = Theme::ColoredButton(c, "MoneySec", "Income", {170, -34}, {170, 60}, Theme::money, icon::kCoin);
  ui::Button* gear = Theme::ColoredButton(c, "Settings", "", {308, 44}, {72, 72}, Theme::secondary, icon::kSettings);
  gear->gameObject().GetComponent<ui::Image>()->cornerRadius = 36;
  // These three lines settle the final places, over the values passed at creation: the pill spans
  // x 85 to 255 and the gear 264 to 336, so they stay apart.
  RectOf(gear).anchoredPosition = {300, 44};
  RectOf(fansPill).anchoredPosition = {170, 44};
  RectOf(fansPill).sizeDelta = {170, 68};
  menu.topBar.settings = gear;

  // Boost state: the x2 mark and the minutes left, shown while double income runs.
  ui::Image* x2 = ui::CreateImage(c, "X2", Theme::ad, {300, -30}, {72, 52}, 26);
  Theme::Caption(x2->gameObject(), "Text", "x2", 30, {}, {64, 46}, Theme::textLight, true);
  menu.topBar.x2Icon.Reset(&x2->gameObject());
  ui::Image* timerPanel = Pill(c, "BoostTimer", {300, -74}, {92, 32}, Theme::textDark);
  menu.topBar.boostTimer = Theme::Caption(timerPanel->gameObject(), "Text", "00m", 22, {}, {84, 28}, Theme::textLight, true);
  x2->gameObject().SetActive(false);
  // The menu keeps the timer's text, whose parent is this pill; showing the minutes therefore
  // takes activating the pill, not just setting the text.
  timerPanel->gameObject().SetActive(false);

  // The income bubble under the income button: "+N/s", shown for a few seconds.
  ui::Image* bubble = Pill(c, "IncomeBubble", {170, -120}, {250, 60}, Theme::textDark.WithAlpha(0.85f));
  // The bubble hangs out below the card's edge at -98, down to -150, so it has to let touches
  // through to what lies there.
  bubble->raycastTarget = false;
  menu.topBar.moneyPerSec = Theme::Caption(bubble->gameObject(), "Text", "+0/s", 34, {}, {230, 52}, Theme::money, true);
  bubble->gameObject().SetActive(false);
}

void BuildSideButtons(GameObject& root, UIMenu& menu) {
  ui::RectTransform* side = ui::CreateRect(root, "Side");
  side->Stretch();
  GameObject& s = side->gameObject();
  // Works out as -276 from the top edge; a second button 116 lower leaves 12 units between two
  // buttons 104 high.
  const float top = -(kTopBarHeight + 80);
  menu.hire = SideButton(s, "Hire", "Hire", icon::kHeart, {}, Theme::fans);
  Pin(RectOf(menu.hire.Get()), {0, 1}, {74, top});
  menu.musicMaker = SideButton(s, "SongMaker", "Songs", icon::kNote, {}, Theme::secondary);
  Pin(RectOf(menu.musicMaker.Get()), {0, 1}, {74, top - 116});
  menu.boost.button = SideButton(s, "Boost", "x2 Boost", icon::kPlay, {}, Theme::ad);
  Pin(RectOf(menu.boost.button.Get()), {1, 1}, {-74, top});
  menu.boost.button->gameObject().SetActive(false);
  menu.quickPlay = SideButton(s, "QuickPlay", "Play", icon::kStar, {}, Theme::primary);
  Pin(RectOf(menu.quickPlay.Get()), {1, 1}, {-74, top - 116});
  menu.quickPlay->gameObject().SetActive(false);
}

// --- upgrade rows --------------------------------------------------------------------------

// The pop-up over a row after a purchase: it pops, lingers and fades, then hides itself.
ui::Animator* PurchasePopup(GameObject& row, UpgradeRows::Upgrade& slot) {
  // It rises over the buy button inside the row, so the list's clipping does not cut it off
  // on the first row.
  ui::Image* pop = Pill(row, "Popup", {222, 26}, {176, 48}, Theme::accent);
  // Neither the pill nor its group takes touches, since the pop-up covers the upper half of the
  // buy button and a repeated purchase must get through.
  pop->raycastTarget = false;
  GameObject& o = pop->gameObject();
  o.AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
  slot.purchaseLevelText = Theme::Caption(o, "Text", "Level 1", 28, {}, {164, 42}, Theme::textLight, true);
  auto* anim = o.AddComponent<ui::Animator>();
  ui::AnimationClip show("Show");
  // The three tracks run side by side: the size overshoots to 1.15 and settles at 1 by 0.3 s, the
  // pill drifts upward, and the opacity holds until 1.0 s and reaches 0 at 1.4 s.
  show.Scale("").Key(0, 0.2f).Key(0.18f, 1.15f, Ease::OutQuad).Key(0.3f, 1.0f, Ease::InOutQuad);
  show.Position("").Key(0, Vec2{222, 10}).Key(0.3f, Vec2{222, 26}, Ease::OutQuad).Key(1.4f, Vec2{222, 40});
  show.Alpha("").Key(0, 1.0f).Key(1.0f, 1.0f).Key(1.4f, 0.0f);
  engine::Ref<GameObject> self(&o);
  // Hiding at the end restores the starting state; the check on the Ref keeps the callback from
  // touching an object already destroyed.
  show.OnEnd([self] { if (self) self->SetActive(false); });
  // The clip is moved into the animator, so its keys and end callback must be set before this.
  anim->AddState(std::move(show));
  o.SetActive(false);
  return anim;
}

void BuildRow(GameObject& content, UIMenu& menu, int id, const MenuRoom& room) {
  UpgradeRows::Upgrade& slot = menu.rows.upgrade[id];
  const Vec2 size{660, kRowHeight};
  ui::Button* rowButton = ui::CreateButton(content, "Row" + std::to_string(id), "", {}, size, kTier[0]);
  // Rows are placed by hand from the top edge down: row 0 has its centre at -(62 + 6) = -68, row 1
  // at -202, row 9 at -1274.
  Pin(RectOf(rowButton), {0.5f, 1}, {0, -(id * (kRowHeight + kRowGap) + kRowHeight * 0.5f + 6)});
  GameObject& row = rowButton->gameObject();
  auto* face = row.GetComponent<ui::Image>();
  face->cornerRadius = 26;
  slot.upgrade = rowButton;
  slot.upgradeBackground = face;
  slot.panel.Reset(&RectOf(row));

  ui::Image* disc = ui::CreateImage(row, "IconDisc", room.color, {-262, 0}, {92, 92}, 46);
  // Decorations on the row give up touches so that a tap on them lands on the row button.
  disc->raycastTarget = false;
  Theme::Icon(disc->gameObject(), "Icon", room.icon, {}, 58);

  // Narrow enough that the longest name leaves room for the preview hint beside it.
  Theme::Caption(row, "Name", room.name, 32, {-87, 26}, {250, 42}, Theme::textDark, true, ui::TextAnchor::MiddleLeft);
  ui::Image* levelPill = Pill(row, "LevelPill", {-152, -24}, {120, 38}, Theme::accentSoft);
  levelPill->raycastTarget = false;
  slot.levelText = Theme::Caption(levelPill->gameObject(), "Text", "Lvl 0", 24, {}, {112, 34}, Theme::textDark, true);
  Theme::Icon(row, "Coin", icon::kCoin, {-70, -24}, 30);
  slot.bonus = Theme::Caption(row, "Bonus", "+0/s", 26, {14, -24}, {140, 36}, Theme::moneyDark, true,
                       ui::TextAnchor::MiddleLeft);

  // The button's own label stays empty because it carries two texts: a fixed caption, and a price
  // whose reference is kept in the slot.
  ui::Button* buy = Theme::PrimaryButton(row, "Buy", "", {222, 0}, {188, 96});
  Theme::Caption(buy->gameObject(), "Caption", MenuData::Current().buyLabel, 20, {0, 24}, {170, 26}, Theme::textLight, true);
  slot.upgradeCost = Theme::Caption(buy->gameObject(), "Price", "<sprite index=7> 0", 32, {0, -12}, {176, 44},
                             Theme::textLight, true);
  slot.accept_ = buy;

  ui::Image* hint = Pill(row, "PreviewHint", {86, 28}, {104, 36}, Theme::secondary);
  hint->raycastTarget = false;
  Theme::Caption(hint->gameObject(), "Text", "Preview", 20, {}, {96, 30}, Theme::textLight, true);
  hint->gameObject().SetActive(false);
  slot.previewHint.Reset(&hint->gameObject());

  // Shown while the room's next look is on preview: puts the current look back.
  ui::Button* back = Theme::ColoredButton(row, "Decline", "Back", {86, 28}, {100, 44}, Theme::decline);
  // Decline sits where the hint does, at {86, 28}; both start hidden, and showing one calls for
  // hiding the other.
  back->gameObject().SetActive(false);
  slot.decline = back;

  slot.purchase = PurchasePopup(row, slot);

  // Created last, as large as the row and with the same corner radius, the cover hides the whole
  // row. That is why it repeats the room's name, and it must be inactive for the row to be used.
  ui::Image* locked = ui::CreateImage(row, "Locked", Theme::disabled, {}, size, 26);
  ui::Image* lockDisc = ui::CreateImage(locked->gameObject(), "LockDisc", Theme::textMuted, {-262, 0}, {92, 92}, 46);
  Theme::Icon(lockDisc->gameObject(), "Lock", icon::kLock, {}, 56);
  Theme::Caption(locked->gameObject(), "Name", room.name, 32, {-30, 22}, {360, 42}, Theme::textLight, true,
          ui::TextAnchor::MiddleLeft);
  Theme::Caption(locked->gameObject(), "Text", MenuData::Current().lockedRow, 24, {-30, -22}, {360, 34}, Theme::textLight,
          false, ui::TextAnchor::MiddleLeft);
  slot.locked.Reset(&locked->gameObject());
}

void BuildUpgradeTab(GameObject& tab, UIMenu& menu) {
  ui::RectTransform* panel = ui::CreateRect(tab, "PanelUpgrade", {}, kPanelSize);
  // Bottom anchor and bottom pivot make anchoredPosition.y the height of the panel's lower edge,
  // so the panel can be raised or collapsed by changing that one value.
  panel->SetAnchor({0.5f, 0});
  panel->pivot = {0.5f, 0};
  panel->anchoredPosition = {0, UpgradePanel::kCollapsedY};
  menu.upgradePanel.panelUpgrade = panel;
  GameObject& p = panel->gameObject();
  // A skirt below the panel fills the gap above the tab bar when the panel is raised.
  ui::Image* skirt = ui::CreateImage(p, "Skirt", Theme::panel, {}, {kPanelSize.x, 420});
  // From its centre at -200 the skirt spans -410 to +10 around the panel's lower edge; the 10
  // units of overlap avoid a seam.
  Pin(RectOf(skirt), {0.5f, 0}, {0, -200});
  ui::Image* shadow = ui::CreateImage(p, "Shadow", Color::Hex(0x5D4037, 0.15f), {0, 8}, kPanelSize, 40);
  shadow->raycastTarget = false;
  ui::CreateImage(p, "Background", Theme::panel, {}, kPanelSize, 40);

  const float headerY = kPanelSize.y * 0.5f - kHeaderHeight * 0.5f;
  ui::Image* grip = Pill(p, "Grip", {0, kPanelSize.y * 0.5f - 14}, {84, 10}, Theme::panelEdge);
  grip->raycastTarget = false;
  Theme::Caption(p, "Header", MenuData::Current().upgradesTitle, 42, {-150, headerY - 4}, {380, 60},
                 Theme::accent, true, ui::TextAnchor::MiddleLeft);
  ui::Button* expand = Theme::ColoredButton(p, "Expand", "", {290, headerY - 4}, {96, 64}, Theme::accentSoft);
  ui::Image* arrow = Theme::Icon(expand->gameObject(), "Arrow", icon::kArrowUp, {}, 44, Theme::accent);
  menu.upgradePanel.expand = expand;
  menu.upgradePanel.expandImg = arrow;
  // Index 0 is the up arrow of the collapsed panel, matching how the arrow was just created; index
  // 1 is for the raised one.
  menu.upgradePanel.expandSpr[0] = {ui::Sprite::Icon(icon::kArrowUp), Theme::accent};
  menu.upgradePanel.expandSpr[1] = {ui::Sprite::Icon(icon::kArrowDown), Theme::accent};

  const float rowsHeight = kPanelSize.y - kHeaderHeight;
  // With ten rooms this gives 10 * 134 + 300 = 1640. A change to the row pitch carries through
  // here and to BuildRow alike.
  const float contentHeight = UpgradeRows::kRooms * (kRowHeight + kRowGap) + kRowsBottomPad;
  // The view is 608 high and shifted down by 46, so it runs from 258, the header's lower edge, to
  // -350, the panel's bottom.
  ui::ScrollRect* scroll =
      ui::CreateScrollView(p, "Rows", {0, -kHeaderHeight * 0.5f}, {700, rowsHeight}, contentHeight);
  scroll->gameObject().GetComponent<ui::Image>()->color = Color::Clear();
  ui::Scrollbar* bar = scroll->verticalScrollbar();
  bar->gameObject().GetComponent<ui::Image>()->color = Theme::panelInset;
  bar->gameObject().Find("Sliding Area/Handle")->GetComponent<ui::Image>()->color = Theme::panelEdge;
  RectOf(bar).sizeDelta = {12, -40};
  menu.upgradePanel.scrollBar = bar;
  GameObject& content = scroll->content()->gameObject();
  // UpgradeRows::kRooms must not exceed MenuData::kRooms, 10, or rooms[id] would run past the
  // array.
  for (int id = 0; id < UpgradeRows::kRooms; ++id) BuildRow(content, menu, id, MenuData::Current().rooms[id]);
  for (int id = 0; id < 4; ++id) menu.rows.upgradeBackground[id] = {ui::Sprite{}, kTier[id]};
}

// --- tab bar -------------------------------------------------------------------------------

ui::Animator* UnlockTabAnimation(GameObject& button) {
  auto* anim = button.AddComponent<ui::Animator>();
  ui::AnimationClip idle("Idle");
  idle.SetLength(0.01f);
  anim->AddState(std::move(idle));
  ui::AnimationClip unlock("UnlockTab");
  unlock.Scale("").Key(0, 1.0f).Key(0.15f, 1.12f, Ease::OutQuad).Key(0.3f, 0.96f).Key(0.45f, 1.0f, Ease::OutQuad);
  // The path must match the child created in BuildTabBar, which MenuTabs::ShowPadlocks also finds
  // by this name. Both tracks end at scale 1, so nothing is left enlarged.
  unlock.Scale("Lock").Key(0, 1.0f).Key(0.2f, 1.5f, Ease::OutQuad).Key(0.45f, 1.0f, Ease::InOutQuad);
  anim->AddState(std::move(unlock));
  return anim;
}

void BuildTabBar(GameObject& root, UIMenu& menu) {
  ui::Image* bar = ui::CreateImage(root, "TabBar", Theme::panelEdge, {}, {0, kTabBarHeight});
  ui::RectTransform& rt = RectOf(bar);
  rt.SetAnchors({0, 0}, {1, 0});
  rt.pivot = {0.5f, 0};
  rt.anchoredPosition = {0, 0};
  rt.sizeDelta = {0, kTabBarHeight};
  const MenuData& data = MenuData::Current();
  const int icons[3] = {icon::kArrowUp, icon::kLevel, icon::kNote};
  const char* names[3] = {"TabUpgrades", "TabStatistics", "TabSongLab"};
  for (int i = 0; i < 3; ++i) {
    ui::Button* tab = ui::CreateButton(bar->gameObject(), names[i], "", {(i - 1) * 236.0f, 0}, {224, 100}, Theme::panel);
    GameObject& t = tab->gameObject();
    auto* face = t.GetComponent<ui::Image>();
    face->cornerRadius = 26;
    menu.tabs.menuTabBtn[i] = tab;
    menu.tabs.upgradeBackgroundImg[i] = face;
    menu.tabs.icon[i] = Theme::Icon(t, "Icon", icons[i], {-70, 0}, 52, Theme::textMuted);
    // MenuTabs::SetLooks recolours this child by its name, "Text".
    Theme::Caption(t, "Text", data.tabs[i], 28, {26, 0}, {150, 40}, Theme::textMuted, true);
    // The upgrades tab has no lock condition, so it gets neither a padlock nor an unlock
    // animation.
    if (i > 0) {
      ui::Image* lock = ui::CreateImage(t, "Lock", Theme::textDark, {92, 34}, {44, 44}, 22);
      lock->raycastTarget = false;
      Theme::Icon(lock->gameObject(), "Icon", icon::kLock, {}, 30);
      // Introductions count the other way round from tabs: tab 2, the song lab, is introduction 0,
      // and tab 1, the statistics, is 1. The padlock already exists here, so the clip's Lock track
      // has a target.
      menu.introductions.animTab[i == 2 ? 0 : 1] = UnlockTabAnimation(t);
    }
    // Each tab owns two neighbouring looks, normal then selected: the song lab, i = 2, fills 4 and
    // 5, the indices that kTabIcons in MenuTabs.cpp counts on.
    menu.tabs.iconUpgrade[i * 2] = {ui::Sprite::Icon(icons[i]), Theme::textMuted};
    menu.tabs.iconUpgrade[i * 2 + 1] = {ui::Sprite::Icon(icons[i]), Theme::textLight};
  }
  menu.tabs.selectUpgrade[0] = {ui::Sprite{}, Theme::accent};
  menu.tabs.selectUpgrade[1] = {ui::Sprite{}, Theme::panel};
  // Gives the upgrades tab its selected look by hand, as SlideTo has not run yet; the other tabs
  // were created in the unselected colours.
  menu.tabs.selectUpgrade[0].ApplyTo(*menu.tabs.upgradeBackgroundImg[0]);
  menu.tabs.iconUpgrade[1].ApplyTo(*menu.tabs.icon[0]);
  menu.tabs.menuTabBtn[0]->gameObject().Find("Text")->GetComponent<ui::Text>()->color = Theme::textLight;
}

// --- tab introductions ---------------------------------------------------------------------

void BuildIntroduction(GameObject& root, UIMenu& menu, int id, const std::string& text) {
  ui::RectTransform* intro = ui::CreateRect(root, id == 0 ? "IntroSongLab" : "IntroStatistics");
  intro->Stretch();
  GameObject& o = intro->gameObject();
  // Coming first, the backdrop lies behind the panel and the pointer but over the menu parts built
  // before.
  Theme::Backdrop(o);
  ui::Image* panel = Theme::Panel(o, "Panel", {0, 40}, {620, 300});
  GameObject& p = panel->gameObject();
  ui::Image* avatar = ui::CreateImage(p, "Avatar", Theme::accent, {-250, 100}, {120, 120}, 60);
  Theme::Icon(avatar->gameObject(), "Icon", icon::kMicrophone, {}, 72);
  ui::Text* line = Theme::Label(p, "Monolog", text, Theme::fontBody, {50, 10}, {480, 220}, Theme::textDark);
  line->alignment = ui::TextAnchor::UpperLeft;
  menu.introductions.monolog[id] = line;
  menu.introductions.SetIntroductionText(id, text);
  ui::Button* skip = Theme::SecondaryButton(p, "Skip", MenuData::Current().skip, {220, -110}, {150, 60});
  menu.introductions.skipType[id] = skip;
  // A bouncing arrow over the tab that the introduction opens.
  const float tabX = (2 - id - 1) * 236.0f;
  ui::Image* arrow = Theme::Icon(o, "Pointer", icon::kArrowDown, {}, 72, Theme::accent);
  Pin(RectOf(arrow), {0.5f, 0}, {tabX, kTabBarHeight + 60});
  auto* bounce = arrow->gameObject().AddComponent<ui::Animator>();
  ui::AnimationClip loop("Bounce", true);
  // A key holds a full position, so tabX is repeated; the first and last keys agree at a height of
  // 194, which lets the loop restart without a jump.
  loop.Position("").Key(0, Vec2{tabX, kTabBarHeight + 70}).Key(0.4f, Vec2{tabX, kTabBarHeight + 40}, Ease::InOutSine)
      .Key(0.8f, Vec2{tabX, kTabBarHeight + 70}, Ease::InOutSine);
  bounce->AddState(std::move(loop));
  o.SetActive(false);
  menu.introductions.tutorial[id].Reset(&o);
}

// --- the whole menu ------------------------------------------------------------------------

void BuildAnimations(GameObject& root, UIMenu& menu) {
  // The alpha tracks below fade the menu as a whole through this group.
  root.AddComponent<ui::CanvasGroup>();
  auto* anim = root.AddComponent<ui::Animator>();
  ui::AnimationClip open("Open");
  open.Alpha("").Key(0, 0.0f).Key(0.25f, 1.0f, Ease::OutQuad);
  // Drops the top bar from 60 above to 0, its resting position from BuildTopBar; the path must
  // stay equal to the name given there.
  open.Position("TopBar").Key(0, Vec2{0, 60}).Key(0.3f, Vec2{0, 0}, Ease::OutBack);
  engine::Ref<UIMenu> self(&menu);
  // The end of this clip, at 0.3 s, is what tells the menu that its entrance is over.
  open.OnEnd([self] { if (self) self->AnimationDone(); });
  anim->AddState(std::move(open));
  ui::AnimationClip idle("Idle");
  idle.Alpha("").Key(0, 1.0f);
  idle.SetLength(0.01f);
  anim->AddState(std::move(idle));
  anim->SetDefaultState("Open");
  menu.anim = anim;
}

}  // namespace

engine::GameObject* MenuTemplate::Build(engine::Scene& scene, engine::Transform* parent) {
  GameObject* host = nullptr;
  // Without a parent the menu gets a canvas of its own, so a caller need not prepare one.
  if (parent) {
    host = &parent->gameObject();
  } else {
    host = &ui::CreateCanvas(scene, "Canvas")->gameObject();
  }
  GameObject& root = Theme::ScreenRoot(*host, "Menu");
  auto* menu = root.AddComponent<UIMenu>();
  const MenuData& data = MenuData::Current();

  // The studio's side buttons sit under the tabs: the raised upgrade panel covers them.
  BuildSideButtons(root, *menu);
  // The three tab panels, side by side one canvas width apart (upgrades shown first).
  ui::RectTransform* tabs = ui::CreateRect(root, "Tabs");
  tabs->Stretch();
  const char* tabNames[3] = {"Upgrades", "Statistics", "SongLab"};
  for (int i = 0; i < 3; ++i) {
    ui::RectTransform* tab = ui::CreateRect(tabs->gameObject(), tabNames[i], {}, {720, 1100});
    // Anchors 0.5, 1.5 and 2.5 are in parent widths and match the first row of kTabSlots, so a
    // fresh menu already stands on the upgrades tab.
    tab->SetAnchor({0.5f + static_cast<float>(i), 0});
    tab->pivot = {0.5f, 0};
    tab->anchoredPosition = {0, 0};
    menu->tabs.menuTab[i] = tab;
  }
  BuildUpgradeTab(menu->tabs.menuTab[0]->gameObject(), *menu);
  GameObject& statisticTab = menu->tabs.menuTab[1]->gameObject();
  GameObject& songLabTab = menu->tabs.menuTab[2]->gameObject();
  // The song lab fills its own tab; until then it shows an empty panel with its title.
  ui::Image* songLab = Theme::Panel(songLabTab, "Panel", {0, -20}, {700, 800}, data.tabs[2]);
  ui::CreateRect(songLab->gameObject(), "Content", {0, -10}, {660, 680});

  // Both bars come after the tab panels, so that scrolled rows and the panel's skirt pass behind
  // them.
  BuildTabBar(root, *menu);
  BuildTopBar(root, *menu);
  menu->uiStatistic = StatisticTemplate::Build(statisticTab, root, kTabBarHeight);
  // Built after the bars, the introductions cover those as well.
  BuildIntroduction(root, *menu, 0, data.introductions[0]);
  BuildIntroduction(root, *menu, 1, data.introductions[1]);
  BuildAnimations(root, *menu);
  return &root;
}

void MenuTemplate::Register(engine::Templates& templates) {
  // The lambda captures nothing, so it depends on no object's lifetime; each call builds a new
  // menu.
  templates.Register(kPath, [](engine::Scene& scene, engine::Transform* parent) { return Build(scene, parent); });
}

void RegisterMenuTemplates(engine::Templates& templates) { MenuTemplate::Register(templates); }
