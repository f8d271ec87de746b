/*
 * Runs a mini-game in which a shown row of numbers must be entered in order. Init stores and shows
 * the target; each press goes through Press to InputKey, which compares the number with the next
 * place and either advances or starts the entry over. Release then opens song layers by how far
 * the entry has come. keyInputed ties these together: it is both the count of right numbers and
 * the index of the next place.
 */
#include "minigames/sequence/SequenceGame.h"

#include "audio/Metronom.h"
#include "economy/GameManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "minigames/B_MiniGame.h"
#include "minigames/Cat.h"
#include "minigames/MiniGameManager.h"
#include "minigames/sequence/SequencePiece.h"
#include "roles/IMusic.h"
#include "roles/ISoundEffects.h"

void SequenceGame::Init(const MiniGameParam& param) { Init(param.Ints()); }

void SequenceGame::Init(const std::vector<int32_t>& target) {
  SetGameplay(false);
  targetOrder = target;
  if (static_cast<int32_t>(targetOrder.size()) != RowLength()) {
    // Missing places hold 0, which no exact row piece enters: the row cannot be won, but nothing
    // reads past its end.
    engine::Log::Error(Cat("Mini-games: ", id, " was given a row of ", static_cast<int32_t>(target.size()),
                           " numbers for its ", RowLength(), " places"));
    targetOrder.resize(static_cast<size_t>(RowLength()), 0);
  }
  for (int32_t i = 0; i < RowLength(); ++i)
    if (engine::ui::Text* label = labelOrder[static_cast<size_t>(i)].Get()) label->SetText(Cat(targetOrder[static_cast<size_t>(i)]));
  currentOrder.assign(static_cast<size_t>(RowLength()), 0);
  ResetOrder();
  for (auto& piece : key) {
    if (!piece) continue;
    piece->game.Reset(this);
    piece->Look(false);
    piece->ShowHand(false);
  }
  StartBeat();
  Begin();
}

void SequenceGame::ResetOrder() {
  keyInputed = 0;
  for (int32_t& entry : currentOrder) entry = 0;
  for (int32_t i = 0; i < RowLength(); ++i) Paint(i, normalColor);
}

void SequenceGame::InputKey(int32_t pressed) {
  if (!Playing()) return;
  // Keys count from 1 and anchors from 0, so key 3 uses vfxPosition[2]. This comes before the
  // comparison, so a wrong number shows its effect too.
  if (member && member->effect == SequenceEffect::AtPad && pressed >= 1 &&
      pressed <= static_cast<int32_t>(vfxPosition.size()))
    if (engine::Transform* anchor = vfxPosition[static_cast<size_t>(pressed - 1)].Get())
      SpawnCorrect(*anchor, member->effectOffset, member->effectScale);
  const auto at = static_cast<size_t>(keyInputed);
  currentOrder[at] = pressed;
  // A wrong number clears the whole entry and is not taken as a new first one: for a target
  // starting 1, 2, pressing 1 then 3 leaves keyInputed at 0, and the next press is compared with
  // 1.
  if (pressed != targetOrder[at]) {
    ResetOrder();
    ReportProgress(0);
    return;
  }
  Paint(keyInputed, correctColor);
  ++keyInputed;
  ReportProgress(static_cast<float>(keyInputed) / static_cast<float>(RowLength()));
  if (keyInputed == RowLength()) Complete();
}

// Called on release, after the press has been judged. A wrong press has left the count at 0, so
// the layers stay as they were.
void SequenceGame::CheckInputted() {
  switch (keyInputed) {
    case 1:
    case 2: OpenLayers(1); break;
    case 3:
    case 4: OpenLayers(2); break;
    case 5: OpenLayers(3); break;
    default: break;  // nothing yet, or the row is played and the win music has the song
  }
}

void SequenceGame::Press(SequencePiece& piece) {
  if (!IsGameplay()) return;
  if (member && member->pressLook) piece.Look(true);
  PlaySound(piece.clip);
  if (member && member->effect == SequenceEffect::OverPiece)
    SpawnCorrect(transform(), piece.transform().localPosition() + member->effectOffset, member->effectScale);
  InputKey(piece.key);
  piece.ShowHand(true);
}

void SequenceGame::Release(SequencePiece& piece) {
  // There is no gameplay check here, so a piece still held when the row finishes also loses its
  // pressed look and its hand.
  piece.Look(false);
  CheckInputted();
  piece.ShowHand(false);
}

void SequenceGame::Update() {
  const MiniGameManager* manager = MiniGameManager::Instance();
  const bool shown = manager && manager->miniGame == id;
  // The row is visible only while the manager's current mini-game is this one; comparing first
  // keeps SetActive to real changes.
  if (engine::GameObject* canvas = row.Get(); canvas && canvas->activeSelf() != shown) canvas->SetActive(shown);
}

void SequenceGame::Paint(int32_t label, engine::Color color) {
  if (label < 0 || label >= RowLength()) return;
  if (engine::ui::Text* text = labelOrder[static_cast<size_t>(label)].Get()) text->color = color;
}

void SequenceGame::StartBeat() {
  if (Metronom* click = metronom.Get()) click->gameObject().SetActive(true);
  engine::AudioSource* loop = music.Get();
  if (!loop || clipMusic.empty()) return;
  loop->SetClip(clipMusic[static_cast<size_t>(engine().random().Range(0, static_cast<int>(clipMusic.size())))]);
  const GameManager* gm = GameManager::Instance();
  // The clip is chosen even with the background music off, but played only when it is on or when
  // there is no GameManager to ask.
  if (!gm || gm->BGM()) loop->Play();
}

void SequenceGame::StopBeat() {
  if (Metronom* click = metronom.Get()) click->Stop();
  if (engine::AudioSource* loop = music.Get()) loop->Stop();
}

void SequenceGame::Complete() {
  if (member) {
    // StopWithMember ends the beat only if the set also holds the member named by beatStopsWith;
    // otherwise the beat carries on after this row.
    const bool stop = member->beatEnd == SequenceBeatEnd::Stop ||
                      (member->beatEnd == SequenceBeatEnd::StopWithMember && set && set->Member(member->beatStopsWith));
    if (stop) StopBeat();
    if (member->effectAtEnd) SpawnCorrect(transform(), member->endEffectPosition, 2);
  }
  Finish();
}
