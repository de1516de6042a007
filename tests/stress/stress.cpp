#include "tests/stress/stress.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "base/num_ex.h"
#include "engine/input_router.h"
#include "engine/widgets/edit_box.h"
#include "games/game_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/bank.h"
#include "tests/support/rooms.h"

namespace pemo {
namespace {

std::optional<std::int64_t> setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? NumEx::parseAmount(value) : std::nullopt;
}

Place screen(std::string name, std::string layer, std::function<void(World&)> reach) {
  return {std::move(name), std::move(reach),
          [layer](World& world) { return world.isVisible(layer); }};
}

Place room(std::string name, int roomType) {
  return {std::move(name),
          [roomType](World& world) {
            world.toHall();
            enterRoom(world, roomType);
            world.context().user.getUserData().isNeedAlert = true;
          },
          [](World& world) { return world.context().games.isInRoom(); }};
}

void openBank(World& world) {
  world.toHall();
  enterBank(world);
}

}  // namespace

std::vector<Place> places() {
  return {screen("login", "layer_login_main", &World::toLogin),
          screen("hall", "layer_hall_main", &World::toHall),
          screen("bank", "layer_bank_main", openBank), room("queen", 531), room("zorav", 541)};
}

void forEachSeed(const std::function<void(std::uint64_t)>& round) {
  const auto seconds = setting("HALL_STRESS_SECONDS");
  if (!seconds) return round(setting("HALL_STRESS_SEED").value_or(1));
  const SystemClock clock;
  const double end = clock.elapsed() + static_cast<double>(*seconds);
  while (clock.elapsed() < end && !testing::Test::HasFailure()) {
    const std::uint64_t seed = std::random_device()();
    fmt::print(stderr, "HALL_STRESS_SEED={}\n", seed);
    round(seed);
  }
}

std::vector<Widget*> RandomPlayer::reachable() const {
  Stage& stage = world_.app().stage;
  const Rect screen = stage.scene().localBox();
  std::vector<Widget*> widgets;
  stage.scene().visitAll([&](Node& node) {
    auto* widget = dynamic_cast<Widget*>(&node);
    if (!widget || !widget->isTouchable() || !widget->isShown()) return false;
    const Vec2 centre = widget->toWorld(widget->getMidPos());
    if (screen.contains(centre) && std::ranges::count(stage.input().claimantsAt(centre), widget)) {
      widgets.push_back(widget);
    }
    return false;
  });
  return widgets;
}

void RandomPlayer::tapSomething() {
  static constexpr std::string_view kTexts[] = {
      "123456", "50000",  "100287",  "13800138000", "pemo123", "0", "99999999999999999999",
      "-1",     "%s%n{}", "金币\xFF"};
  const std::vector<Widget*> widgets = reachable();
  if (widgets.empty()) return;
  const Widget& widget = *random_.pick(widgets);
  world_.driver().tapAt(widget.toWorld(widget.getMidPos()));

  InputRouter& input = world_.app().stage.input();
  if (!input.focus()) return;
  input.focus()->setText("");
  input.typeText(random_.pick(kTexts));
  if (random_.chance(0.5)) input.key(input::Key::enter);
}

void RandomPlayer::tapAnywhere() { world_.driver().tapAt(anywhere()); }

void RandomPlayer::dragAnywhere() {
  for (const TouchPhase phase :
       {TouchPhase::began, TouchPhase::moved, TouchPhase::moved, TouchPhase::ended}) {
    world_.app().stage.input().touch(phase, anywhere());
    world_.driver().frame();
  }
}

Vec2 RandomPlayer::anywhere() {
  return world_.app().stage.visibleSize().at({random_.real(0, 1), random_.real(0, 1)});
}

}  // namespace pemo
