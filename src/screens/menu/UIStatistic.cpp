/*
 * Fills the room rows, pays out one milestone at a time and plays the two typed introduction
 * panels. EnableUI rebuilds the rows through InitStatistic, which gathers the lowest room level in
 * tempLevel and the number of rooms at the target in totalTarget; the claim button and the
 * progress display follow from these two. Claim pays, moves the saved milestone on and recounts
 * without refilling the rows. The introduction types through one routine held in typingText, which
 * is stopped before another text starts.
 */
#include "screens/menu/UIStatistic.h"

#include <functional>
#include <utility>

#include "economy/BigIntegerFormatter.h"
#include "common/Chronos.h"
#include "common/Visibility.h"
#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/ButtonFeedback.h"
#include "screens/menu/Typewriter.h"

namespace {


std::string Short(const BigInteger& value) { return BigIntegerFormatter::Format(value); }

// The saved value runs one past the sixth milestone: 7 means that everything has been claimed,
// which EnableUI and Claim recognise as greater than kMilestones.
static_assert(UserData::kMilestoneAfterLast == UIStatistic::kMilestones + 1, "the saved milestone range follows the tab");

}  // namespace

void UIStatistic::Created() {
  tempLevel = kMaxLevel;
  for (int32_t id = 0; id < kRooms; ++id) InitStatistic(id);
  engine::Ref<UIStatistic> self(this);
  if (claim) claim->onClick.AddListener([self] { if (self) self->Claim(); });
  for (int32_t i = 0; i < 3; ++i) {
    if (nextTutorial[i]) nextTutorial[i]->onClick.AddListener([self, i] { if (self) self->NextTutorial(i + 1); });
    if (skipType[i]) skipType[i]->onClick.AddListener([self, i] { if (self) self->SkipType(i); });
  }
}

void UIStatistic::SetIntroductionText(int32_t id, std::string text) {
  if (id < 0 || id > 1) return;
  // The copy is kept because typing starts from it; it must be taken before the text is moved into
  // the label.
  introText_[id] = text;
  if (monolog[id]) monolog[id]->SetText(std::move(text));
}

// --- rows and milestone --------------------------------------------------------------------

void UIStatistic::InitStatistic(int32_t id) {
  GameManager* gm = GameManager::Instance();
  if (!gm || id < 0 || id >= kRooms) return;
  Statistic& row = statistic[id];
  const int32_t lvl = gm->UpgradeLevel(id);
  if (lvl <= 0) {
    SetShown(row.locked, true);
    // A locked room puts the lowest level at 1, under even the first target of 5, so one closed
    // room is enough to keep the claim button off.
    tempLevel = 1;
    return;
  }
  SetShown(row.locked, false);
  if (row.levelText) row.levelText->SetText(lvl >= kMaxLevel ? "MAX" : "Lvl " + std::to_string(lvl));
  // This adds to a running count, so totalTarget must be cleared and tempLevel set back to
  // kMaxLevel before a pass over the rooms, as EnableUI does. Calling it again for one room
  // without that would count the room twice.
  if (lvl >= TargetLevel(gm->Milestone())) ++totalTarget;
  if (lvl < tempLevel) tempLevel = lvl;
  const float term = IncomeRules::RoomTerm(gm->CalculateIncome(id), IncomeRules::LevelMultiplier(gm->Level()));
  if (row.bonus) row.bonus->SetText("+$" + Short(BigInteger::FromFloat(term)) + "/s");
}

int32_t UIStatistic::CountAtTarget(int64_t target) const {
  GameManager* gm = GameManager::Instance();
  int32_t count = 0;
  for (int32_t id = 0; gm && id < kRooms; ++id)
    if (gm->UpgradeLevel(id) >= target) ++count;
  return count;
}

void UIStatistic::ShowMilestone(int32_t milestone) {
  const int64_t target = TargetLevel(milestone);
  if (description)
    description->SetText("Upgrade all studios to Lvl " + std::to_string(target) + " to receive reward");
  if (level) level->SetText("Lvl " + std::to_string(target));
  // The ten here and in the bar's fraction is kRooms written out, and has to change with it.
  if (milestoneprogress) milestoneprogress->SetText(std::to_string(totalTarget) + "/10");
  if (milestoneBar) milestoneBar->SetValue(static_cast<float>(totalTarget) / 10.0f);
  if (reward) reward->SetText("<sprite=7> +" + Short(Reward(milestone)));
}

void UIStatistic::EnableUI() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  tempLevel = kMaxLevel;
  totalTarget = 0;
  for (int32_t id = 0; id < kRooms; ++id) InitStatistic(id);
  const int32_t milestone = gm->Milestone();
  // The button depends on the lowest level, so it can only be set after the loop has seen every
  // room.
  if (claim) claim->interactable = tempLevel >= TargetLevel(milestone);
  ShowMilestone(milestone);
  if (milestone > kMilestones) SetShown(allClaimBanner, true);
}

