/*
 * Steps one small integer state by a linear congruential rule, maps the steps onto ranges and
 * measures when a state repeats.
 */
#include "tools/devkit/random.h"

#include <algorithm>
#include <vector>

#include "base/log.h"

namespace pemo::devkit {
namespace {

constexpr int kMultiplier = 1847;
constexpr int kIncrement = 5437;
constexpr int kModulus = 41513;

}  // namespace

void Random::setSeed(std::int64_t seed) {
  // The second addition and remainder bring negative seeds into range: -1 becomes 41512.
  cur_ = static_cast<int>((seed % kModulus + kModulus) % kModulus);
}

// From the initial 100 the first draw is 190137 % 41513 = 24085. The state stays below 41513, so
// the product fits an int.
int Random::seed() { return cur_ = (kMultiplier * cur_ + kIncrement) % kModulus; }

int Random::random(int first, int second) {
  const auto [low, high] = std::minmax(first, second);
  // The 64-bit width keeps extreme bounds from overflowing. A draw of 24085 for bounds 1 and 6
  // gives 1 + 24085 % 6 = 2.
  return static_cast<int>(low + seed() % (std::int64_t{high} - low + 1));
}

int Random::test1(Log& log) {
  std::vector<int> drawnAt(kModulus);
  for (int draw = 1;; ++draw) {
    int& earlier = drawnAt[seed()];
    if (earlier != 0) {
      log.print("repeat count {} {}", earlier, draw);
      return draw - earlier;
    }
    earlier = draw;
  }
}

}  // namespace pemo::devkit
