// The first-run tutorial: a dimmed studio, seven talking panels at the bottom of the screen
// (the fifth with a mock upgrade row), and a pointer at the vocal studio's sign. The lines are
// our studio manager's; panel 3 is laid out but no step shows it.
#include "engine/text/IconSheet.h"
#include "engine/ui/UiFactory.h"
#include "screens/ScreenTemplates.h"
#include "style/Theme.h"
#include "screens/TutorialTexts.h"
#include "screens/UITutorial.h"

namespace ScreenTemplates {

using engine::Vec2;
namespace ui = engine::ui;

namespace {

constexpr Vec2 kPanelSize{660, 380};
constexpr float kPanelY = -400;

ui::Animator* PanelAnimator(engine::GameObject& panel, bool expand) {
  panel.AddComponent<ui::CanvasGroup>();
  auto* anim = panel.AddComponent<ui::Animator>();
  ui::AnimationClip open("Open");
  open.Alpha("").Key(0, 0.0f).Key(0.2f, 1.0f);
  open.Scale("").Key(0, 0.85f).Key(0.3f, 1.0f, engine::Ease::OutBack);
  ui::AnimationClip close("Close");
  close.Alpha("").Key(0, 1.0f).Key(0.22f, 0.0f);
  close.Scale("").Key(0, 1.0f).Key(0.22f, 0.9f);
  anim->AddState(std::move(open));
  anim->AddState(std::move(close));
  if (expand) {
    // Also settles the opening, which a quick tap may have cut short.
    ui::AnimationClip grow("Expand");
    grow.Alpha("").Key(0, 1.0f);
    grow.Scale("").Key(0, 1.0f);
    grow.Scale("Mock").Key(0, 1.0f).Key(0.3f, 1.12f, engine::Ease::OutBack);
    anim->AddState(std::move(grow));
  }
  return anim;
}

// A talking panel: the manager's avatar and name, the typed line, Skip and (optionally) Next.
void TalkingPanel(engine::GameObject& screen, const TutorialTexts& texts, int index, UITutorial::TutorialPanel& out,
                  float y = kPanelY, bool expand = false) {
  const std::string name = "Panel" + std::to_string(index + 1);
  std::vector<std::string> lines = texts.lines[index];
  const std::string& nextLabel = texts.next[index];
  ui::Image* face = Theme::Panel(screen, name, {0, y}, kPanelSize);
  engine::GameObject& p = face->gameObject();
  ui::CreateImage(p, "AvatarRim", engine::Color::White(), {-250, 190}, {146, 146}, 73)->raycastTarget = false;
  ui::CreateImage(p, "Avatar", Theme::accent, {-250, 190}, {130, 130}, 65)->raycastTarget = false;
  Theme::Icon(p, "AvatarIcon", engine::icon::kMicrophone, {-250, 190}, 80, engine::Color::White());
  ui::Text* who = Theme::Label(p, "Name", texts.speaker, Theme::fontSmall, {20, 148}, {380, 44}, Theme::accent,
                               true);
  who->alignment = ui::TextAnchor::MiddleLeft;
  ui::Text* line = Theme::Label(p, "Monolog", lines.empty() ? "" : lines[0], Theme::fontBody, {0, 10}, {590, 170},
                                Theme::textDark);
  line->alignment = ui::TextAnchor::UpperLeft;
  out.monolog.Reset(line);
  out.monologStr = std::move(lines);
  if (!nextLabel.empty()) out.next.Reset(Theme::PrimaryButton(p, "Next", nextLabel, {180, -130}, {240, 90}));
  out.skipType.Reset(Theme::SecondaryButton(p, "Skip", "Skip", {-200, -130}, {180, 76}));
  out.anim.Reset(PanelAnimator(p, expand));
}

// The mock upgrade row of panel 5: the vocal studio's row as the menu shows it.
void MockUpgrade(engine::GameObject& screen, const TutorialTexts& texts, UITutorial::Tutorial5& t) {
  engine::GameObject& p = *t.object();
  ui::Image* mock = ui::CreateImage(p, "Mock", Theme::panelInset, {0, 360}, {620, 150}, Theme::radiusSmall * 2);
  engine::GameObject& m = mock->gameObject();
  ui::CreateImage(m, "IconDisc", Theme::accentSoft, {-240, 0}, {104, 104}, 52)->raycastTarget = false;
  Theme::Icon(m, "Icon", engine::icon::kMicrophone, {-240, 0}, 64, Theme::accent);
  ui::Text* title = Theme::Label(m, "Name", "Vocal Studio", Theme::fontBody, {-40, 30}, {280, 50}, Theme::textDark, true);
  title->alignment = ui::TextAnchor::MiddleLeft;
  ui::Text* level = Theme::Label(m, "Level", "Lvl 1", Theme::fontSmall, {-110, -30}, {140, 40}, Theme::accent, true);
  t.level.Reset(level);
  ui::Text* bonus = Theme::Label(m, "Bonus", "+0/s", Theme::fontSmall, {20, -30}, {150, 40}, Theme::moneyDark, true);
  t.bonus.Reset(bonus);
  ui::Button* upgrade = Theme::PrimaryButton(m, "Upgrade", "", {200, 0}, {190, 110});
  // Until it is tapped the mock row offers its upgrade free, as the monologue says.
  ui::Text* price = Theme::Label(upgrade->gameObject(), "Price", "<sprite=7> " + texts.free, Theme::fontSmall + 4,
                                 {0, -18}, {170, 50}, Theme::textLight, true);
  Theme::Label(upgrade->gameObject(), "Caption", "UPGRADE", Theme::fontSmall - 6, {0, 26}, {170, 30}, Theme::textLight,
               true);
  t.price.Reset(price);
  t.upgrade.Reset(upgrade);

  // The "Level N" pop-up over the row, shown once the free upgrade is done.
  ui::Image* popup = ui::CreateImage(m, "Purchase", Theme::money, {0, 110}, {220, 64}, 32);
  popup->raycastTarget = false;
  t.levelUpgrade.Reset(Theme::Label(popup->gameObject(), "Text", "Level 1", Theme::fontBody, {}, {200, 56},
                                    Theme::textLight, true));
  t.panel.Reset(&popup->gameObject());

  ui::Image* hand = Theme::Icon(m, "Hand", engine::icon::kArrowDown, {200, 110}, 70, Theme::accent);
  t.hand.Reset(&hand->gameObject());
  t.expand.Reset(Theme::ColoredButton(p, "Expand", texts.expand, {180, -130}, {240, 90}, Theme::accent));
  (void)screen;
}

}  // namespace

engine::GameObject* BuildTutorial(engine::Scene& scene, engine::Transform* parent) {
  engine::GameObject& root = NewScreen(scene, parent, "Tutorial");
  ui::Image* backdrop = ui::CreateBlocker(root, "Backdrop", Theme::backdrop.WithAlpha(0.3f));
  auto* screen = root.AddComponent<UITutorial>();
  screen->img.Reset(backdrop);

  const TutorialTexts texts = TutorialTexts::Current();
  TalkingPanel(root, texts, 0, screen->tutor1);
  if (screen->tutor1.next)
    screen->tutor1.nextText.Reset(screen->tutor1.next->transform().Find("Text")->gameObject().GetComponent<ui::Text>());
  TalkingPanel(root, texts, 1, screen->tutor2);
  TalkingPanel(root, texts, 2, screen->tutor3);
  TalkingPanel(root, texts, 3, screen->tutor4);
  TalkingPanel(root, texts, 4, screen->tutor5, kPanelY, true);
  MockUpgrade(root, texts, screen->tutor5);
  TalkingPanel(root, texts, 5, screen->tutor6);
  ui::Image* highlight = ui::CreateImage(*screen->tutor6.object(), "Highlight", Theme::money.WithAlpha(0.35f),
                                         {0, 985}, {700, 150}, Theme::radiusPanel);
  highlight->raycastTarget = false;
  screen->tutor6.highlight.Reset(highlight);
  // The introduction of the quick jobs moves the panel up, out of the way of the buttons.
  screen->tutor6.panel.Reset(screen->tutor6.object()->GetComponent<ui::RectTransform>());
  TalkingPanel(root, texts, 6, screen->tutor7);

  // The pointer at the vocal studio's sign, while the player is to open it.
  ui::Image* hint = ui::CreateImage(root, "PressHere", Theme::accent, {0, 330}, {460, 90}, 45);
  hint->raycastTarget = false;
  Theme::Label(hint->gameObject(), "Text", texts.pressHere, Theme::fontBody - 2, {}, {440, 80},
               Theme::textLight, true);
  Theme::Icon(hint->gameObject(), "Arrow", engine::icon::kArrowDown, {0, -85}, 70, Theme::accent);
  screen->pressHere.Reset(&hint->gameObject());
  root.SetActive(false);
  return &root;
}

}  // namespace ScreenTemplates
