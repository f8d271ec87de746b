#pragma once
// The song maker screen: the lowest song not yet published, its four musicians, its own
// timeline of cards and lanes, the song lab player's controls, publish and its pop-up, and a
// short tutorial for the first song.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "production/ProductionTimeline.h"
#include "production/SongDesk.h"
#include "production/TalkPanels.h"

class IMusic;

class UISongMaker : public engine::Component {
 public:
  // Hire-button order of the covers and portraits: pianist, guitarist, vocalist, drummer.
  static constexpr std::array<Job, kJobs> kHireOrder{Job::PIANO, Job::GUITAR, Job::VOCAL, Job::DRUM};

  engine::Ref<engine::ui::Animator> anim;
  engine::Ref<engine::ui::Text> fansTotal;
  std::array<engine::Ref<engine::ui::Text>, 2> title;
  engine::Ref<engine::ui::Button> publish, cont, playButton, pauseButton, stopButton;
  std::array<engine::Ref<engine::ui::Button>, 1> close;
  engine::Ref<engine::GameObject> unlockDrag;
  engine::Ref<engine::GameObject> popUp;
  engine::Ref<engine::ui::Text> fansIncrement;
  engine::Ref<engine::ui::Text> moneyIncrement, popUpFans;  // the pop-up's lines
  std::array<engine::Ref<engine::GameObject>, 5> locked;  // 0 timeline and publish, then hire order
  std::array<engine::Ref<engine::ui::Image>, kJobs> icon;  // portraits, hire order
  std::array<engine::Ref<engine::ui::Text>, kJobs> names;  // under the portraits, hire order
  engine::Ref<ProductionTimeline> timeline;
  int32_t unlockMusician = 0;
  int32_t tempSong = 0;
  int32_t selectedSong = 0;  // the shown song's id, 0 for none
  engine::Ref<engine::ui::Image> albumIcon;
  engine::Ref<engine::GameObject> allPlace;
  engine::Ref<engine::GameObject> tutorial;
  TalkPanels talk;
  engine::Ref<engine::ui::Canvas> canvas;

  SongDesk* desk = nullptr;
  IMusic* music = nullptr;
  // After a publish here the hiring screen re-applies its locks.
  std::function<void()> published;

  void Init(SongDesk& songs);
  void EnableUI();
  void Publish();
  void Continue();
  void Close();
  void DisableUI();
  void NextTutorial(int id);
  void SkipType(int id);
  // The publish check of this screen's own timeline.
  void CanPublish();

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Show();
  void ShowMusicians(const SongSheet& song);
  void LiftPublish(bool lifted);
  bool bound_ = false;
};
