#pragma once
// The song-lab tab of the main menu: a page per song sliding one at a time over one shared
// production timeline, the publish check of that timeline, publishing with its pop-up, the
// song lab player's controls, and the song-lab tutorial of the first song (panels 0 to 5).
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "production/ProductionTimeline.h"
#include "production/SongCreator.h"
#include "production/SongDesk.h"
#include "production/TalkPanels.h"

class UISongLab : public engine::Component {
 public:
  static constexpr float kSlide = 0.5f;
  static constexpr float kOffscreen = 700;

  engine::Ref<engine::ui::Animator> hiringAnim;
  std::vector<engine::Ref<SongCreator>> songCreator;
  engine::Ref<engine::ui::RectTransform> bannerPanel;
  engine::Ref<engine::GameObject> popUp;
  engine::Ref<engine::ui::Button> next, prev, publish, cont, playButton, pauseButton, stopButton, closeHiring;
  engine::Ref<engine::ui::Text> moneyIncrement, title, fansIncrement;
  std::vector<engine::Ref<engine::GameObject>> hands;
  engine::Ref<ProductionTimeline> timeline;  // its cards are the tab's songDrag
  engine::Ref<engine::GameObject> locked;    // over publish until the timeline is complete
  bool canClick = true;
  int32_t tempId = 0;
  engine::Ref<engine::GameObject> tutorialOverlay;
  TalkPanels talk;  // panels 0 .. 5
  engine::Ref<engine::GameObject> hand;
  engine::Ref<engine::ui::Canvas> canvas;

  SongDesk* desk = nullptr;
  // The current-song strip crosses the tab's timeline: it steps aside while the tab is open.
  engine::Ref<engine::GameObject> currentSong;
  // Builds the page of the song at a position (the template's page).
  std::function<void(UISongLab&, int32_t position)> buildPage;
  // After a publish or a download here, the hiring screen re-applies its locks.
  std::function<void()> songsChanged;

  void InitSong(SongDesk& songs);
  void EnableUI();
  void CheckTutorial(int32_t id);
  void NextTutorial(int id);
  void SkipType(int id);
  void UpdateAfterHire();
  void CanPublish();
  void Next();
  void Prev();
  void CloseHiring();
  void Publish();
  void Continue();
  bool PointerShown() const;
  void HidePointers();
  SongCreator* page() const;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  bool Locks(int32_t position) const;
  void Slide(int step);
  void ShowPaging();
  void ShowMusicians();
  void LiftPublish(bool lifted);
  bool TutorialPending() const;
  bool bound_ = false;
  bool stripHidden_ = false;
};
