#pragma once

#include "protocol/records/bank.h"
#include "ui/screen_part.h"
#include "ui/widgets/amount_input.h"

namespace pemo {

/// A transfer as the server has understood it.
struct Transfer {
  std::string roleId;
  std::string money;
  std::string nickname;
};

/// The bank's page for sending coins to another player.
class TransferPage : public ScreenPart {
 public:
  explicit TransferPage(UIBase& screen);

  void clear();

 private:
  /// The key of the tip that says what is wrong with the form, if anything is.
  std::optional<std::string_view> complaint() const;
  void apply();
  void transferApplyCallBack(const notify_bank_transfer_apply_result& reply);

  EditBox& receiver_;
  AmountInput amount_;
};

}  // namespace pemo
