/*
 * Leads the player through the tutorial panels, with tutorialCount recording how far they are.
 * Next acts on the present count, schedules the change of panel through Later and then raises the
 * count; the delayed steps show the next panel and mostly start its text. Typing runs as a routine
 * per panel and ends in TypingDone, which SkipTyping reaches early. Count and panel number do not
 * match, so the switches in Next and SkipTyping must change together. HandOver clears the tutorial
 * flag, frees the camera and hides the screen.
 */
#include "screens/UITutorial.h"

#include "common/Chronos.h"
#include "common/Visibility.h"
#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "economy/UpgradeCost.h"
#include "economy/Upgrader.h"
#include "engine/ui/UiTweens.h"
#include "screens/UIManager.h"

namespace {

// One UTF-8 character starting at `i`.
size_t CharLength(const std::string& text, size_t i) {
  // Continuation bytes have the form 10xxxxxx, so bytes are added while the top two bits are 10.
  // For "é" (C3 A9) the second byte passes the test and the length is 2. The result is at least 1,
  // which keeps the typing loop moving even on malformed text.
  size_t n = 1;
  while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

}  // namespace

UITutorial::TutorialPanel& UITutorial::PanelNo(int number) {
  switch (number) {
    case 1: return tutor1;
    case 2: return tutor2;
    case 3: return tutor3;
    case 4: return tutor4;
    case 5: return tutor5;
    case 6: return tutor6;
    default: return tutor7;
  }
}

// Every panel's button leads to the same Next, which goes by tutorialCount and not by the panel
// that was pressed.
void UITutorial::Bind(TutorialPanel& panel) {
  engine::Ref<UITutorial> self(this);
  if (panel.next) panel.next->onClick.AddListener([self] { if (self) self->Next(); });
  if (panel.skipType) panel.skipType->onClick.AddListener([self] { if (self) self->SkipTyping(); });
}

// While the studio takes the touches the backdrop is clear too, so the sign to tap and its
// price panel look as live as they are.
void UITutorial::LetTouchesThrough(bool through) {
  if (!img) return;
  img->raycastTarget = !through;
  img->color.a = through ? 0.0f : dimAlpha_;
}

// On its first showing (the template builds the screen hidden, its panels after the component).
void UITutorial::Start() {
  // Binding twice would make one tap count as two steps.
  if (bound_) return;
  bound_ = true;
  if (!img) img.Reset(gameObject().GetComponent<engine::ui::Image>());
  // Must be read before LetTouchesThrough first sets the alpha to 0, since this value is what it
  // restores.
  if (img) dimAlpha_ = img->color.a;
  for (int n = 1; n <= 7; ++n) Bind(PanelNo(n));
  engine::Ref<UITutorial> self(this);
  // Panel 5 is advanced by its own two buttons: expand at count 3, upgrade at count 4.
  for (auto* button : {tutor5.upgrade.Get(), tutor5.expand.Get()})
    if (button) button->onClick.AddListener([self] { if (self) self->Next(); });
  for (int n = 2; n <= 7; ++n) Show(PanelNo(n), false);
  SetShown(pressHere, false);
  SetShown(tutor5.hand, false);
  SetShown(tutor5.panel, false);
  Show(tutor1, true);
  StartTyping(1, 0);
}

// --- typing --------------------------------------------------------------------------------

void UITutorial::StartTyping(int number, int index) {
  TutorialPanel& panel = PanelNo(number);
  // Two routines on one panel would overwrite each other's text.
  panel.TypingText.Stop();
  typingIndex_[static_cast<size_t>(number)] = index;
  panel.TypingText = StartRoutine(Typing(number, index));
}

// Hides the next button while text is running, so the player can skip the typing but not the step.
void UITutorial::BeforeTyping(int number, int index) {
  TutorialPanel& panel = PanelNo(number);
  SetShown(panel.skipType, true);
  SetShown(panel.next, false);
  if (number == 1 && tutor1.nextText) tutor1.nextText->SetText(index == 1 ? "Sure" : "Ok!");
  if (number == 5) SetShown(tutor5.hand, false);
  // The second text of panel 6 uses a different layout; panel and character move over the same
  // half second to stay together.
  if (number == 6 && index == 1) {
    if (tutor6.highlight) tutor6.highlight->SetEnabled(false);
    if (tutor6.panel) engine::ui::UiTweens::AnchorPosY(*tutor6.panel, 425, 0.5f);
    if (tutor6.character) engine::ui::UiTweens::AnchorPosY(*tutor6.character, 433.05f, 0.5f);
  }
}

// Shows ever longer prefixes of the text, cut at whole characters so that no partial UTF-8
// sequence is displayed. A missing text counts as empty and still reaches TypingDone, so the step
// can go on.
engine::Routine UITutorial::Typing(int number, int index) {
  TutorialPanel& panel = PanelNo(number);
  BeforeTyping(number, index);
  const std::string text =
      index < static_cast<int>(panel.monologStr.size()) ? panel.monologStr[static_cast<size_t>(index)] : "";
  if (panel.monolog) panel.monolog->SetText("");
  co_await engine::WaitSeconds{kTypeDelay};
  for (size_t i = 0; i < text.size();) {
    const size_t n = CharLength(text, i);
    // Read before `i` moves on. A space waits just one fixed step, without the pause of a visible
    // character.
    const bool space = text[i] == ' ';
    i += n;
    if (panel.monolog) panel.monolog->SetText(text.substr(0, i));
    if (space) co_await engine::NextFixedStep{};
    else co_await engine::WaitSeconds{kCharSeconds};
  }
  TypingDone(number, index);
}

void UITutorial::TypingDone(int number, int index) {
  TutorialPanel& panel = PanelNo(number);
  SetShown(panel.skipType, false);
  if (number == 2) return;  // the player goes on through the unlock sign
  // The first text of panel 5 ends with the hand in place of a next button, as the upgrade button
  // continues from here.
  if (number == 5 && index == 0) {
    SetShown(tutor5.hand, true);
    return;
  }
  SetShown(panel.next, true);
}

void UITutorial::Skip(int number, int index) {
  TutorialPanel& panel = PanelNo(number);
  // Stopped first, or the routine would replace the full text with its next prefix.
  panel.TypingText.Stop();
  if (panel.monolog && index < static_cast<int>(panel.monologStr.size()))
    panel.monolog->SetText(panel.monologStr[static_cast<size_t>(index)]);
  TypingDone(number, index);
}

void UITutorial::SkipTyping() {
  UIManager::Click();
  // Maps the count to panel and text: count 2 is panel 4, and counts 5 and 6 are the two texts of
  // panel 6. Count 3 has no entry because panel 5 types nothing until it is expanded.
  switch (tutorialCount) {
    case 0: Skip(1, 0); break;
    case 1: Skip(2, 0); break;
    case 2: Skip(4, 0); break;
    case 4: Skip(5, 0); break;
    case 5: Skip(6, 0); break;
    case 6: Skip(6, 1); break;
    case 7: Skip(7, 0); break;
    default: break;
  }
}

// --- steps ---------------------------------------------------------------------------------

void UITutorial::Show(TutorialPanel& panel, bool shown) {
  if (engine::GameObject* o = panel.object()) o->SetActive(shown);
}

// Only starts the animation; the delayed step that follows hides the panel with Show.
void UITutorial::Close(TutorialPanel& panel) {
  if (engine::ui::Animator* a = panel.anim.Get()) {
    a->SetEnabled(true);
    a->Play("Close");
  }
}

// The wait can outlast the screen, so the step runs only if the reference still finds it.
void UITutorial::Later(float seconds, void (UITutorial::*step)()) {
  engine::Ref<UITutorial> self(this);
  Chronos::WaitOnSecond([self, step] {
    if (UITutorial* t = self.Get()) (t->*step)();
  }, seconds);
}

bool UITutorial::Running() const { return gameObject().activeInHierarchy(); }

void UITutorial::HidePointer() { SetShown(pressHere, false); }

void UITutorial::Next() {
  if (tutorialCount != 2) {
    UIManager::Click();
  }
  GameManager* gm = GameManager::Instance();
  switch (tutorialCount) {
    case 0:
      Close(tutor1);
      // A second tap during the 0.25 s wait would be taken as the next step. The other buttons
      // turned off below follow the same rule.
      if (tutor1.next) tutor1.next->interactable = false;
      Later(0.25f, &UITutorial::AfterWelcome);
      break;
    case 1:
      SetShown(pressHere, false);
      Close(tutor2);
      Later(0.5f, &UITutorial::AfterOpened);
      break;
    case 2:
      // The studio has had the touches since AfterWelcome; the dimmed backdrop takes them back
      // here.
      LetTouchesThrough(false);
      Close(tutor4);
      if (tutor4.next) tutor4.next->interactable = false;
      Later(0.25f, &UITutorial::AfterStudioIntro);
      break;
    case 3:
      if (tutor5.expand) tutor5.expand->interactable = false;
      if (tutor5.anim) tutor5.anim->Play("Expand");
      StartTyping(5, 0);
      break;
    case 4:
      if (tutor5.upgrade) tutor5.upgrade->interactable = false;
      SetShown(tutor5.panel, true);
      SetShown(tutor5.hand, false);
      // The upgrade has to come before FillMockPanel, which reads the level again: a studio at
      // level 1 is then shown at 2, the same as the fallback.
      if (gm && gm->upgrader) gm->upgrader->UpgradeVocal();  // the free upgrade: no money taken
      FillMockPanel(gm ? gm->UpgradeVocal() : 2, true);
      // The panel starts closing at 0.75 s and is replaced at 1 s, leaving a quarter second for
      // its animation.
      Later(0.75f, &UITutorial::CloseUpgradePanel);
      Later(1.0f, &UITutorial::AfterUpgrade);
      break;
    case 5:
      // Stays on panel 6 for its second text, so this step needs no delayed change.
      StartTyping(6, 1);
      break;
    case 6:
      Close(tutor6);
      if (gm) gm->InitButtonMiniGames();
      Later(0.25f, &UITutorial::AfterMenuIntro);
      break;
    case 7:
      Close(tutor7);
      Later(0.25f, &UITutorial::HandOver);
      break;
    default:
      break;
  }
  // Raised after the switch, so the report counts from one: finishing count 0 sends step 1,
  // finishing count 7 sends step 8.
  ++tutorialCount;
  if (gm) gm->SendFirebaseAnalytics("FinishTutorial", "step", std::to_string(tutorialCount));
}

void UITutorial::AfterWelcome() {
  // The routine belongs to this component and not to the panel, so typing can start before the
  // panel is shown.
  StartTyping(2, 0);
  Show(tutor2, true);
  Show(tutor1, false);
  if (UIManager* manager = UIManager::Instance()) {
    manager->roles.camera->UpdateBounds();
    manager->roles.camera->ShowVocalStudio();
  }
  LetTouchesThrough(true);
  SetShown(pressHere, true);
}

void UITutorial::AfterOpened() {
  Show(tutor4, true);
  StartTyping(4, 0);
  Show(tutor2, false);
}

// Starts no text: the panel waits for the expand button. The mock row shows the level before the
// upgrade and leaves the price label alone.
void UITutorial::AfterStudioIntro() {
  Show(tutor5, true);
  Show(tutor4, false);
  GameManager* gm = GameManager::Instance();
  FillMockPanel(gm ? gm->UpgradeVocal() : 1, false);
}

void UITutorial::CloseUpgradePanel() {
  if (tutor5.next) tutor5.next->interactable = false;
  Close(tutor5);
}

void UITutorial::AfterUpgrade() {
  Show(tutor6, true);
  StartTyping(6, 0);
  Show(tutor5, false);
  if (UIManager* manager = UIManager::Instance()) {
    manager->UIState(UISTATE::MENU, 0);
    // The free upgrade went through the upgrader, so the menu is told to refresh its upgrade
    // display.
    if (manager->uiMenu) manager->uiMenu->UpdateUpgrade();
  }
}

void UITutorial::AfterMenuIntro() {
  Show(tutor7, true);
  StartTyping(7, 0);
  Show(tutor6, false);
}

void UITutorial::HandOver() {
  UIManager* manager = UIManager::Instance();
  if (manager) manager->roles.camera->EnableController(true);
  // Cleared before the menu state is set, so that this change of state, unlike the one in
  // AfterUpgrade, runs with the tutorial over.
  if (GameManager* gm = GameManager::Instance()) gm->SetTutorial(false);
  if (manager) manager->UIState(UISTATE::MENU, 0);
  Show(tutor7, false);
  // From here Running is false.
  gameObject().SetActive(false);
}

// The mock row shows what the real upgrade row shows for the vocal studio at that level; its
// price only once the free upgrade is done (before, the template's free label stays).
void UITutorial::FillMockPanel(int32_t vocalLevel, bool withPrice) {
  GameManager* gm = GameManager::Instance();
  // Without a game manager the row is worked out for player level 1.
  const int32_t playerLevel = gm ? gm->Level() : 1;
  if (tutor5.levelUpgrade) tutor5.levelUpgrade->SetText("Level " + std::to_string(vocalLevel));
  if (tutor5.level) tutor5.level->SetText("Lvl " + std::to_string(vocalLevel));
  if (tutor5.price && withPrice)
    tutor5.price->SetText("<sprite=7> " +
                          BigIntegerFormatter::Format(UpgradeCost::CalculateUpgradeCost(0, vocalLevel)));
  if (tutor5.bonus) {
    // Income of room 0 at this level, scaled by the multiplier of the player's level and turned
    // into a BigInteger for the per-second format.
    const float income = IncomeRules::CalculateIncome(0, vocalLevel, 0);
    const float term = IncomeRules::RoomTerm(income, IncomeRules::LevelMultiplier(playerLevel));
    tutor5.bonus->SetText(BigIntegerFormatter::PerSecond(BigInteger::FromFloat(term)));
  }
}
