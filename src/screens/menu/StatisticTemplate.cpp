/*
 * Lays out the statistics tab in code and hands UIStatistic the references to drive it. Build adds
 * that component first, so each helper can store the labels, buttons and panels it makes straight
 * into it, and calls Created last, once they are all in place. Positions are measured from the
 * centre of the parent, so heights are worked out from half the panel's height downwards. The
 * banners, the introduction's root and its second page start inactive.
 */
#include "screens/menu/StatisticTemplate.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/IconSheet.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiFactory.h"
#include "style/Theme.h"
#include "screens/menu/MenuData.h"
#include "screens/menu/UIStatistic.h"

using engine::Color;
using engine::Ease;
using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;
namespace icon = engine::icon;

namespace {

constexpr Vec2 kStatisticPanel{700, 650};
constexpr Vec2 kBoxSize{660, 220};
// Two cells side by side with a gap of 12 take 656, just inside the milestone box's 660.
constexpr Vec2 kCellSize{322, 60};


// A banner over the milestone box that pops in, holds and fades, then hides itself.
GameObject& ClaimBanner(GameObject& box, UIStatistic& tab) {
  ui::Image* banner = ui::CreateImage(box, "ClaimBanner", Theme::accent, {}, kBoxSize, 30);
  GameObject& o = banner->gameObject();
  // It celebrates without getting in the way: the next claim can be tapped through it.
  o.AddComponent<ui::CanvasGroup>()->blocksRaycasts = false;
  banner->raycastTarget = false;
  Theme::Icon(o, "Star", icon::kStar, {-250, 0}, 90);
  Theme::Caption(o, "Title", MenuData::Current().claimBannerTitle, 36, {40, 50}, {500, 50}, Theme::textLight, true);
  tab.rewardClaim = Theme::Caption(o, "Reward", "+$0", 64, {40, -30}, {500, 80}, Theme::textLight, true);
  auto* anim = o.AddComponent<ui::Animator>();
  ui::AnimationClip show("Show");
  show.Scale("").Key(0, 0.6f).Key(0.25f, 1.05f, Ease::OutBack).Key(0.35f, 1.0f);
  // Opaque from 0.15 s to 1.8 s and faded out by 2.2 s. This is the later of the two tracks to
  // finish, so it sets when the banner hides itself.
  show.Alpha("").Key(0, 0.0f).Key(0.15f, 1.0f).Key(1.8f, 1.0f).Key(2.2f, 0.0f);
  engine::Ref<GameObject> self(&o);
  show.OnEnd([self] { if (self) self->SetActive(false); });
  anim->AddState(std::move(show));
  o.SetActive(false);
  return o;
}

// As large as the milestone box, so it covers all of it. Unlike the claim banner it has no clip
// and stays until something else hides it.
GameObject& AllClaimBanner(GameObject& box) {
  ui::Image* banner = ui::CreateImage(box, "AllClaimBanner", Theme::primary, {}, kBoxSize, 30);
  GameObject& o = banner->gameObject();
  Theme::Icon(o, "StarLeft", icon::kStar, {-250, 0}, 80);
  Theme::Icon(o, "StarRight", icon::kStar, {250, 0}, 80);
  ui::Text* text = Theme::Label(o, "Text", MenuData::Current().allClaimed, 40, {}, {400, 200}, Theme::textLight, true);
  text->bestFit = true;
  text->maxSize = 40;
  o.SetActive(false);
  return o;
}

// The box starts 70 below the panel's top edge: 325 - 70 - 110 puts its centre at 145, so it spans
// 255 down to 35. Its contents are placed from its own centre, and the banners are made last, to
// lie over them.
void BuildMilestoneBox(GameObject& panel, UIStatistic& tab) {
  ui::Image* box = ui::CreateImage(panel, "Milestone", Theme::panelInset, {0, kStatisticPanel.y * 0.5f - 70 - kBoxSize.y * 0.5f},
                                   kBoxSize, 30);
  GameObject& b = box->gameObject();
  ui::Image* disc = ui::CreateImage(b, "Trophy", Theme::money, {-266, 56}, {84, 84}, 42);
  disc->raycastTarget = false;
  Theme::Icon(disc->gameObject(), "Icon", icon::kStar, {}, 56);
  Theme::Caption(b, "Title", MenuData::Current().milestoneTitle, 24, {-110, 80}, {200, 30}, Theme::textMuted, true,
          ui::TextAnchor::MiddleLeft);
  tab.level = Theme::Caption(b, "Level", "Lvl 5", 44, {-110, 44}, {200, 52}, Theme::accent, true, ui::TextAnchor::MiddleLeft);
  ui::Image* rewardPill = ui::CreateImage(b, "RewardPill", Theme::panel, {196, 56}, {240, 64}, 32);
  tab.reward = Theme::Caption(rewardPill->gameObject(), "Text", "<sprite=7> +500K", 36, {}, {224, 56}, Theme::moneyDark, true);
  tab.description = Theme::Caption(b, "Description", "", 26, {0, -6}, {600, 36}, Theme::textDark, false,
                            ui::TextAnchor::MiddleLeft);

  ui::Slider* bar = ui::CreateSlider(b, "MilestoneBar", {-100, -64}, {380, 34}, false);
  bar->interactable = false;
  bar->gameObject().Find("Background")->GetComponent<ui::Image>()->color = Theme::barTrack;
  bar->gameObject().Find("Fill Area/Fill")->GetComponent<ui::Image>()->color = Theme::barFill;
  tab.milestoneBar = bar;
  tab.milestoneprogress = Theme::Caption(b, "Progress", "0/10", 26, {-100, -64}, {200, 32}, Theme::textDark, true);
  tab.claim = Theme::PrimaryButton(b, "Claim", MenuData::Current().claimLabel, {228, -64}, {170, 70});

  tab.claimBanner.Reset(&ClaimBanner(b, tab));
  tab.allClaimBanner.Reset(&AllClaimBanner(b));
}

// Builds one room's cell. The id picks both the row in the tab and the room in MenuData, so the
// two lists must keep the same order and cover every id that Build's loop passes.
void BuildCell(GameObject& panel, UIStatistic& tab, int id, Vec2 position) {
  UIStatistic::Statistic& row = tab.statistic[id];
  const MenuRoom& room = MenuData::Current().rooms[id];
  row.upgradeName = room.name;
  ui::Image* cell = ui::CreateImage(panel, "Room" + std::to_string(id), Theme::panelInset, position, kCellSize, 20);
  GameObject& c = cell->gameObject();
  ui::Image* dot = ui::CreateImage(c, "Dot", room.color, {-138, 0}, {36, 36}, 18);
  dot->raycastTarget = false;
  Theme::Caption(c, "Name", room.name, 24, {-28, 14}, {180, 30}, Theme::textDark, true, ui::TextAnchor::MiddleLeft);
  row.bonus = Theme::Caption(c, "Bonus", "+$0/s", 22, {-28, -14}, {180, 28}, Theme::moneyDark, false,
                      ui::TextAnchor::MiddleLeft);
  ui::Image* pill = ui::CreateImage(c, "LevelPill", Theme::accentSoft, {110, 0}, {90, 40}, 20);
  row.levelText = Theme::Caption(pill->gameObject(), "Text", "Lvl 0", 22, {}, {84, 34}, Theme::textDark, true);
  // Has the cell's own size and is created after its contents, so it covers the bonus and level
  // and has to repeat the room's name. It is left shown here; hiding it goes through `row.locked`.
  ui::Image* locked = ui::CreateImage(c, "Locked", Theme::disabled, {}, kCellSize, 20);
  ui::Image* lockDisc = ui::CreateImage(locked->gameObject(), "LockDisc", Theme::textMuted, {-130, 0}, {40, 40}, 20);
  Theme::Icon(lockDisc->gameObject(), "Lock", icon::kLock, {}, 28);
  Theme::Caption(locked->gameObject(), "Text", room.name, 24, {10, 0}, {220, 32}, Theme::textLight, true,
          ui::TextAnchor::MiddleLeft);
  row.locked.Reset(&locked->gameObject());
}

void BuildIntroductionPanel(GameObject& intro, UIStatistic& tab, int id, const std::string& text) {
  const MenuData& data = MenuData::Current();
  ui::RectTransform* holder = ui::CreateRect(intro, "Panel" + std::to_string(id));
  holder->Stretch();
  GameObject& h = holder->gameObject();
  ui::Image* panel = Theme::Panel(h, "Panel", {0, 60}, {620, 400}, data.tabs[1]);
  GameObject& p = panel->gameObject();
  ui::Image* avatar = ui::CreateImage(p, "Avatar", Theme::accent, {-250, 90}, {110, 110}, 55);
  Theme::Icon(avatar->gameObject(), "Icon", icon::kLevel, {}, 66);
  ui::Text* line = Theme::Label(p, "Monolog", text, Theme::fontBody, {50, -10}, {480, 220}, Theme::textDark);
  line->alignment = ui::TextAnchor::UpperLeft;
  tab.monolog[id] = line;
  tab.SetIntroductionText(id, text);
  tab.skipType[id] = Theme::SecondaryButton(p, "Skip", data.skip, {210, -150}, {150, 64});
  // Skip and next share one spot, so only one of them may be shown at a time; next starts hidden.
  ui::Button* next = Theme::PrimaryButton(p, "Next", id == 0 ? data.nextLabel : data.doneLabel, {210, -150}, {170, 64});
  next->gameObject().SetActive(false);
  tab.nextTutorial[id] = next;
  h.SetActive(id == 0);
  tab.tutorial[id].Reset(&h);
}

}  // namespace

