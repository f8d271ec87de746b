/*
 * Ties the settings controls to the game manager, the sound role and the vibrator. Init attaches
 * the listeners once, then on each call puts the controls at the stored values without events and
 * runs the switch and graphics handlers by hand, so saved choices take effect at start. Later a
 * tap goes from the control's event to the same handlers, which store the value or pass it on.
 * Since handlers serve both start and taps, some of them ask Shown which case they are in.
 */
#include "screens/UISettings.h"

#include "economy/GameManager.h"
#include "common/Vibration.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"
#include "screens/UIManager.h"

using engine::ui::Toggle;

// A hidden parent makes this false as well, so switches set while the screen is out of sight make
// no click.
bool UISettings::Shown() const { return gameObject().activeInHierarchy(); }

void UISettings::Feedback() {
  UIManager::Click();
}

// The handler runs even when the toggle is null. Setting the toggle without notifying keeps the
// handler from running a second time through its listener.
void UISettings::Apply(Toggle* toggle, bool value, void (UISettings::*handler)(bool)) {
  // A switch already at the stored value would not fire its handler; the saved choice must
  // still reach the sound and the vibrator at start, and the knob must sit where it says.
  if (toggle) toggle->SetIsOnWithoutNotify(value);
  (this->*handler)(value);
}

ScreenTexts UISettings::Texts() {
  return ScreenTexts::Current("settings", {
                                              {"title", "Settings"},
                                              {"sound", "Sound"},
                                              {"music", "Music"},
                                              {"vibration", "Vibration"},
                                              {"graphicsTitle", "Graphics"},
                                              {"graphicsLow", "Low"},
                                              {"graphicsMedium", "Medium"},
                                              {"graphicsHigh", "High"},
                                              {"ok", "OK"},
                                              {"notationTitle", "Numbers"},
                                              {"notationShort", "Short (1.5K)"},
                                              {"notationScientific", "Scientific (1.5e3)"},
                                              {"saveTitle", "Save"},
                                              {"backUp", "Back up"},
                                              {"restore", "Restore"},
                                              {"backedUp", "Backed up: {0}"},
                                              {"backUpFailed", "Not backed up: {0}"},
                                              {"restoreTitle", "Restore"},
                                              {"noBackups", "No backups yet. Tap Back up to make one."},
                                              {"backupDetail", "Lvl {0} · {1}"},
                                              {"backupDamaged", "cannot be restored"},
                                              {"back", "Back"},
                                              {"confirmTitle", "Restore?"},
                                              {"confirmText", "The save of {0} replaces your studio. Your current save is backed up first."},
                                              {"confirmRestore", "Restore"},
                                              {"cancel", "Cancel"},
                                              {"cannotRestore", "This backup cannot be restored: {0}. Nothing was changed."},
                                          });
}

template <size_t N>
void UISettings::Select(std::array<engine::Ref<Toggle>, N>& choices, int32_t index) {
  // An index outside the group leaves the choices as they are instead of turning them all off.
  // Within it exactly one is on: index 1 of three gives off, on, off.
  if (index < 0 || index >= static_cast<int32_t>(N)) return;
  for (size_t i = 0; i < N; ++i)
    if (Toggle* t = choices[i].Get()) t->SetIsOnWithoutNotify(static_cast<int32_t>(i) == index);
}

void UISettings::Init() {
  if (!anim) anim.Reset(gameObject().GetComponent<engine::ui::Animator>());
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  // Listeners add up, so a second binding would run each handler twice per tap. Without a game
  // manager Init has already returned with the flag unset, and a later call can still bind.
  if (!initialised_) {
    initialised_ = true;
    if (accept_) accept_->onClick.AddListener([this] { Accept(); });
    if (backUp) backUp->onClick.AddListener([this] { BackUp(); });
    if (restore) restore->onClick.AddListener([this] { Restore(); });
    // The order must match toggleData: sound, music, vibration. Each listener copies its pointer,
    // because this array is gone by the time a toggle fires.
    void (UISettings::*handlers[3])(bool) = {&UISettings::Sound, &UISettings::Music, &UISettings::Vibrate};
    for (size_t i = 0; i < toggleData.size(); ++i)
      if (Toggle* t = toggleData[i].toggle.Get())
        t->onValueChanged.AddListener([this, h = handlers[i]](bool on) { (this->*h)(on); });
    // The index is captured by value and becomes the quality id, so the array order decides what
    // each choice means.
    for (size_t i = 0; i < graphics.size(); ++i)
      if (Toggle* t = graphics[i].Get())
        t->onValueChanged.AddListener([this, i](bool on) { ChangeGraphic(on, static_cast<int32_t>(i)); });
    for (size_t i = 0; i < notation.size(); ++i)
      if (Toggle* t = notation[i].Get())
        t->onValueChanged.AddListener([this, i](bool on) { ChangeNotation(on, static_cast<int32_t>(i)); });
  }
  Apply(toggleData[0].toggle.Get(), gm->Sound(), &UISettings::Sound);
  Apply(toggleData[1].toggle.Get(), gm->BGM(), &UISettings::Music);
  Apply(toggleData[2].toggle.Get(), gm->Vibrate(), &UISettings::Vibrate);
  const int32_t graphic = gm->Graphic();
  // A stored quality outside the array, or one whose toggle is not set, is neither shown nor
  // applied.
  if (graphic >= 0 && graphic < static_cast<int32_t>(graphics.size()) && graphics[static_cast<size_t>(graphic)]) {
    Select(graphics, graphic);
    ChangeGraphic(true, graphic);
  }
  // The notation is only displayed here; it already is the game manager's value, so no handler has
  // to run.
  Select(notation, static_cast<int32_t>(gm->Notation()));
}

