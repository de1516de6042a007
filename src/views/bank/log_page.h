#pragma once

#include "protocol/records/bank.h"
#include "ui/screen_part.h"

namespace pemo {

/// The bank's page for the transfers that went out or came in.
class LogPage : public ScreenPart {
 public:
  explicit LogPage(UIBase& screen);

  void ask(transfer_log_type type);

 private:
  void transferLogCallBack(const notify_bank_transfer_log& reply);
  void showStatus(Node& row, int status, transfer_log_type type);
  void confirm(int transferId);
  void confirmAgentLevelTransfer(const nodify_confirm_agent_level1_transfer& reply);
};

}  // namespace pemo
