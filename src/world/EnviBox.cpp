/*
 * Turns a room's upgrade level into one of four looks and shows it. Init switches on the look for
 * the stored level and fills moneyText, which CallVFX later uses to write the income labels, so
 * Init has to run first. UpgradeEnvi moves a room between looks, going through Swap for tier
 * changes. Room ids run from 0 to 9 here, while UPGRADE_TYPE values and the room data count from
 * 1.
 */
#include "world/EnviBox.h"

#include <algorithm>

#include "economy/BigInteger.h"
#include "economy/BigIntegerFormatter.h"
#include "economy/GameManager.h"
#include "economy/IncomeRules.h"
#include "engine/core/Transform.h"
#include "world/AnimationObjectManager.h"
#include "world/MoneyPopup.h"
#include "world/ResourceManager.h"

namespace {

bool IsRoom(int32_t id) { return id >= 0 && id < EnviBox::kRooms; }

}  // namespace

// Integer division: levels 0 to 9 give 0, 10 to 19 give 1, and from 20 up the result stays at 2.
int32_t EnviBox::Tier(int32_t level) { return std::min(level / 10, 2); }

int32_t EnviBox::LookFor(int32_t level) { return level < 1 ? Studio::kLocked : Tier(level); }

std::string EnviBox::MoneyText(float roomIncome, int32_t playerLevel) {
  const float multiplier = IncomeRules::LevelMultiplier(playerLevel);
  // A room income of 3 with a multiplier of 2 gives a lump of 60.
  const float lump = roomIncome * 10.0f * multiplier;
  return "<sprite=7> +" + BigIntegerFormatter::Format(BigInteger::FromFloat(lump));
}

int32_t EnviBox::EnviType(int32_t id) const {
  GameManager* manager = GameManager::Instance();
  return manager && IsRoom(id) ? manager->UpgradeLevel(id) : 0;
}

engine::GameObject* EnviBox::Look(int32_t id, int32_t look) const {
  if (!IsRoom(id) || look < 0 || look > Studio::kLocked) return nullptr;
  return studio[static_cast<size_t>(id)].studioType[static_cast<size_t>(look)].Get();
}

int32_t EnviBox::ActiveLook(int32_t id) const {
  for (int32_t look = 0; look < 3; ++look)
    if (auto* o = Look(id, look); o && o->activeSelf()) return look;
  auto* locked = Look(id, Studio::kLocked);
  return locked && locked->activeSelf() ? Studio::kLocked : -1;
}

void EnviBox::Init() {
  // Looks are switched on here but not off, so the others must be inactive beforehand or two would
  // show at once.
  for (int32_t id = 0; id < kRooms; ++id)
    if (auto* look = Look(id, LookFor(EnviType(id)))) look->SetActive(true);
  for (size_t i = 0; i < moneyVFX.size(); ++i) {
    auto* label = moneyVFX[i].Get();
    moneyText[i].Reset(label ? label->GetComponentInChildren<engine::ui::Text>(true) : nullptr);
  }
  ResourceManager* resources = ResourceManager::Instance();
  if (!resources) return;
  for (int32_t id = 0; id < kRooms; ++id)
    if (auto* slot = unlockStudio[static_cast<size_t>(id)].Get()) {
      const RoomLayout& room = resources->data.Room(id + 1);
      resources->screens->BuildUnlockSign(*slot, id + 1, room.price, room.name);
    }
}

void EnviBox::CallVFX() {
  GameManager* manager = GameManager::Instance();
  if (!manager) return;
  for (int32_t id = 0; id < kRooms; ++id) {
    if (EnviType(id) <= 0) continue;
    auto* label = moneyVFX[static_cast<size_t>(id)].Get();
    if (!label) continue;
    label->SetActive(true);
    // A label still up from the last lump is already active, so OnEnable cannot be relied on to
    // restart its rise.
    if (auto* popup = label->GetComponent<MoneyPopup>()) popup->Restart();
    if (auto* text = moneyText[static_cast<size_t>(id)].Get())
      text->SetText(MoneyText(manager->CalculateIncome(id), manager->Level()));
  }
}

void EnviBox::OnDisable() {
  for (auto& label : moneyVFX)
    if (auto* o = label.Get()) o->SetActive(false);
}

// The old look pops out, and when it is gone the new one pops in at full size.
void EnviBox::Swap(int32_t id, int32_t from, int32_t to) {
  engine::GameObject* outgoing = Look(id, from);
  engine::Ref<engine::GameObject> incoming(Look(id, to));
  if (!outgoing) return;
  // The callback runs after the shrink, when either look may have been destroyed, so both are held
  // as Ref and checked again.
  AnimationObjectManager::Shrinked(outgoing->transform(), kPopSeconds, false, [outgoing = engine::Ref<engine::GameObject>(outgoing), incoming] {
    if (auto* o = outgoing.Get()) o->SetActive(false);
    if (auto* in = incoming.Get())
      AnimationObjectManager::Growth(in->transform(), engine::Vec3::One(), kPopSeconds);
  });
}

void EnviBox::UpgradeEnvi(int32_t type, bool firstBuy, bool backPreview) {
  const int32_t id = type - 1;
  if (!IsRoom(id)) return;
  const int32_t level = EnviType(id);
  if (firstBuy) {
    if (auto* locked = Look(id, Studio::kLocked)) locked->SetActive(false);
    if (auto* first = Look(id, 0)) first->SetActive(true);
    ResourceManager* resources = ResourceManager::Instance();
    if (resources) resources->screens->UpdateUpgradeRow(id);
    return;
  }
  // At level 9 k is 1, so the previewed look 1 goes back to look 0; at 19 look 2 goes back to look
  // 1.
  if ((level == 9 || level == 19) && backPreview) {
    const int32_t k = std::min((level + 1) / 10, 2);
    Swap(id, k, k - 1);
    return;
  }
  if ((level + 1) % 10 == 0 && level < 30) {
    // The stored level is the one before the upgrade: at 9 look 0 gives way to look 1, at 19 look
    // 1 to look 2, and at 12 nothing is swapped.
    const int32_t k = std::min((level + 1) / 10, 2);
    Swap(id, k - 1, k);
  }
}

void EnviBox::HidePanels() {
  for (auto& p : panel)
    if (auto* o = p.Get()) o->SetActive(false);
}

void EnviBox::ShowPanel(int32_t id) {
  if (!IsRoom(id)) return;
  if (auto* o = panel[static_cast<size_t>(id)].Get()) o->SetActive(true);
}
