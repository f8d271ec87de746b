#pragma once
// The first-run tutorial: talking panels that type their lines, point the camera at the vocal
// studio, have the player open it with its unlock sign, show one free upgrade on a mock upgrade
// panel, introduce the menu and hand over to the game. Until its last step the payout loop is
// idle, the back key is ignored and the studio camera stays still.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "roles/IFirstRunTutorial.h"

class UITutorial : public engine::Component, public IFirstRunTutorial {
 public:
  static constexpr float kTypeDelay = 0.33f;
  static constexpr float kCharSeconds = 0.01f;

  // What every panel has; the animator's object is the panel shown or hidden.
  struct TutorialPanel {
    engine::Ref<engine::ui::Animator> anim;
    engine::Ref<engine::ui::Text> monolog;
    engine::Ref<engine::ui::Button> next;
    engine::Ref<engine::ui::Button> skipType;
    std::vector<std::string> monologStr;
    engine::RoutineHandle TypingText;
    engine::GameObject* object() const { return anim ? &anim->gameObject() : nullptr; }
  };
  struct Tutorial1 : TutorialPanel {
    engine::Ref<engine::ui::Text> nextText;  // label of `next`
  };
  struct Tutorial5 : TutorialPanel {
    engine::Ref<engine::ui::Button> expand, upgrade;  // of the mock upgrade panel
    engine::Ref<engine::ui::Text> price, bonus, levelUpgrade, level;
    engine::Ref<engine::GameObject> panel, hand;
  };
  struct Tutorial6 : TutorialPanel {
    engine::Ref<engine::ui::RectTransform> panel, character;
    engine::Ref<engine::ui::Image> highlight;
  };

  Tutorial1 tutor1;
  TutorialPanel tutor2, tutor3, tutor4;
  Tutorial5 tutor5;
  Tutorial6 tutor6;
  TutorialPanel tutor7;
  int32_t tutorialCount = 0;
  engine::Ref<engine::GameObject> pressHere;  // the pointer at the vocal studio's sign
  engine::Ref<engine::ui::Image> img;         // the dimming backdrop; while it lets touches through they reach the studio

  // The first-run tutorial as the unlock signs see it (its screen shown: running).
  bool Running() const override;
  void Next() override;
  void HidePointer() override;
  void SkipTyping();

 protected:
  void Start() override;

 private:
  // Panel numbers 1..7.
  TutorialPanel& PanelNo(int number);
  void Bind(TutorialPanel& panel);
  void StartTyping(int number, int index);
  engine::Routine Typing(int number, int index);
  void BeforeTyping(int number, int index);
  void TypingDone(int number, int index);
  void Skip(int number, int index);
  void Show(TutorialPanel& panel, bool shown);
  void Close(TutorialPanel& panel);
  void Later(float seconds, void (UITutorial::*step)());
  void FillMockPanel(int32_t vocalLevel, bool withPrice);
  void LetTouchesThrough(bool through);
  // The delayed halves of the steps.
  void AfterWelcome();
  void AfterOpened();
  void AfterStudioIntro();
  void CloseUpgradePanel();
  void AfterUpgrade();
  void AfterMenuIntro();
  void HandOver();

  bool bound_ = false;
  float dimAlpha_ = 1;  // the backdrop's own opacity, given back when it catches touches again
  std::array<int, 8> typingIndex_{};  // the text each panel types now
};
