#pragma once

#include "tests/engine/touch_fixture.h"
#include "tests/rules/failure.h"
#include "tests/support/reel_art.h"

namespace pemo {

/// A stage with a panel, a random source and a stopwatch.
class ReelTest : public TouchTest {
 protected:
  using Times = std::vector<float>;

  /// A time is seen in the first frame that ends at or after it.
  static auto at(float seconds) { return testing::FloatNear(seconds + kFrame / 2, kFrame * 0.55f); }

  ReelTest() {
    scene().onUpdate([this](float dt) { now += dt; });
  }

  /// Restarts the stopwatch, and gives a callback that writes it into `calls`.
  std::function<void()> stopwatch() {
    now = 0;
    calls.clear();
    return [this] { calls.push_back(now); };
  }

  RandomSource random{7};
  Node& panel = scene().add().setSize({500, 300});
  float now = 0;
  Times calls;
};

}  // namespace pemo
