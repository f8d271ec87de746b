// A bot that plays the room and office sets as a player would, with the pointer alone: it taps
// what is out of place, stamps each paper once it lies still, reads the sum off the monitor and
// taps the key that shows it, puts up every poster, taps the band's buttons, and plays what the
// sets lead into (the telephone and the drum pads by their rows, the guitar, bass and drums by
// strumming and hitting) until the result opens. Over a few runs the desk takes both ways on.
#include <set>

#include "ChoresFixture.h"
#include "engine/ui/RectTransform.h"
#include "minigames/band/BandGame.h"
#include "minigames/office/AdBoard.h"
#include "minigames/office/BoardsGame.h"
#include "minigames/office/CalculatorGame.h"
#include "minigames/office/CalculatorKey.h"
#include "minigames/office/StampGame.h"
#include "minigames/office/StampPaper.h"
#include "minigames/power/PowerMeterGame.h"
#include "minigames/power/PowerPiece.h"
#include "minigames/rooms/TidyGame.h"
#include "minigames/rooms/TidyObject.h"
#include "minigames/sequence/PhoneGame.h"
#include "minigames/sequence/SequenceGame.h"
#include "minigames/sequence/SequencePiece.h"

namespace minigames_test {
namespace {

class ChoresBot : public ChoresTest {
 protected:
  void TapUi(engine::GameObject& o) { pointer.Tap(o.GetComponent<engine::ui::RectTransform>()->ScreenCenter()); }

  void Tidy(TidyGame& room) {
    for (auto& o : room.envi) TapWorld(o->gameObject());
  }
  void Stamps(StampGame& desk) {
    while (desk.isPlayThis) {
      StampPaper& paper = *desk.papers[static_cast<size_t>(desk.currentPapper)];
      ASSERT_TRUE(RunUntil([&] { return paper.canApprove; }, 2));
      TapWorld(paper.gameObject());
      const int32_t before = desk.currentPapper;
      ASSERT_TRUE(RunUntil([&] { return desk.currentPapper > before; }, 2));
    }
  }
  // Reads "a + b" off the monitor; a miss first, to see the sum come back.
  void Calculate(CalculatorGame& c) {
    const std::string sum = c.labelMonitor->text;
    const size_t plus = sum.find(" + ");
    ASSERT_NE(plus, std::string::npos) << sum;
    const int answer = std::stoi(sum.substr(0, plus)) + std::stoi(sum.substr(plus + 3));
    for (bool right : {false, true}) {
      for (auto& key : c.input)
        if ((std::stoi(key->labelInput->text) == answer) == right) {
          TapWorld(key->gameObject());
          break;
        }
      RunFor(CalculatorGame::kCheckSeconds + 0.1);
    }
  }
  void Boards(BoardsGame& boards) {
    for (auto& b : boards.buttons) TapWorld(b->gameObject());
  }
  void Band(BandGame& band) {
    for (auto& b : band.buttons) TapUi(b->gameObject());
  }
  // The row off the labels, played on the pieces (and dialled, on the telephone).
  void Row(SequenceGame& game) {
    for (auto& label : game.labelOrder) {
      const int32_t key = std::stoi(label->text);
      for (auto& piece : game.key)
        if (piece->key == key) {
          TapWorld(piece->gameObject());
          break;
        }
    }
    if (dynamic_cast<PhoneGame*>(&game))
      for (auto& piece : game.key)
        if (piece->key == PhoneGame::kDialKey) TapWorld(piece->gameObject());
  }
  // Hits or strums until the meter is full.
  void Meter(PowerMeterGame& game) {
    for (int turn = 0; game.isPlayThis && turn < 200; ++turn) {
      if (game.member->gesture == PowerGesture::Press) {
        TapWorld(game.pieces[static_cast<size_t>(turn) % game.pieces.size()]->gameObject());
        continue;
      }
      const engine::Vec3 side{0.6f, 0, 0};
      engine::Vec2 a = OnScreen(game.pieces.front()->transform()) , b = OnScreen(game.pieces.back()->transform());
      const engine::Vec2 pad = OnScreenOf(game.pieces.back()->transform().position() + side) - b;
      a = a - pad;
      b = b + pad;
      if (turn % 2) std::swap(a, b);
      pointer.Drag({a, b}, 0.2);
    }
  }
  engine::Vec2 OnScreenOf(engine::Vec3 world) {
    const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
  }

  // Plays whatever member is active, one whole member at a time.
  void PlayMember(MiniGame& m) {
    if (auto* g = dynamic_cast<TidyGame*>(&m)) return Tidy(*g);
    if (auto* g = dynamic_cast<StampGame*>(&m)) return Stamps(*g);
    if (auto* g = dynamic_cast<CalculatorGame*>(&m)) return Calculate(*g);
    if (auto* g = dynamic_cast<BoardsGame*>(&m)) return Boards(*g);
    if (auto* g = dynamic_cast<BandGame*>(&m)) return Band(*g);
    if (auto* g = dynamic_cast<SequenceGame*>(&m)) return Row(*g);
    if (auto* g = dynamic_cast<PowerMeterGame*>(&m)) return Meter(*g);
    FAIL() << "the bot cannot play " << m.id;
  }

  // Set `id` from start to its result; the members in the order they were played.
  std::vector<int32_t> PlaySet(int32_t id) {
    std::vector<int32_t> chain;
    Start(id);
    for (int guard = 0; guard < 6 && ui()->currState == UISTATE::INGAME; ++guard) {
      WaitForHandOver();
      MiniGame* m = Member(manager()->miniGame);
      if (!m || !m->isPlayThis) break;
      chain.push_back(m->id);
      PlayMember(*m);
      if (WaitForResult(1.2)) break;
    }
    EXPECT_TRUE(WaitForResult()) << "set " << id;
    ui()->StartTransition(0, 0);
    EXPECT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 4));
    return chain;
  }
};

TEST_F(ChoresBot, PlaysEveryRoomAndOfficeSetToItsResult) {
  LoadStudio();
  const struct {
    int32_t set;
    std::vector<int32_t> chain;
  } cases[] = {{28, {28, 29, 30}}, {29, {29, 30}}, {30, {30}}, {34, {34, 35}}, {35, {35}}, {5, {5, 35}}, {36, {36, 11}}};
  for (const auto& c : cases) EXPECT_EQ(PlaySet(c.set), c.chain) << "set " << c.set;
}

TEST_F(ChoresBot, TheDeskTakesBothWaysOnWithinAFewRuns) {
  LoadStudio();
  std::set<std::vector<int32_t>> seen;
  for (int run = 0; run < 8 && seen.size() < 2; ++run) {
    const std::vector<int32_t> chain = PlaySet(33);
    EXPECT_TRUE(chain == (std::vector<int32_t>{33, 34, 35}) || chain == (std::vector<int32_t>{33, 5, 35})) << chain.size();
    seen.insert(chain);
  }
  EXPECT_EQ(seen.size(), 2u);
}

// The guitar's set, strummed, leads to the bass and the drums or to the band and the pads.
TEST_F(ChoresBot, PlaysTheGuitarSetDownEitherWay) {
  LoadStudio();
  std::set<std::vector<int32_t>> seen;
  for (int run = 0; run < 8 && seen.size() < 2; ++run) {
    const std::vector<int32_t> chain = PlaySet(31);
    EXPECT_TRUE(chain == (std::vector<int32_t>{31, 32, 12}) || chain == (std::vector<int32_t>{31, 36, 11})) << chain.size();
    seen.insert(chain);
  }
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace minigames_test
