// The random player must find every button that a player could touch, or a stress round would
// take a screen that still answers for a deaf one.

#include <gmock/gmock.h>

#include "engine/widgets/widget.h"
#include "platform/input.h"
#include "tests/stress/stress.h"
#include "tests/support/rooms.h"

namespace pemo {
namespace {

constexpr int kTreasureRoom = 541;

TEST(RandomPlayer, ReachesAButtonInTheBarsThatAGameLeavesOnAFrameOfAnotherShape) {
  World world;
  enterRoom(world, kTreasureRoom);
  world.app().handle(input::Resized{{1024, 768}});
  world.settle();
  // The rules spread over the bars above and below the game, and their title with them.
  world.tap("Button_help");
  RandomSource random(1);
  const std::vector<Widget*> reachable = RandomPlayer(world, random).reachable();

  EXPECT_THAT(reachable, testing::Contains(world.driver().find("Panel_help/closeBtn")));
}

}  // namespace
}  // namespace pemo