// Hiding it first makes a banner still up from the previous claim go through hidden and shown
// again.
void UIStatistic::RestartBanner() {
  SetShown(claimBanner, false);
  SetShown(claimBanner, true);
}

void UIStatistic::Claim() {
  GameManager* gm = GameManager::Instance();
  if (!gm) return;
  ButtonFeedback::Click(*sound, SFX::WIN);
  const int32_t milestone = gm->Milestone();
  // A tap that slipped in after the last milestone must not pay a seventh time.
  if (milestone < 1 || milestone > kMilestones) return;
  const BigInteger amount = Reward(milestone);
  gm->SetMoney(gm->Money() + amount);
  if (rewardClaim) rewardClaim->SetText("+$" + Short(amount));
  const int32_t next = milestone + 1;
  gm->SetMilestone(next);
  totalTarget = 0;
  // A claim changes no room's level, so tempLevel still holds. With a lowest level of 15,
  // milestones 1, 2 and 3 (targets 5, 10 and 15) can be claimed one after another without
  // reopening the tab.
  if (claim) claim->interactable = tempLevel >= TargetLevel(next);
  if (next > kMilestones) {
    // The delayed call holds its own reference to the banner, not to the tab, and checks it
    // because the banner may be gone a second later.
    engine::Ref<engine::GameObject> banner = allClaimBanner;
    Chronos::WaitOnSecond([banner] { if (banner) banner->SetActive(true); }, 1.0f);
    RestartBanner();
    return;
  }
  // The rows were counted against the old target. With two rooms at level 10 and eight at 15,
  // claiming milestone 2 gives 8 rooms at the new target of 15, so the text reads 8/10 and the bar
  // stands at 0.8.
  totalTarget = CountAtTarget(TargetLevel(next));
  ShowMilestone(next);
  RestartBanner();
}

// --- introduction --------------------------------------------------------------------------

engine::GameObject* UIStatistic::Introduction() const {
  // The introduction's root is found as the parent of panel 0, so that panel must stay directly
  // below it.
  if (!tutorial[0]) return nullptr;
  engine::Transform* parent = tutorial[0]->transform().parent();
  return parent ? &parent->gameObject() : nullptr;
}

void UIStatistic::CheckTutorial(int32_t id) {
  GameManager* gm = GameManager::Instance();
  if (id != 0 || !gm || !gm->TutorialStatistic()) return;
  if (engine::GameObject* intro = Introduction()) intro->SetActive(true);
  SetShown(tutorial[0], true);
  SetShown(tutorial[1], false);
  // A repeated call starts over from panel 0; without the stop, two routines would type into the
  // introduction at once.
  typingText.Stop();
  typingText = StartRoutine(TypingText(0));
}

engine::Routine UIStatistic::TypingText(int32_t id) {
  SetShown(skipType[id], true);
  SetShown(nextTutorial[id], false);
  // SkipType reads the full text from here when it cuts the typing short.
  tempStr = introText_[id];
  engine::Ref<UIStatistic> self(this);
  // Named, not temporaries of the co_await expression: g++ 12 destroys those twice.
  std::function<void()> done = [self, id] { if (self) self->EndTyping(id); };
  engine::Routine typing = Typewriter::Type(monolog[id], tempStr, std::move(done));
  co_await std::move(typing);
}

void UIStatistic::EndTyping(int32_t id) {
  SetShown(nextTutorial[id], true);
  SetShown(skipType[id], false);
}

void UIStatistic::SkipType(int32_t id) {
  // Only the two panels have a text to finish.
  if (id < 0 || id > 1) return;
  ButtonFeedback::Click(*sound);
  // A stopped routine does not reach its end callback, so the steps of EndTyping are done here by
  // hand.
  typingText.Stop();
  SetShown(skipType[id], false);
  if (monolog[id]) monolog[id]->SetText(tempStr);
  SetShown(nextTutorial[id], true);
}

void UIStatistic::NextTutorial(int32_t id) {
  ButtonFeedback::Click(*sound);
  GameManager* gm = GameManager::Instance();
  if (id == 1) {
    SetShown(tutorial[0], false);
    typingText.Stop();
    SetShown(tutorial[1], true);
    typingText = StartRoutine(TypingText(1));
    return;
  }
  if (id >= 2) {
    // The flag is cleared only on leaving the second panel; an introduction left earlier plays
    // again from its start.
    if (gm) gm->SetTutorialStatistic(false);
    typingText.Stop();
    if (engine::GameObject* intro = Introduction()) intro->SetActive(false);
  }
}
