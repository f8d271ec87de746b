// The level-up screen: the new level in a badge, the jump, the income bonus and the prize.
#include "engine/text/IconSheet.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "screens/ScreenTexts.h"
#include "style/Theme.h"
#include "screens/UILevelUp.h"

namespace ScreenTemplates {

using engine::Vec2;
namespace ui = engine::ui;

// Builds the screen hidden, with starting texts in its labels; those that change with the level
// are handed to UILevelUp as references.
engine::GameObject* BuildLevelUp(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "LevelUp");
  const ScreenTexts texts =
      ScreenTexts::Current("levelup", {{"title", "Level Up!"}, {"bonus", "Income bonus"}, {"claim", "Claim"}});
  Theme::Backdrop(root);
  ui::Image* panel = Theme::Panel(root, "Panel", {0, 20}, {600, 760}, texts["title"]);
  engine::GameObject& p = panel->gameObject();

  // Badge with the new level between two stars.
  ui::CreateImage(p, "BadgeRim", Theme::money, {0, 165}, {250, 250}, 125)->raycastTarget = false;
  // Corner radii of half the side turn both squares into circles: 107 of 214 here, 125 of 250 for
  // the rim. The rim is made first and shows as a ring 18 wide around the badge.
  ui::Image* badge = ui::CreateImage(p, "Badge", Theme::accent, {0, 165}, {214, 214}, 107);
  badge->raycastTarget = false;
  ui::Text* lvl = Theme::Label(badge->gameObject(), "Level", "1", Theme::fontHuge * 1.2f, {0, -6}, {200, 150},
                               Theme::textLight, true);
  // One line that shrinks to fit, so a level with many digits stays inside the badge; maxSize
  // equals the starting size, so short ones keep it.
  lvl->wrap = false;
  lvl->bestFit = true;
  lvl->maxSize = Theme::fontHuge * 1.2f;
  Theme::Icon(p, "StarLeft", engine::icon::kStar, {-200, 190}, 90, Theme::money);
  Theme::Icon(p, "StarRight", engine::icon::kStar, {200, 190}, 90, Theme::money);

  ui::Text* jump = Theme::Label(p, "LevelUpText", "1>>2", Theme::fontTitle, {0, -5}, {520, 70}, Theme::textDark, true);
  jump->wrap = false;

  ui::Image* bonus = ui::CreateImage(p, "Bonus", Theme::panelInset, {0, -115}, {500, 100}, Theme::radiusSmall * 1.5f);
  bonus->raycastTarget = false;
  ui::Text* bonusLabel = Theme::Label(bonus->gameObject(), "Label", texts["bonus"], Theme::fontBody, {-70, 0},
                                      {320, 80}, Theme::textMuted);
  bonusLabel->alignment = ui::TextAnchor::MiddleLeft;
  // The label's box spans -230 to 90 and this one 60 to 240, so they share 30 units; aligning one
  // left and the other right keeps their texts apart.
  ui::Text* reward = Theme::Label(bonus->gameObject(), "RewardText", "+2%", Theme::fontHeading, {150, 0}, {180, 80},
                                  Theme::accent, true);
  reward->alignment = ui::TextAnchor::MiddleRight;

  ui::Button* claim = Theme::PrimaryButton(p, "Claim", "0", {0, -262}, {400, 116}, engine::icon::kCoin);
  // The amount goes on the button's own label, fetched by the child name Text, so that name has to
  // match what PrimaryButton creates.
  ui::Text* claimText = claim->transform().Find("Text")->gameObject().GetComponent<ui::Text>();
  claimText->fontSize = claimText->maxSize = Theme::fontTitle;
  Theme::Label(p, "ClaimHint", texts["claim"], Theme::fontSmall, {0, -345}, {300, 40}, Theme::textMuted);

  auto* screen = root.AddComponent<UILevelUp>();
  screen->claim.Reset(claim);
  screen->lvlText.Reset(lvl);
  screen->levelUpText.Reset(jump);
  screen->rewardText.Reset(reward);
  screen->claimText.Reset(claimText);
  engine::Ref<UILevelUp> self(screen);
  claim->onClick.AddListener([self] { if (self) self->Claim(); });
  // Unlike the quit question, this dialog also passes a second callback, which leads to
  // DisableGameobject; both test the reference first.
  AddDialogAnimator(root, [self] { if (self) self->AnimationDone(); }, [self] { if (self) self->DisableGameobject(); });
  screen->anim.Reset(root.GetComponent<ui::Animator>());
  root.SetActive(false);
  return &root;
}

}  // namespace ScreenTemplates
