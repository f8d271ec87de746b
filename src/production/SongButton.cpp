/*
 * Fills one hire button from a SongSheet and carries out the purchase. SetData keeps the desk,
 * position, role and price; Refresh then reads the hire from the desk and the balance from
 * GameManager, so it can run again without new data. Buy repeats those checks itself, takes the
 * money, stores the hire and calls bought last.
 */
#include "production/SongButton.h"

#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "engine/core/Tween.h"
#include "engine/ui/UiTweens.h"
#include "production/Artwork.h"
#include "production/ScreenCalls.h"

namespace {
// Without a GameManager the balance counts as 0, so only a price of 0 is affordable.
BigInteger Money() {
  GameManager* gm = GameManager::Instance();
  return gm ? gm->Money() : BigInteger(0);
}
}  // namespace

void SongButton::Start() {
  if (buy) buy->onClick.AddListener([this] { Buy(); });
}

void SongButton::OnEnable() {
  if (buyVfx) buyVfx->gameObject().SetActive(false);
}

bool SongButton::hired() const {
  return desk && position < desk->Count() && desk->Sheet(position).hired[static_cast<size_t>(Index(instrument))];
}

void SongButton::SetData(SongDesk& songs, int32_t songPosition, Job role, BUTTON_TYPE kind, bool locks) {
  desk = &songs;
  position = songPosition;
  instrument = role;
  type = kind;
  const SongSheet sheet = songs.Sheet(songPosition);
  if (locked) locked->SetActive(!songs.OnDevice(sheet.id) || locks);
  const size_t k = static_cast<size_t>(Index(role));
  if (icon) Artwork::SetPortrait(*icon, sheet.portraits[k]);
  price = sheet.prices[k];
  if (job) job->SetText(RoleName(role));
  if (title) title->SetText(sheet.names[k]);
  const std::string amount = BigIntegerFormatter::Format(BigInteger(price));
  if (priceText) priceText->SetText("<sprite index=18>" + amount);
  if (buyVfx) buyVfx->SetText("- <sprite index=18>" + amount);
  Refresh();
}

// The cover starts shown and goes when the musician is hired or affordable. Only a hire disables
// the button; Buy itself turns down a short balance.
void SongButton::Refresh() {
  if (buy) buy->interactable = true;
  if (notReady) notReady->SetActive(true);
  const bool isHired = hired();
  if (hiredMark) hiredMark->SetActive(isHired);
  if (isHired) {
    if (buy) buy->interactable = false;
    if (notReady) notReady->SetActive(false);
  }
  if (Money() >= BigInteger(price) && notReady) notReady->SetActive(false);
}

void SongButton::Buy() {
  ScreenCalls::Click();
  GameManager* gm = GameManager::Instance();
  // A hired musician is never paid for twice, whatever the button showed.
  if (!gm || !desk || hired() || gm->Money() < BigInteger(price)) return;
  gm->SetMoney(gm->Money() - BigInteger(price));
  if (buy) buy->interactable = false;
  if (buyVfx) {
    engine::ui::Text& vfx = *buyVfx;
    vfx.gameObject().SetActive(true);
    engine::ui::RectTransform& rt = vfx.rectTransform();
    // Stops a rise still running from an earlier purchase before the text is put back at 40.
    engine::Tweens::Kill(&rt);
    rt.anchoredPosition = {0, 40};
    engine::ui::UiTweens::AnchorPosY(rt, 110, 0.8f).OnComplete([&vfx] { vfx.gameObject().SetActive(false); });
  }
  // Hire takes the song's id, not its position: position 4 is id 5.
  desk->Hire(position + 1, instrument);
  if (bought) bought();
}
