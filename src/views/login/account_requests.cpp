/*
 * Holds the steps that login screens share: building a guest request, judging a reply's code, and
 * reading numbers that players type. acceptReply and typedCode tell the player themselves what
 * went wrong, so a caller just stops on false or on an empty result.
 */
#include "views/login/account_requests.h"

#include "base/num_ex.h"
#include "base/string_ex.h"
#include "engine/widgets/edit_box.h"
#include "platform/host_bridge.h"
#include "protocol/wire_values.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/ui_base.h"

namespace pemo {

req_add_guest guestRequest(Context& context) {
  return RequestCheck::fresh(context.settings, context.random)
      .on(req_add_guest{.sign = getRandomSign(context.host.getDeviceId(), context.random),
                        .ip = context.user.outer_net_ip.value_or(""),
                        .device_model = context.host.getMobileType()});
}

bool acceptReply(Context& context, common_result code, const std::string& message) {
  if (code == common_result::common_success) return true;
  // The app ends from the message's callback and not at once, so the player can read the reason
  // for a ban first.
  context.boxes.tips.show(message, [&context, code] {
    if (code == kBanned) context.app.endGame();
  });
  return false;
}

std::optional<int> wireNumber(std::string_view text) {
  const auto number = NumEx::parseAmount(StringEx::trim(text));
  // The range is checked before the conversion, so 5000000000 gives no value rather than a changed
  // one.
  return number && fitsWireInt(*number) ? std::optional(toWireInt(*number)) : std::nullopt;
}

std::optional<int> typedCode(const UIBase& screen, std::string_view holder) {
  const std::string typed = screen.editBox(holder).text();
  const auto code = wireNumber(typed);
  if (!code) screen.tip(typed.empty() ? "tips_reg_3" : "phone_tip_2");
  return code;
}

}  // namespace pemo
