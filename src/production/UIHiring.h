#pragma once
// The hiring screen: a page per song, each with the song's banner and its four musicians, paged
// one at a time, and the two-step hiring tutorial.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "production/SongBanner.h"
#include "production/SongButton.h"
#include "production/SongDesk.h"
#include "production/TalkPanels.h"

class UIHiring : public engine::Component {
 public:
  static constexpr float kSlide = 0.5f;
  static constexpr float kOffscreen = 700;

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Text> money;
  std::vector<engine::Ref<SongBanner>> songBanner;
  std::array<engine::Ref<engine::ui::Button>, 2> close;
  engine::Ref<engine::ui::Button> next, prev;
  std::array<std::vector<engine::Ref<SongButton>>, kJobs> buttons;  // by job, then song position
  engine::Ref<engine::ui::RectTransform> panel;
  engine::Ref<engine::ui::RectTransform> bannerPanel;
  std::vector<engine::Ref<engine::GameObject>> containers;
  int32_t tempId = 0;
  engine::Ref<engine::GameObject> tutorial;
  TalkPanels talk;
  std::string monologStr;
  bool canClick = true;
  bool firstTutor = false;
  engine::Ref<engine::ui::Canvas> canvas;  // the lift in use, or none

  SongDesk* desk = nullptr;
  // Builds the banner and the container of the song at a position (the template's page).
  std::function<void(UIHiring&, int32_t position)> buildPage;

  void Init(SongDesk& songs);
  void EnableUI();
  void CheckTutorial();
  void CheckLocked();
  void Refresh();
  void Close();
  void DisableUI();
  void Next();
  void Prev();
  void NextTutorial(int id);
  void SkipType(int id);

 protected:
  void Start() override;
  void OnEnable() override;

 private:
  bool Locks(int32_t position) const;
  void Slide(int step);
  void Lift(engine::GameObject* target);
  void ShowPaging();
  bool bound_ = false;
};
