#include "ui/widgets/coin_shower.h"

#include <fmt/format.h>

#include "engine/particles.h"
#include "services/audio/audio_mgr.h"
#include "ui/ui_base.h"

namespace pemo {

void celebrate(UIBase& screen, const std::string& toast, std::string_view sound) {
  constexpr float kShowerSeconds = 0.8f;
  constexpr int kAboveAll = 100;
  screen.toastText(toast);
  screen.audio().playEffect(sound);
  Particles& shower = screen.add<Particles>("res/common/fx/coin_fountain.json");
  shower.setAutoRemove(true).setPosition(screen.size().at({0.5f, 0.3f})).setZOrder(kAboveAll);
  shower.after(kShowerSeconds, [&shower] { shower.stop(); });
}

void celebrateCoins(UIBase& screen, std::int64_t coins, std::string_view sound) {
  celebrate(screen, fmt::format("恭喜您获得{}金币！", coins), sound);
}

}  // namespace pemo
