// Leaving a place must close what the server pushes while the app settles at the base, so that a
// visit is not blamed for a pop-up or a marquee that came in late.

#include <gtest/gtest.h>

#include "engine/stage.h"
#include "protocol/records/christmas.h"
#include "protocol/records/hall.h"
#include "tests/stress/stress.h"

namespace pemo {
namespace {

/// A big win that the marquee plays.
constexpr int kBigWinBroadcast = 901;
/// Into the second that follows the first closing, which is when a late push is not looked for.
constexpr float kIntoTheSettling = 0.5f;

const Place& placeNamed(std::string_view name) {
  static const std::vector<Place> all = places();
  return *std::ranges::find(all, name, &Place::name);
}

/// Leaves the shop while `push` reaches the client, after the place has been closed once.
void leaveWhile(const std::function<void(World&)>& push) {
  Visit visit(placeNamed("LayerShop"), 1);
  World& world = visit.world();
  world.app().stage.scene().after(kIntoTheSettling, [&] { push(world); });
  visit.expectNothingLeft(Visit::Server::honest);
}

TEST(Leaving, ClosesAGlobalLayerThatAPushOpensAsItSettles) {
  leaveWhile([](World& world) { world.server().push(notify_christmas_countdown{}); });
}

TEST(Leaving, ClosesTheMarqueeThatABroadcastBringsBackAsItSettles) {
  leaveWhile([](World& world) {
    world.server().push(notify_sys_msg{
        .code = kBigWinBroadcast, .Params = {"雪花", "皇后", "500000"}, .priority = 2});
  });
}

}  // namespace
}  // namespace pemo
