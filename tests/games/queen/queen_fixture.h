#pragma once

#include "engine/clips/clip_player.h"
#include "tests/support/queen_table.h"
#include "tests/support/world_test.h"

namespace pemo {

/// A player at the queen slot's cheapest paid room.
class QueenTest : public WorldTest {
 protected:
  static constexpr int kLineBet = 10;
  static constexpr int kTotalBet = 200;

  void SetUp() override { table.enter(); }

  std::string clipOf(std::string_view name) {
    return std::string(driver().find(name)->as<ClipPlayer>().current());
  }
  const SilentAudio::Record& heard() { return driver().audio().record(); }
  /// The simulated seconds until `condition` holds.
  double secondsUntil(const std::function<bool()>& condition) {
    const double start = clock.elapsed();
    until(condition, 60);
    return clock.elapsed() - start;
  }
  double secondsUntilReady() {
    return secondsUntil([this] { return table.isReady(); });
  }

  QueenTable table{*this};
};

}  // namespace pemo