// When CloseTop reports that it closed something, the press is used up and the settings stay open.
void UISettings::Accept() {
  // The back key closes what lies over the settings first.
  if (backups && backups->CloseTop()) return;
  UIManager::Click();
  // Cleared so that the next opening does not show the result of an old backup.
  if (saveStatus) saveStatus->SetText("");
  if (engine::ui::Animator* a = anim.Get()) {
    a->SetEnabled(true);
    a->Play("Close");
  }
  // The menu state is requested with a delay of half a second, leaving the Close animation time to
  // play.
  if (UIManager* manager = UIManager::Instance()) manager->UIState(UISTATE::MENU, kCloseDelay);
}

void UISettings::MoveSwitch(ToggleData& data, bool active) {
  if (Shown()) Feedback();
  if (engine::ui::RectTransform* knob = data.handle.Get()) {
    // A quick second tap would otherwise leave two tweens pulling the knob towards opposite ends.
    engine::Tweens::Kill(knob);
    engine::ui::UiTweens::AnchorPosX(*knob, active ? kKnobX : -kKnobX, kSwitchSeconds);
  }
  if (engine::ui::Image* on = data.backgroundOn.Get()) {
    engine::Tweens::Kill(on);
    engine::ui::UiTweens::Fade(*on, active ? 1.0f : 0.0f, kSwitchSeconds);
  }
}

// The sound role speaks of muting, hence the inversion: active true becomes MuteSound(false).
// Without a screen manager the choice goes straight to the game manager.
void UISettings::Sound(bool active) {
  MoveSwitch(toggleData[0], active);
  UIManager* manager = UIManager::Instance();
  if (manager) manager->roles.sound->MuteSound(!active);
  else if (GameManager* gm = GameManager::Instance()) gm->SetSound(active);
}

// Follows the same two routes as Sound, and additionally has the screen manager play the matching
// song animation.
void UISettings::Music(bool active) {
  MoveSwitch(toggleData[1], active);
  UIManager* manager = UIManager::Instance();
  if (manager) manager->roles.sound->MuteBGM(!active);
  else if (GameManager* gm = GameManager::Instance()) gm->SetBGM(active);
  if (manager) manager->CurrentSongAnimation(active ? "UnmuteSong" : "MuteSong");
}

// The value goes to two places: the game manager's setting, which Init reads back, and the flag on
// Vibration.
void UISettings::Vibrate(bool active) {
  MoveSwitch(toggleData[2], active);
  if (GameManager* gm = GameManager::Instance()) gm->SetVibrate(active);
  Vibration::vibrationEnabled = active;
}

void UISettings::ChangeGraphic(bool on, int32_t id) {
  // A toggle also reports being switched off; only the one switched on names the new choice.
  if (!on) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  UIManager::Click();
  // A tap on the present quality changes nothing. While hidden the same id passes, because Init
  // hands in the stored quality and it must still be applied.
  if (Shown() && id == gm->Graphic()) return;
  gm->ChangeGraphic(id);
  gm->SetGraphic(id);
}

void UISettings::ChangeNotation(bool on, int32_t id) {
  if (!on) return;
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  UIManager::Click();
  // The cast makes the position in the notation array the enum value, so both must keep the same
  // order.
  const auto chosen = static_cast<MoneyNotation>(id);
  if (chosen != gm->Notation()) gm->SetNotation(chosen);
}

void UISettings::BackUp() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  UIManager::Click();
  std::string why;
  // An empty result means failure, and the reason is then in `why`. On success the time shown is
  // derived from the backup's name.
  const std::optional<std::string> name = gm->BackUp(why);
  const ScreenTexts texts = Texts();
  if (saveStatus)
    saveStatus->SetText(name ? texts.Format("backedUp", {SaveBackups::When(*name)}) : texts.Format("backUpFailed", {why}));
}

// Only opens the list of backups; the save is not touched here.
void UISettings::Restore() {
  UIManager::Click();
  if (saveStatus) saveStatus->SetText("");
  if (backups) backups->Open();
}
