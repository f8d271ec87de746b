// The cable plugging: each plug's string, sound, layers and bar; a plug counts only when let go
// in a free socket; a plugged end stays; the ropes hang from the amp to their plugs and are drawn
// through their lines; and a bot that plays the keys, the cables and the drums by dragging.
#include "CableFixture.h"

namespace minigames_test {
namespace {

TEST_F(CableTest, EachPlugLightsAStringWithItsSoundAndTheSixthHandsOverToTheDrums) {
  LoadStudio();
  CableGame* game = StartCables();
  ASSERT_NE(game, nullptr);
  EXPECT_EQ(Shown(game->strings), 1);
  EXPECT_EQ(Shown(game->note), 0);
  const SFX sounds_[] = {SFX::GUITAR_E, SFX::GUITAR_A, SFX::GUITAR_D, SFX::GUITAR_G, SFX::GUITAR_B, SFX::GUITAR_HIGH_E};
  const struct {
    int strings;
    int layers;
  } after[] = {{2, 1}, {3, 1}, {4, 3}, {5, 3}, {6, 3}};
  for (int plug = 1; plug <= 6; ++plug) {
    sounds.played.clear();
    Plug(*game, plug, 7 - plug);  // any plug fits any socket
    ASSERT_TRUE(End(*game, plug).isCorrect) << plug;
    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), sounds_[plug - 1]), 1) << plug;
    EXPECT_EQ(game->Plugs(), plug);
    EXPECT_FLOAT_EQ(Bar(), static_cast<float>(plug + 1) / 7) << plug;
    EXPECT_EQ(Shown(game->note), plug) << plug;
    if (plug == 6) break;
    EXPECT_EQ(Shown(game->strings), after[plug - 1].strings) << plug;
    EXPECT_EQ(music.layers.back(), after[plug - 1].layers) << plug;
  }
  EXPECT_FALSE(game->isPlayThis);
  EXPECT_EQ(manager()->miniGame, 10);
  ASSERT_TRUE(RunUntil([&] { return !ui()->blocking(); }, 5));
  EXPECT_TRUE(Member(10)->isPlayThis);
}

TEST_F(CableTest, APlugCountsWhenLetGoInAFreeSocketAndNeverAgain) {
  LoadStudio();
  CableGame* game = StartCables();
  ASSERT_NE(game, nullptr);
  CableEnd& first = End(*game, 1);
  engine::Transform& rest = *first.startCable;
  // Wiggled in and out of two sockets, let go over open ground: back to its rest, nothing counted.
  Carry(first, {&Socket(*game, 1)->transform(), &rest, &Socket(*game, 2)->transform(), &rest});
  EXPECT_EQ(game->Plugs(), 0);
  EXPECT_FALSE(first.isCorrect);
  EXPECT_LT((first.transform().position() - rest.position()).Length(), 1e-4f);
  EXPECT_FLOAT_EQ(Bar(), 0);

  // Let go in a socket: one plug. Pressed and dragged away again, it stays and counts nothing more.
  Plug(*game, 1, 3);
  ASSERT_TRUE(first.isCorrect);
  DragBetween(first.transform(), rest);
  DragBetween(first.transform(), Socket(*game, 4)->transform());
  Settle();
  EXPECT_LT((first.transform().position() - Socket(*game, 3)->transform().position()).Length(), 1e-4f);
  EXPECT_EQ(game->Plugs(), 1);

  // A socket holds one plug: the second goes back to its rest.
  Plug(*game, 2, 3);
  EXPECT_FALSE(End(*game, 2).isCorrect);
  EXPECT_EQ(Socket(*game, 3)->plugged.Get(), &first);
  EXPECT_LT((End(*game, 2).transform().position() - End(*game, 2).startCable->position()).Length(), 1e-4f);
  EXPECT_EQ(game->Plugs(), 1);
  EXPECT_FLOAT_EQ(Bar(), 2.0f / 7);
}

TEST_F(CableTest, RopesHangFromTheAmpToTheirPlugsAndFollowThem) {
  LoadStudio();
  CableGame* game = StartCables();
  ASSERT_NE(game, nullptr);
  RunFor(1);
  const std::vector<Cable*> cables = game->gameObject().GetComponentsInChildren<Cable>();
  ASSERT_EQ(cables.size(), 6u);
  for (Cable* c : cables) {
    const engine::LineRenderer& line = *c->line;
    ASSERT_EQ(line.positionCount(), c->segments + 1);
    EXPECT_LT((line.GetPosition(0) - c->transform().position()).Length(), 1e-4f);
    EXPECT_LT((line.GetPosition(c->segments) - c->endPoint->position()).Length(), 0.05f);
    // Slack between the amp and the plug: the middle hangs below the straight line.
    const engine::Vec3 mid = line.GetPosition(c->segments / 2);
    const engine::Vec3 chord = (c->transform().position() + c->endPoint->position()) / 2;
    EXPECT_LT(mid.y, chord.y - 0.1f);
    EXPECT_LT(c->points.CurrentLength(), c->settings.cableLength * 1.1f) << "hangs without stretching";
  }
  Plug(*game, 1, 6);
  RunFor(0.5);
  Cable* first = nullptr;
  for (Cable* c : cables)
    if (c->endPoint.Get() == &End(*game, 1).transform()) first = c;
  ASSERT_NE(first, nullptr);
  EXPECT_LT((first->line->GetPosition(first->segments) - Socket(*game, 6)->transform().position()).Length(), 0.05f);
}

// Through the studio's own ways in: the keys, then the cables, then the drums; and the cables'
// own set, which goes to the drums the same way.
TEST_F(CableTest, BotPlaysTheKeysTheCablesAndTheDrumsByDragging) {
  LoadStudio();
  EXPECT_TRUE(manager()->IsComplete(3) && manager()->IsComplete(7));
  PlayChains({{3, {3, 7, 10}}, {7, {7, 10}}});
}

}  // namespace
}  // namespace minigames_test
