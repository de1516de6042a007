#pragma once

#include "protocol/records/bank.h"
#include "ui/screen_part.h"

namespace pemo {

/// What only an agent sees in the bank: the rebate pool and the locked amount.
class AgentFunds : public ScreenPart {
 public:
  explicit AgentFunds(UIBase& screen);

  /// Asks for the pool, and for the locked amount after it.
  void askForPool();
  void reqAgentLockBankMoney();

 private:
  void showPool(std::string_view amount);
  void updateAgentRecvMoney1(const notify_return_money_info& reply) {
    showPool(reply.return_money);
  }
  void updateAgentRecvMoney2(const notify_get_return_money& reply);
  void getAgentLockBankMoney(const nodify_get_agent_lock_bankmoney& reply);
};

}  // namespace pemo
