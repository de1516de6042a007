/*
 * Turns a sign-in result into the text shown to the player.
 */
#include "views/activity/sign_in/messages.h"

#include <array>

namespace pemo {

std::optional<std::string_view> signInRefusal(int result) {
  static constexpr std::array<std::string_view, 7> kReasons{
      "尊享用户不能普通签到",  "普通用户不能尊享签到",        "当天已经签过到",
      " 非正式用户，不能签到", "需在游戏中完成200次有效下注", "第28天的额外奖励还未领取",
      "代理不能签到"};
  // Results count from 1, so 1 reads the first text and 7 the last; 0 and 8 give nothing.
  if (result < 1 || result > std::ssize(kReasons)) return std::nullopt;
  return kReasons[result - 1];
}

}  // namespace pemo
