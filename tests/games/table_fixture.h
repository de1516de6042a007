#pragma once

#include "tests/support/seat_game.h"
#include "tests/support/world_test.h"

namespace pemo {

/// A test at the bare card table, where the own player has seat 1.
class TableTest : public WorldTest {
 protected:
  void announce(RoleId id, int seat) { seat_game::announce(*this, id, seat); }
  template <class Message>
  void push(const Message& message) {
    server().push(message);
    step(0.1);
  }

  seat_game::GameMain& game = seat_game::enter(*this);
  DAGameBase& data = game.COM<DAGameBase>();
  seat_game::UIPlayer& seats = game.COM<seat_game::UIPlayer>();
};

}  // namespace pemo
