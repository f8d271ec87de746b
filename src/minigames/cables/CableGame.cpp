/*
 * Counts plugs and turns the count into sound, lit strings, notes and progress. Init puts plugs,
 * sockets and lights back to the start before play begins; after that each seated plug calls
 * Plugged, which shows the effect and passes on to UpdateKey. The counter starts at 1, so the
 * sixth plug brings it to 7 and finishes the game.
 */
#include "minigames/cables/CableGame.h"

#include "roles/ISoundEffects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "minigames/MiniGameManager.h"
#include "minigames/cables/CableEnd.h"
#include "minigames/cables/CableSocket.h"
#include "roles/IMusic.h"

namespace {
constexpr engine::Vec3 kEffectBeforeSocket{0, 0, -0.3f};
}  // namespace

void CableGame::Init(const MiniGameParam&) { Init(); }

void CableGame::Init() {
  SetGameplay(false);
  isCorrect = 1;
  for (size_t i = 0; i < key.size(); ++i)
    if (CableEnd* end = key[i].Get()) {
      end->key = static_cast<int32_t>(i + 1);
      end->game.Reset(this);
      end->Loosen();
    }
  // Sockets are emptied along with the plugs, as one still holding a plug would not count as free
  // in the new round.
  for (CableSocket* socket : gameObject().GetComponentsInChildren<CableSocket>(true)) socket->plugged.Reset();
  for (size_t i = 0; i < strings.size(); ++i) Show(strings, i, i == 0);
  for (size_t i = 0; i < note.size(); ++i) Show(note, i, false);
  Begin();
}

void CableGame::Plugged(CableEnd& end) {
  // In the station's frame, just before the socket's face: the plug itself is too small a frame.
  SpawnCorrect(transform(), transform().InverseTransformPoint(end.transform().position()) + kEffectBeforeSocket, 1);
  UpdateKey();
}

void CableGame::UpdateKey() {
  if (!Playing() || !member) return;
  // Taken before the counter rises, so the first plug plays sound 0.
  const auto before = static_cast<size_t>(isCorrect - 1);
  if (before < member->stringSounds.size())
    if (MiniGameManager* manager = MiniGameManager::Instance()) manager->sound().PlaySFX(member->stringSounds[before]);
  const int32_t c = ++isCorrect;
  // For the first plug c is now 2: note 0 lights, the bar goes to 2/7, strings 0 and 1 are on and
  // layer entry 0 plays.
  if (c >= 2) Show(note, static_cast<size_t>(c - 2), true);
  ReportProgress(static_cast<float>(c) / 7);
  // Plugs one to five end here; the fifth makes c 6 and lights all six strings. The sixth skips
  // this block, so it needs no layer entry.
  if (c <= 6) {
    for (size_t i = 0; i < strings.size(); ++i)
      if (static_cast<int32_t>(i) < c) Show(strings, i, true);
    const auto plug = static_cast<size_t>(c - 2);
    if (plug < member->layersAfterPlug.size())
      if (MiniGameManager* manager = MiniGameManager::Instance()) manager->music().PlayInstrument(member->layersAfterPlug[plug]);
    return;
  }
  Finish();
}

void CableGame::Show(std::vector<engine::Ref<engine::GameObject>>& objects, size_t index, bool shown) {
  if (index < objects.size())
    if (engine::GameObject* o = objects[index].Get()) o->SetActive(shown);
}
