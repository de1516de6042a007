#include "views/activity/sign_in/messages.h"

#include "engine/particles.h"
#include "services/audio/audio_mgr.h"
#include "ui/ui_base.h"

namespace pemo {

std::optional<std::string_view> signInRefusal(int result) {
  static constexpr std::array<std::string_view, 7> kReasons{
      "尊享用户不能普通签到",  "普通用户不能尊享签到",        "当天已经签过到",
      " 非正式用户，不能签到", "需在游戏中完成200次有效下注", "第28天的额外奖励还未领取",
      "代理不能签到"};
  if (result < 1 || result > std::ssize(kReasons)) return std::nullopt;
  return kReasons[result - 1];
}

void celebrate(UIBase& screen, int coins) {
  constexpr float kShowerSeconds = 0.8f;
  screen.toastText(fmt::format("恭喜您获得{}金币！", coins));
  screen.audio().playEffect("res/hall/activity/reward");
  Particles& shower = screen.add<Particles>("res/common/fx/coin_fountain.json");
  shower.setAutoRemove(true).setPosition(screen.size().at({0.5f, 0.3f}));
  shower.after(kShowerSeconds, [&shower] { shower.stop(); });
}

}  // namespace pemo
