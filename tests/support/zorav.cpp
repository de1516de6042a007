#include "tests/support/zorav.h"

#include "engine/widgets/widget.h"
#include "games/game_mgr.h"
#include "games/zorav/game_main.h"

namespace pemo::zorav {
namespace {

constexpr double kLongestSpin = 120;

}  // namespace

bool Player::isSpinning() const {
  return dynamic_cast<GameMain&>(world_.context().games.getCurGame()).isSpinning();
}

void Player::spin(Outcome outcome) const {
  if (outcome != Outcome::any) house_.dealer.tellNext(outcome);
  world_.driver().tap("Button_Start");
}

void Player::buy() const {
  world_.tap("Button_buyGame");
  world_.driver().tap("Button_gm_start");
}

void Player::watchSpin() const {
  world_.until([this] { return isSpinning(); }, 5, "a spin");
  world_.until([this] { return !isSpinning(); }, kLongestSpin, "the end of the spin");
}

void Player::tapWhenReady(std::string_view path) const {
  world_.untilVisible(path);
  const auto& widget = world_.driver().find(path)->as<Widget>();
  world_.until([&] { return widget.isTouchable(); }, 5, path);
  world_.driver().tap(path);
}

}  // namespace pemo::zorav
