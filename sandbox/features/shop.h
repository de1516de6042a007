#pragma once

#include <set>
#include <string>

#include "protocol/records/shop.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The agents who sell coins, and the rewards of store purchases.
class Shop final : public Feature {
 public:
  explicit Shop(Sandbox& sandbox);

  /// A store receipt as the phone's side passes it on: the product's code and the transaction.
  static std::string receiptOf(std::string_view productCode, std::string_view transaction);

  notify_agent_list2 agents;  ///< Tests may change it.

 private:
  void payReward(Connection& client, const req_pay_reward& request);

  std::set<std::string> paidTransactions_;
};

}  // namespace pemo::sandbox
