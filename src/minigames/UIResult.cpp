/*
 * Shows the result of a set and pays it out, with the record kept apart from the animations that
 * display it. EnableUI resets the flags and opens the screen; AnimationDone then credits the
 * experience and starts the count-up. The player's choice ends in Pay, either directly through
 * Continue or by way of an ad, and coins carry the money in before Continuation leaves the screen.
 * The flags credited_ and paid_ let each settlement happen once per result, and coinsArrived_
 * tells how much of the money is already booked.
 */
#include "minigames/UIResult.h"

#include <algorithm>
#include <string>

#include "minigames/Cat.h"
#include "audio/AudioManager.h"
#include "economy/BigIntegerFormatter.h"
#include "common/Chronos.h"
#include "economy/GameManager.h"
#include "economy/LevelProgress.h"
#include "common/Vibration.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiTweens.h"
#include "minigames/MiniGameManager.h"
#include "roles/IAdOffers.h"
#include "screens/UIManager.h"

namespace {

std::string MoneyText(const BigInteger& amount) { return "<sprite=7>" + BigIntegerFormatter::Format(amount); }

IAdOffers& Ads() {
  MiniGameManager* m = MiniGameManager::Instance();
  return m ? m->ads() : NullAdOffers::Instance();
}

}  // namespace

void UIResult::EnableUI() {
  GameManager* gm = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  MiniGameManager* manager = MiniGameManager::Instance();
  if (!gm) return;
  // These must be cleared for every result, since the same screen object can be opened again and
  // the old values would block crediting and payment.
  paid_ = false;
  credited_ = false;
  coinsArrived_ = 0;
  if (ui) ui->minigameCount += 1;
  gm->SendFirebaseAnalytics("FinishGame", "minigame_id", Cat(manager ? manager->miniGame : 0));
  gm->InitButtonMiniGames();
  UIManager::PlaySfx(SFX::WIN);
  // A count-up still running from an earlier result would write its old numbers over the ones
  // shown below.
  GetExp.Stop();

  if (engine::ui::Button* c = cont.Get()) {
    // The button is shrunk to nothing and grows back after kContinueDelay. The kill comes first so
    // that an earlier delayed tween cannot bring it up too soon.
    engine::Tweens::Kill(&c->transform());
    c->transform().SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(c->transform(), 1, 0.2f).SetDelay(kContinueDelay);
  }
  if (expBar) engine::Tweens::Kill(expBar.Get());
  ShowExperience(gm->Level(), gm->Experience());
  if (getExp) getExp->SetText(Cat("+", gm->TempExp(), " EXP"));
  if (reward) reward->SetText(MoneyText(gm->TempMoney()));
  if (money) money->SetText(MoneyText(gm->Money()));

  // A negative offerDraw asks for a fresh random draw.
  const float r = offerDraw >= 0 ? offerDraw : engine().random().Value();
  tripleAds = r > 0.5f;
  const bool ready = Ads().IsRewardedReady();
  for (size_t i = 0; i < watchAds.size(); ++i)
    if (engine::ui::Button* b = watchAds[i].Get()) {
      // Exactly one offer is shown: a draw of 0.7 sets tripleAds and leaves button 1 visible,
      // while 0.5 or less leaves button 0.
      b->gameObject().SetActive((i == 1) == tripleAds);
      b->interactable = ready;
    }
  for (auto& coin : getCoin)
    if (coin) coin->gameObject().SetActive(false);
  if (engine::ui::Animator* a = anim.Get()) {
    a->SetEnabled(true);
    a->Play("Open");
  } else {
    // With no animator there is no opening to wait for, so the next step runs at once.
    AnimationDone();
  }
}

void UIResult::ShowExperience(int32_t shownLevel, int32_t shownExp) {
  const int32_t needed = LevelProgress::Threshold(shownLevel);
  if (level) level->SetText(Cat("Level ", shownLevel));
  if (exp) exp->SetText(shownExp >= needed ? "Level Up" : Cat("EXP ", shownExp, "/", needed));
  if (engine::ui::Slider* bar = expBar.Get()) {
    bar->SetMaxValue(static_cast<float>(needed));
    bar->SetValue(static_cast<float>(shownExp));
  }
}

void UIResult::AnimationDone() {
  if (engine::ui::Animator* a = anim.Get()) a->SetEnabled(false);
  CreditExperience();
}

void UIResult::CreditExperience() {
  GameManager* gm = GameManager::Instance();
  // Both AnimationDone and Pay come here, in whichever order the player causes; the flag makes the
  // second call do nothing.
  if (!gm || credited_) return;
  credited_ = true;
  const int32_t gained = gm->TempExp();
  const int32_t fromLevel = gm->Level();
  const int32_t fromExp = gm->Experience();
  // A level already due at the threshold is taken here too, so nothing is left parked.
  const LevelProgress after = LevelProgress::Add(fromLevel, fromExp, gained);
  gm->SetLevel(after.level);
  gm->SetExperience(after.experience);
  // The record is already final at this point. The routine gets the old level and experience to
  // count from; with no gain, or on an inactive screen, the final numbers are shown straight away.
  if (gained > 0 && IsActiveAndEnabled()) GetExp = StartRoutine(CountUp(fromLevel, fromExp, gained));
  else ShowExperience(after.level, after.experience);
}

