/*
 * Shows a toast, plays a sound and starts a fountain of coins that stops by itself. The variants
 * differ in where the fountain hangs: in the screen, or in the parent of a given node.
 */
#include "ui/widgets/coin_shower.h"

#include <fmt/format.h>

#include "engine/particles.h"
#include "services/audio/audio_mgr.h"
#include "ui/ui_base.h"

namespace pemo {

namespace {

Particles& coinFountain(Node& parent, Vec2 at) {
  constexpr float kShowerSeconds = 0.8f;
  Particles& shower = parent.add<Particles>("res/common/fx/coin_fountain.json");
  shower.setAutoRemove(true).setPosition(at);
  // This ends only the flow of new coins; those in the air still finish before the auto-removal.
  shower.after(kShowerSeconds, [&shower] { shower.stop(); });
  return shower;
}

std::string coinsToast(std::int64_t coins) { return fmt::format("恭喜您获得{}金币！", coins); }

}  // namespace

void celebrate(UIBase& screen, const std::string& toast, std::string_view sound) {
  constexpr int kAboveAll = 100;
  screen.toastText(toast);
  screen.audio().playEffect(sound);
  coinFountain(screen, screen.size().at({0.5f, 0.3f})).setZOrder(kAboveAll);
}

void celebrateCoins(UIBase& screen, std::int64_t coins, std::string_view sound) {
  celebrate(screen, coinsToast(coins), sound);
}

void celebrateCoins(UIBase& screen, std::int64_t coins, std::string_view sound, Node& spot) {
  screen.toastText(coinsToast(coins));
  screen.audio().playEffect(sound);
  // `spot` must have a parent, and its position is already in that parent's space, so it needs no
  // conversion.
  coinFountain(*spot.parent(), spot.position());
}

}  // namespace pemo
