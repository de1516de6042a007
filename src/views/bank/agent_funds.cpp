/*
 * Shows an agent's rebate pool and locked amount inside the bank screen and lets the agent collect
 * the pool. The constructor registers the handlers for the pool and for its collection, and the
 * requests sent without a handler rely on them. For other users it hides the panel and stops
 * there.
 */
#include "views/bank/agent_funds.h"

#include "base/num_ex.h"
#include "engine/widgets/button.h"
#include "services/network/net_mgr.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/widgets/amount_input.h"

namespace pemo {

AgentFunds::AgentFunds(UIBase& screen) : ScreenPart(screen) {
  messages().regEvent(this, &AgentFunds::updateAgentRecvMoney1);
  messages().regEvent(this, &AgentFunds::updateAgentRecvMoney2);
  node("dongjie_bg").setVisible(user().isAgent());
  if (!user().isAgent()) return;

  screen.regEvent("Button_agent_recv", [this] {
    net().sendSyn<notify_get_return_money>(req_get_return_money{}, Busy::yes);
  });
  // Shows zero and keeps the collect button off until the pool's amount arrives.
  showPool("0");
  askForPool();
}

void AgentFunds::askForPool() {
  net().sendSyn<notify_return_money_info>(req_return_money_info{}, Busy::yes);
  reqAgentLockBankMoney();
}

void AgentFunds::reqAgentLockBankMoney() {
  // The bank screen calls this on each refresh, whoever the user is, so the check for an agent has
  // to be here.
  if (!user().isAgent()) return;
  const auto check = RequestCheck::fresh(screen_.settings(), screen_.context().random);
  net().sendSyn(check.on(req_get_agent_lock_bankmoney{.role_id = user().getRoleID()}), this,
                &AgentFunds::getAgentLockBankMoney);
}

void AgentFunds::showPool(std::string_view amount) {
  screen_.setText("Text_agent_recv", amountText(amount));
  // The button follows the amount: "0" turns it off and "1500" turns it on.
  node<Button>("Button_agent_recv").setUsable(NumEx::parseAmount(amount) > 0);
}

// A failure leaves the amount and the button as they were, so the agent can try again. Success
// empties the pool on screen without asking for it anew.
void AgentFunds::updateAgentRecvMoney2(const notify_get_return_money& reply) {
  if (reply.result != common_result::common_success) return screen_.tip("bank_tips_10");
  showPool("0");
}

void AgentFunds::getAgentLockBankMoney(const nodify_get_agent_lock_bankmoney& reply) {
  if (reply.code != common_result::common_success) return screen_.toastText(reply.message);
  screen_.setText("dongjie", amountText(reply.agent_lock_bankmoney));
}

}  // namespace pemo
