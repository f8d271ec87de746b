#pragma once
// The statistics tab: every room with its level and income, and one milestone at a time. When
// every room has reached the milestone's level (5, 10, ... 30) the player claims milestone x
// 500 000 money; after the sixth an all-claimed banner stays. The first visit plays a
// two-panel typed introduction.
#include <array>
#include <cstdint>
#include <string>

#include "economy/BigInteger.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "roles/ISoundEffects.h"

class UIStatistic : public engine::Component {
 public:
  static constexpr int32_t kRooms = 10;
  static constexpr int32_t kMilestones = 6;
  static constexpr int32_t kLevelPerMilestone = 5;
  static constexpr int32_t kRewardPerMilestone = 500000;
  static constexpr int32_t kMaxLevel = 30;

  // Where its buttons' clicks sound; the menu hands over its own.
  ISoundEffects* sound = &NullSoundEffects::Instance();

  struct Statistic {
    std::string upgradeName;
    engine::Ref<engine::ui::Text> levelText;
    engine::Ref<engine::ui::Text> bonus;
    engine::Ref<engine::GameObject> locked;
  };

  std::array<Statistic, kRooms> statistic;
  engine::Ref<engine::ui::Slider> milestoneBar;
  engine::Ref<engine::ui::Text> level, milestoneprogress, reward, rewardClaim, description;
  engine::Ref<engine::ui::Button> claim;
  engine::Ref<engine::GameObject> claimBanner, allClaimBanner;
  int32_t tempLevel = kMaxLevel;
  int32_t totalTarget = 0;
  std::array<engine::Ref<engine::GameObject>, 2> tutorial;  // introduction panels 0 and 1
  std::array<engine::Ref<engine::ui::Button>, 3> nextTutorial;
  std::array<engine::Ref<engine::ui::Button>, 3> skipType;
  std::array<engine::Ref<engine::ui::Text>, 2> monolog;
  std::string monologStr;
  std::string tempStr;
  engine::RoutineHandle typingText;
  engine::Ref<engine::ui::Canvas> canvas;

  // Run once by the template when the tab has been put together.
  void Created();
  void EnableUI();
  void CheckTutorial(int32_t id);
  void Claim();
  void NextTutorial(int32_t id);
  void SkipType(int32_t id);
  void InitStatistic(int32_t id);

  // Target level and reward of milestone m.
  // Widened: the product must not wrap whatever milestone it is asked about.
  static int64_t TargetLevel(int32_t milestone) { return int64_t{milestone} * kLevelPerMilestone; }
  static BigInteger Reward(int32_t milestone) { return BigInteger(milestone) * kRewardPerMilestone; }

  const std::string& IntroductionText(int32_t id) const { return introText_[id == 0 ? 0 : 1]; }
  void SetIntroductionText(int32_t id, std::string text);

 private:
  void ShowMilestone(int32_t milestone);
  int32_t CountAtTarget(int64_t target) const;
  void RestartBanner();
  engine::Routine TypingText(int32_t id);
  void EndTyping(int32_t id);
  engine::GameObject* Introduction() const;

  std::array<std::string, 2> introText_;
};
