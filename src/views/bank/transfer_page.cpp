/*
 * Runs the first half of a coin transfer. The form is checked locally, sent to the server as an
 * application, and on success the pop-up is filled from the server's reply instead of the typed
 * text. The constructor registers the reply handler with messages(), so apply() passes no callback
 * of its own.
 */
#include "views/bank/transfer_page.h"

#include "base/num_ex.h"
#include "engine/widgets/button.h"
#include "engine/widgets/edit_box.h"
#include "engine/widgets/label.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/ui_mgr.h"
#include "views/bank/coins_page.h"

namespace pemo {
namespace {

constexpr std::array<std::int64_t, 4> turnNum{160'000, 800'000, 1'600'000, 8'000'000};

}  // namespace

TransferPage::TransferPage(UIBase& screen)
    : ScreenPart(screen),
      receiver_(screen.editBox("image_4_turn_bg")),
      amount_(screen.editBox("image_4_gold_bg"), &node<Label>("text_tishi_4")) {
  const bool agent = user().isAgent();
  if (agent) receiver_.setPlaceholder("输入ID 转账收取2%手续费");
  node("text_4_tip_3").setVisible(agent);
  node("transfer_advice").setVisible(!agent);
  for (std::size_t i = 0; i < turnNum.size(); ++i) {
    Button& quick = node<Button>(fmt::format("moneybtn_{}", i + 1));
    quick.setString(std::to_string(turnNum[i])).setVisible(agent);
    // Captures i by value, because the loop variable is gone when the button is pressed.
    screen.regEvent(quick, [this, i] { amount_.add(turnNum[i]); });
  }
  screen.regEvent("button_4_turn", [this] { apply(); });
  screen.regEvent("button_4_turn_0", [this] { clear(); });
  messages().regEvent(this, &TransferPage::transferApplyCallBack);
}

void TransferPage::clear() {
  receiver_.setText("");
  amount_.clear();
}

// The first failing test wins, so the order decides which tip appears: a guest is told about the
// guest account even when both fields are empty. An empty result lets the form be sent.
std::optional<std::string_view> TransferPage::complaint() const {
  const auto receiver = NumEx::parseAmount(receiver_.text());
  const auto amount = amount_.exact();
  if (user().getUserData().account_type == LoginType::tmp) return "tips_guest_login__bank_notice";
  if (!receiver) return "bank_tips_16";
  // cmp_equal compares the mathematical values, so a difference in signedness cannot make two
  // different ids look equal.
  if (std::cmp_equal(*receiver, user().getRoleID())) return "bank_tips_23";
  if (!amount) return "bank_tips_15";
  if (*amount < Bank_turn_limit) return "bank_tips_18";
  if (bankCoins(user()) < Bank_turn_limit) return "bank_tips_9";
  return std::nullopt;
}

void TransferPage::apply() {
  if (const auto key = complaint()) return screen_.tip(*key);
  // The request carries the fields' text; the numbers parsed in complaint() serve only the checks.
  const req_bank_transfer_apply request{.role_id = receiver_.text(), .money = amount_.text()};
  net().sendSyn<notify_bank_transfer_apply_result>(request, Busy::yes);
}

void TransferPage::transferApplyCallBack(const notify_bank_transfer_apply_result& reply) {
  // The server gives the reason for a refusal in a system message.
  if (reply.is_success != common_result::common_success) return;
  screen_.ui().pushOnTopLayer("LayerBankTurnTip", uiac::ac1,
                              Transfer{std::to_string(reply.role_id), reply.money, reply.nickname});
}

}  // namespace pemo