UIStatistic* StatisticTemplate::Build(GameObject& tab, GameObject& overlayParent, float tabBarHeight) {
  auto* statistic = tab.AddComponent<UIStatistic>();
  // The panel's lower edge lands at tabBarHeight + 12 - 550, so a taller bar pushes the panel up:
  // a bar of 100 gives a centre of -113 and a lower edge of -438.
  const float centreY = tabBarHeight + 12 + kStatisticPanel.y * 0.5f - 550;
  ui::Image* panel = Theme::Panel(tab, "Panel", {0, centreY}, kStatisticPanel, MenuData::Current().tabs[1]);
  GameObject& p = panel->gameObject();
  BuildMilestoneBox(p, *statistic);
  // Centre of the first line: 325 - 70 - 220 - 44 = -9. Its top edge is then at 21, 14 below the
  // milestone box.
  const float firstY = kStatisticPanel.y * 0.5f - 70 - kBoxSize.y - 44;
  for (int id = 0; id < UIStatistic::kRooms; ++id) {
    const int column = id / 5, line = id % 5;
    BuildCell(p, *statistic, id, {column == 0 ? -167.0f : 167.0f, firstY - line * 66.0f});
  }

  // Hangs under the overlay parent rather than the tab, so the dimming is not confined to the
  // tab's area.
  ui::RectTransform* intro = ui::CreateRect(overlayParent, "StatisticIntroduction");
  intro->Stretch();
  Theme::Backdrop(intro->gameObject());
  const MenuData& data = MenuData::Current();
  BuildIntroductionPanel(intro->gameObject(), *statistic, 0, data.statisticIntroduction[0]);
  BuildIntroductionPanel(intro->gameObject(), *statistic, 1, data.statisticIntroduction[1]);
  intro->gameObject().SetActive(false);

  statistic->Created();
  return statistic;
}
