// A player who taps, drags and types at random, presses the back key, switches apps and loses the
// connection. The client must catch no error and never stay deaf to touches; once the place is
// closed it holds no more than before, and it shows the coins that the server counts.

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include "engine/widgets/widget.h"
#include "tests/stress/stress.h"

namespace pemo {
namespace {

/// Of play, in a brief round and in a full one.
constexpr double kBriefSeconds = 45;
constexpr double kFullSeconds = 15 * 60;
/// Longer than any run of animations that locks the controls.
constexpr double kLongestDeafSeconds = 90;
/// Away from the place for longer, the player starts afresh in it.
constexpr double kLongestAwaySeconds = 10;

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
    const auto& history = world.app().log.history();
    require(waited < kLongestDeafSeconds, "no button takes a touch in {}\nafter\n{}",
            world.driver().tree().dump(),
            fmt::join(history.end() - std::min<std::ptrdiff_t>(std::ssize(history), 30),
                      history.end(), "\n"));
    world.step(0.25);
  }
}

class RestlessPlayer : public testing::TestWithParam<Place> {};

TEST_P(RestlessPlayer, BreaksNothing) {
  forEachSeed([](std::uint64_t seed, Round round) {
    RandomSource random(seed);
    std::optional<Visit> visit;
    double secondsAway = 0;
    const double roundSeconds = round == Round::full ? kFullSeconds : kBriefSeconds;
    for (double played = 0; played < roundSeconds;) {
      if (!visit || visit->world().app().hasExited() || secondsAway > kLongestAwaySeconds) {
        if (visit) visit->expectNothingLeft(Visit::Server::honest);
        visit.emplace(GetParam(), random.bits());
        secondsAway = 0;
        // Such as the marquee, which the registry holds for the notices and nobody pushes.
        if (!visit->offersAButton())
          GTEST_SKIP() << "it has no button, so there is nothing to play";
      }
      World& world = visit->world();
      const double start = world.clock.elapsed();
      doSomething(world, random);
      if (!world.app().hasExited()) waitUntilAButtonWorks(world, random);
      ASSERT_THAT(world.faults(), testing::IsEmpty());

      const double taken = world.clock.elapsed() - start;
      secondsAway = visit->isThere() ? 0 : secondsAway + taken;
      played += taken;
    }
    visit->expectNothingLeft(Visit::Server::honest);
    EXPECT_THAT(visit->world().faults(), testing::IsEmpty());
  });
}

INSTANTIATE_TEST_SUITE_P(, RestlessPlayer, testing::ValuesIn(places()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace pemo
