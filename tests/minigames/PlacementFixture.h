#pragma once
// The placement mini-games on the whole game: a player's finger dragging their pieces through
// the camera, the song layers they open, and where each piece is.
#include <string>
#include <vector>

#include "SequenceFixture.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiSystem.h"
#include "minigames/CorrectEffect.h"
#include "minigames/placement/DeckGame.h"
#include "minigames/placement/DeckPlace.h"
#include "minigames/placement/DeckRecord.h"
#include "minigames/placement/SlotGame.h"
#include "minigames/placement/SlotPiece.h"
#include "minigames/placement/SlotPlace.h"

namespace minigames_test {

class PlacementTest : public MiniGameTest {
 protected:
  void LoadStudio() {
    MiniGameTest::LoadStudio();
    manager()->Connect(&music, &ads);
  }

  // Sets 10, 14, 22 and 27 come through the studio; 3, 17 and 20 wait for other families and are
  // spawned as they stand.
  template <class T = SlotGame>
  T* Start(int32_t id) {
    if (manager()->IsComplete(id)) Play(id);
    else SpawnUnchecked(id);
    EXPECT_TRUE(RunUntil([&] { return !ui()->transition->activeInHierarchy() && !ui()->blocking(); }, 3));
    return Member<T>(id);
  }

  // `game` started again with these pieces displaced.
  SlotGame* Displace(SlotGame& game, const std::vector<int32_t>& wrong) {
    game.Init(wrong);
    ReportBar(0);
    host.Step(2, kFrame);
    return &game;
  }

  static void ReportBar(float value) {
    if (UIGameplay* screen = UIGameplay::Current()) screen->progressTargetValue = value;
  }

  engine::Vec2 OnScreen(const engine::Transform& t) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(t.position());
    return {p.x, p.y};
  }

  // Presses on piece `piece` and releases it over the slot of piece `slot`.
  void DragTo(SlotGame& game, int32_t piece, int32_t slot) {
    SlotPiece* p = game.Piece(piece);
    SlotPlace* s = game.Slot(slot);
    ASSERT_TRUE(p && s) << game.id << ": " << piece << " onto " << slot;
    const bool shown = s->gameObject().activeSelf();
    s->gameObject().SetActive(true);  // its place on screen, whether shown or not
    const engine::Vec2 to = OnScreen(s->transform());
    s->gameObject().SetActive(shown);
    pointer.Drag({OnScreen(p->transform()), to}, 0.25);
    host.Step(1, kFrame);
  }

  void DragRecord(DeckGame& game, int32_t record, int32_t deck) {
    DeckRecord* r = game.Record(record);
    DeckPlace* d = game.Deck(deck);
    ASSERT_TRUE(r && d) << record << " onto " << deck;
    pointer.Drag({OnScreen(r->transform()), OnScreen(d->transform())}, 0.25);
    host.Step(1, kFrame);
  }

  // Drags the record off whatever it lies on, to an empty spot in front of the table.
  void DragOff(DeckGame& game, int32_t record) {
    DeckRecord* r = game.Record(record);
    ASSERT_NE(r, nullptr);
    const engine::Vec3 front = game.transform().TransformPoint({0, 0.1f, -3.8f});
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(front);
    pointer.Drag({OnScreen(r->transform()), {p.x, p.y}}, 0.25);
    host.Step(1, kFrame);
  }

  // A finger that stays down: pressed on a piece and carried to a point, not let go.
  engine::Input* Finger() {
    if (auto* ui = host.engine().Get<engine::ui::UiSystem>()) return &ui->input();
    return nullptr;
  }
  void Press(const engine::Transform& t) {
    Finger()->PointerDown(0, OnScreen(t));
    host.Step(1, kFrame);
  }
  void MoveOver(const engine::Transform& t) {
    const engine::Vec2 to = OnScreen(t);
    for (int i = 0; i < 8; ++i) {
      Finger()->PointerMove(0, to);
      host.Step(1, kFrame);
    }
  }
  void Release() {
    Finger()->PointerUp(0, Finger()->mousePosition());
    host.Step(2, kFrame);
  }

  int Effects(const MiniGame& game) {
    return static_cast<int>(game.gameObject().GetComponentsInChildren<CorrectEffect>(true).size());
  }

  static std::vector<int32_t> Displaced(const SlotGame& game) {
    std::vector<int32_t> out;
    for (size_t i = 0; i < game.isCorrect.size(); ++i)
      if (!game.isCorrect[i]) out.push_back(static_cast<int32_t>(i + 1));
    return out;
  }

  float Bar() { return gameplay()->progressTargetValue; }

  RecordedMusic music;
};

}  // namespace minigames_test
