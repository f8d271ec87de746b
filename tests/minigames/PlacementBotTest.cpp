// The placement bot through every placement chain.
#include "PlacementBot.h"

namespace minigames_test {
namespace {

// 10, 14, 22 and 27 are won; 17 and 20 through the tuning pegs after them. The piano keys' set
// goes through the cables: the cable bot plays it.
TEST_F(PlacementBot, PlaysEveryPlacementChainThroughItsPieces) {
  LoadStudio();
  PlayChains({{10, {10}}, {14, {14, 27}}, {22, {22, 14, 27}}, {27, {27}}, {17, {17, 8}}, {20, {20, 17, 8}}});
}

}  // namespace
}  // namespace minigames_test