engine::Routine UIResult::CountUp(int32_t fromLevel, int32_t fromExp, int32_t gained) {
  // Two points every 1 / gained seconds: half a second for any gain, however short the frames.
  const float pointsPerSecond = 2.0f * static_cast<float>(gained);
  int32_t shownLevel = fromLevel;
  int32_t shown = fromExp;
  int32_t left = gained;
  while (left > 0) {
    co_await engine::NextFrame{};
    // A gain of 100 runs at 200 points a second, so a frame of 0.025 s adds 5. A gain of 10 would
    // add 0.5, which truncates to 0; the floor of 2 keeps the loop moving, and min stops it from
    // passing the gain.
    const int32_t add = std::min(left, std::max(2, static_cast<int32_t>(pointsPerSecond * engine().time().deltaTime)));
    shown += add;
    left -= add;
    // A loop and not a single test, because one step may cross several levels. With a threshold of
    // 100, 98 plus 5 becomes 3 on the next level.
    while (shown >= LevelProgress::Threshold(shownLevel)) {
      shown -= LevelProgress::Threshold(shownLevel);
      ++shownLevel;
    }
    ShowExperience(shownLevel, shown);
  }
}

void UIResult::WatchAds() {
  GameManager* gm = GameManager::Instance();
  if (!gm || paid_) return;
  UIManager::Click();
  gm->SendFirebaseAnalytics("WatchAdsRewarded", "money", gm->TempMoney().ToString());
  engine::Ref<UIResult> self(this);
  Ads().ShowRewarded(
      [self] {
        // The screen may be gone or already paid when the ad reports back, so both are checked at
        // that moment and not when the ad was opened.
        if (UIResult* screen = self.Get(); screen && !screen->paid_) screen->Pay(screen->tripleAds ? 3 : 2);
      },
      [self] {
        if (UIResult* screen = self.Get()) screen->Continue();
      });
}

void UIResult::Continue() {
  if (paid_) return;
  UIManager::Click();
  Pay(1);
}

void UIResult::Pay(int32_t multiplier) {
  GameManager* gm = GameManager::Instance();
  if (!gm || paid_) return;
  // Set before anything else so that a further tap or a late ad callback cannot pay again.
  paid_ = true;
  // Paying before the opening has finished must still credit the experience.
  CreditExperience();
  const BigInteger total = gm->TempMoney() * BigInteger(multiplier);
  // A total of 100 gives 16 per coin: five coins bring 80 and the sixth sets the full amount.
  // tempTotalCoin has to be taken before any coin lands, as each landing changes Money().
  temp = total / BigInteger(kCoins);
  tempTotalCoin = gm->Money() + total;
  if (reward) reward->SetText(MoneyText(total));
  GetMoneyAnimation();
  engine::Ref<UIResult> self(this);
  auto next = [self] {
    if (UIResult* screen = self.Get()) screen->Continuation();
  };
  // The ad's path waits in game time and the plain one in real time, as each was tuned.
  if (multiplier > 1) Chronos::WaitOnSecond(next, kContinuationDelay);
  else Chronos::WaitOnRealtimeSecond(next, kContinuationDelay);
}

void UIResult::GetMoneyAnimation() {
  if (UIManager* ui = UIManager::Instance()) ui->RaycastTarget(true);
  engine::Random& random = engine().random();
  const engine::Vec2 target = coinObj ? coinObj->anchoredPosition : engine::Vec2{0, 0};
  engine::Ref<UIResult> self(this);
  for (size_t i = 0; i < getCoin.size(); ++i) {
    engine::ui::RectTransform* coin = getCoin[i].Get();
    if (!coin) continue;
    coin->gameObject().SetActive(true);
    coin->anchoredPosition = {0, 0};
    const engine::Vec2 scatter{static_cast<float>(random.Range(-80, 80)), static_cast<float>(random.Range(-120, 120))};
    engine::ui::UiTweens::AnchorPos(*coin, scatter, 0.2f);
    engine::Ref<engine::ui::RectTransform> ref(coin);
    // The flight home waits for the 0.2 s scatter to end. Coin 0 lands 0.6 s after the start and
    // coin 5 after 1.1 s, so the landings come one by one.
    engine::ui::UiTweens::AnchorPos(*coin, target, 0.3f + 0.1f * static_cast<float>(i))
        .SetDelay(0.3f)
        .OnComplete([self, ref] {
          if (engine::ui::RectTransform* c = ref.Get()) c->gameObject().SetActive(false);
          if (UIResult* screen = self.Get()) screen->CoinArrived();
        });
  }
}

void UIResult::OnDisable() {
  GameManager* gm = GameManager::Instance();
  // Needed because the screen can close before the last coin lands. Raising the count to kCoins
  // makes CoinArrived ignore coins that land later, which would otherwise add their share on top
  // of the full total.
  if (!gm || !paid_ || coinsArrived_ >= kCoins) return;
  gm->SetMoney(tempTotalCoin);
  coinsArrived_ = kCoins;
}

void UIResult::CoinArrived() {
  GameManager* gm = GameManager::Instance();
  if (!gm || coinsArrived_ >= kCoins) return;
  UIManager::PlaySfx(SFX::COIN);
  // The last coin makes the total exact, whatever the five equal shares lost to rounding.
  if (coinsArrived_ == kCoins - 1) gm->SetMoney(tempTotalCoin);
  else gm->SetMoney(gm->Money() + temp);
  ++coinsArrived_;
  Vibration::Vibrate(Vibration::kClickMs);
  if (money) money->SetText(MoneyText(gm->Money()));
}

void UIResult::Continuation() {
  GameManager* gm = GameManager::Instance();
  UIManager* ui = UIManager::Instance();
  // The delay leaves time for the player to be taken elsewhere, and then this late call must not
  // start another move.
  if (!gm || !ui || ui->currState != UISTATE::RESULT) return;
  // EnableUI has already counted this result, so counts of 1 and 2 may chain into another game and
  // a count of 3 goes to the transition.
  if (gm->isReadyMiniGames && ui->minigameCount <= kQuickPlayLimit && gm->quickPlay) gm->quickPlay();
  else ui->StartTransition(0, 0);
}
