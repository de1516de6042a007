#include "ui/widgets/coin_shower.h"

#include "engine/particles.h"

namespace pemo {

void showerCoins(Node& over) {
  constexpr float kShowerSeconds = 0.8f;
  constexpr int kAboveAll = 100;
  Particles& shower = over.add<Particles>("res/common/fx/coin_fountain.json");
  shower.setAutoRemove(true).setPosition(over.size().at({0.5f, 0.3f})).setZOrder(kAboveAll);
  shower.after(kShowerSeconds, [&shower] { shower.stop(); });
}

}  // namespace pemo
