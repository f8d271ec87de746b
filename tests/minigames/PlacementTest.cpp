// The slot mini-games: wrong drops and locks, the three progress rules, the drum kit's quirks,
// the loops of the hand drums and the faults mended in them.
#include "PlacementFixture.h"
#include "engine/physics/Collider.h"
#include "minigames/CorrectEffect.h"
#include "minigames/MiniGameFamilies.h"
#include "minigames/placement/PlacementFamily.h"

namespace minigames_test {
namespace {

// What every member does with a piece dropped on another's slot and with one that is locked.
TEST_F(PlacementTest, AWrongSlotSendsThePieceBackAndALockedPieceStaysPut) {
  LoadStudio();
  const struct {
    int32_t id;
    // The first is dragged; the second's slot is the wrong one. With the first piece out, the
    // bar stays at nothing until it is back.
    std::vector<int32_t> displaced;
  } cases[] = {{3, {2, 5}}, {10, {2, 1}}, {14, {3, 1}}, {17, {1, 2}}, {20, {2, 1}}, {27, {4, 1}}};
  for (const auto& c : cases) {
    SlotGame* game = Start(c.id);
    ASSERT_NE(game, nullptr) << c.id;
    Displace(*game, c.displaced);
    const int32_t piece = c.displaced[0], other = c.displaced[1];
    SlotPiece& p = *game->Piece(piece);
    const engine::Vec3 start = p.transform().localPosition(), up = p.transform().up(), ahead = p.transform().forward();
    const float bar = Bar();
    DragTo(*game, piece, other);
    EXPECT_LT((p.transform().localPosition() - start).Length(), 1e-4f) << c.id << ": back where it was";
    EXPECT_LT((p.transform().up() - up).Length() + (p.transform().forward() - ahead).Length(), 1e-3f) << c.id << ": turned back";
    EXPECT_TRUE(p.canMove) << c.id;
    EXPECT_EQ(Bar(), bar) << c.id;
    EXPECT_EQ(Displaced(*game), (std::vector<int32_t>{std::min(piece, other), std::max(piece, other)})) << c.id;

    DragTo(*game, piece, piece);
    EXPECT_FALSE(p.canMove) << c.id << ": snapped in and locked";
    EXPECT_LT((p.transform().localPosition() - p.correctPos).Length(), 1e-4f) << c.id;
    EXPECT_FALSE(game->Slot(piece)->gameObject().activeSelf()) << c.id << ": its slot hides";
    DragTo(*game, piece, other);
    EXPECT_LT((p.transform().localPosition() - p.correctPos).Length(), 1e-4f) << c.id << ": cannot be pulled out";
    EXPECT_EQ(Displaced(*game), std::vector<int32_t>{other}) << c.id;

    ui()->StartTransition(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ui()->currState == UISTATE::MENU && !ui()->blocking(); }, 3));
  }
}

}  // namespace
}  // namespace minigames_test
