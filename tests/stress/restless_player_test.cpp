// A player who taps, drags and types at random, presses the back key, switches apps and loses the
// connection. The client must catch no error, and never stay deaf to touches.

#include <gmock/gmock.h>

#include "engine/widgets/widget.h"
#include "tests/stress/stress.h"

namespace pemo {
namespace {

constexpr double kRoundSeconds = 15 * 60;
/// Longer than any run of animations that locks the controls.
constexpr double kLongestDeafSeconds = 90;

void doSomething(World& world, RandomSource& random) {
  RandomPlayer player(world, random);
  const int roll = random.between(1, 200);
  if (roll == 1) {
    world.driver().key(input::Key::back);
  } else if (roll <= 3) {
    world.app().handle(input::Minimised{});
    world.step(random.real(0, 5));
    world.app().handle(input::Restored{});
  } else if (roll <= 6) {
    // Whatever was on its way is lost with the connection.
    world.server().faults.muted = true;
    player.tapSomething();
    world.server().dropConnections();
    world.server().faults.muted = false;
  } else if (roll == 7) {
    world.app().handle(
        input::Resized{random.pick(std::array<Size, 3>{{{1334, 750}, {2340, 1080}, {1024, 768}}})});
  } else if (roll <= 25) {
    player.dragAnywhere();
  } else if (roll <= 50) {
    player.tapAnywhere();
  } else {
    player.tapSomething();
  }
  world.step(random.pick(std::array{0.0, 0.05, 0.2, 0.5, 2.0}));
}

void waitUntilAButtonWorks(World& world, RandomSource& random) {
  const RandomPlayer player(world, random);
  for (double waited = 0; std::ranges::none_of(player.reachable(), &Widget::isButton);
       waited += 0.25) {
    require(waited < kLongestDeafSeconds, "no button takes a touch in {}",
            world.driver().tree().dump());
    world.step(0.25);
  }
}

class RestlessPlayer : public testing::TestWithParam<Place> {};

TEST_P(RestlessPlayer, BreaksNothing) {
  forEachSeed([](std::uint64_t seed) {
    RandomSource random(seed);
    std::optional<World> world;
    double secondsAway = 0;
    for (double played = 0; played < kRoundSeconds;) {
      if (!world || world->app().hasExited() || secondsAway > 40) {
        GetParam().reach(world.emplace(WorldOptions{.seed = random.bits()}));
      }
      const double start = world->clock.elapsed();
      doSomething(*world, random);
      if (!world->app().hasExited()) waitUntilAButtonWorks(*world, random);
      ASSERT_THAT(world->faults(), testing::IsEmpty());

      const double taken = world->clock.elapsed() - start;
      secondsAway = GetParam().isThere(*world) ? 0 : secondsAway + taken;
      played += taken;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(, RestlessPlayer, testing::ValuesIn(places()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pemo
