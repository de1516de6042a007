/*
 * Holds the second half of a coin transfer. One pop-up shows the transfer it was given and asks
 * for confirmation; when the server confirms, it hands the same Transfer on to a receipt. Both
 * classes stay private to the file and are reached through their registered names or, for the
 * receipt, directly by type.
 */
#include "base/num_ex.h"
#include "base/time_ex.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/bank/screens.h"
#include "views/bank/transfer_page.h"

namespace pemo {
namespace {

/// The receipt of a transfer.
class LayerBankConfirm final : public UIBase {
 public:
  LayerBankConfirm(Context& context, Transfer transfer)
      : UIBase(context), transfer_(std::move(transfer)) {}
  WidgetName getWidgetName() const override { return {"layer_bank_confirm"}; }

  void updateUI() override {
    // The receipt shows the moment it is filled in, since Transfer carries no time. The clock is
    // read once, so all six fields describe one instant; 9:05:03 is padded to 09:05:03.
    const DateTime now = Time::toDate(context().time.getNow());
    setText("text_show_money", amountText(transfer_.money));
    setText("text_show_sendId", std::to_string(user().getRoleID()));
    setText("text_show_sendname", user().getRoleInfo().nickname);
    setText("text_show_getId", transfer_.roleId);
    setText("text_show_getname", transfer_.nickname);
    setText("text_time", fmt::format("时间:{}-{:02}-{:02} {:02}:{:02}:{:02}", now.year, now.month,
                                     now.day, now.hour, now.minute, now.second));
    regEvent("button_sure", [this] { close(); });
    regEvent("button_close", [this] { close(); });
  }

 private:
  Transfer transfer_;
};

/// Shows who will get how much, and asks before the coins go.
class LayerBankTurnTip final : public UIBase {
 public:
  LayerBankTurnTip(Context& context, Transfer transfer)
      : UIBase(context), transfer_(std::move(transfer)) {}
  WidgetName getWidgetName() const override { return {"layer_bank_turn_tip"}; }

  void updateUI() override {
    const auto amount = NumEx::parseAmount(transfer_.money);
    setText("text_show_id", transfer_.roleId);
    setText("text_show_nickname", transfer_.nickname);
    setText("text_show_money", amountText(transfer_.money));
    // Money arrives as text. If it does not parse, the caption is blanked, so that no text from
    // the layout remains.
    setText("text_tishi", amount ? NumEx::toOmitEx(*amount) : "");
    regEvent("button_close", [this] { close(); });
    regEvent("button_sure", [this] {
      // Blocks a second confirmation while the first is under way. Nothing here enables the button
      // again, because the callback closes the screen on either outcome.
      node<Widget>("button_sure").setTouchable(false);
      net().sendSyn(req_bank_transfer_confirm{}, this, &LayerBankTurnTip::transferConfirmCallBack,
                    Busy::yes);
    });
  }

 private:
  void transferConfirmCallBack(const notify_bank_transfer_confirm_result& reply) {
    // The steps below still use transfer_, so they rely on the object living until this callback
    // returns.
    close();
    if (reply.is_success != common_result::common_success) return tip("bank_tips_10");
    events().sendEvent(event::bank_update_info{});
    ui().pushOnTopLayer<LayerBankConfirm>(uiac::ac1, transfer_);
  }

  Transfer transfer_;
};

}  // namespace

void addTransferScreens(UI& ui) {
  // One sample serves both registrations, since both screens are constructed from a Transfer.
  const Transfer sample{"100287", "1600000", "清风明月"};
  ui.add<LayerBankTurnTip, Transfer>("LayerBankTurnTip", sample);
  ui.add<LayerBankConfirm, Transfer>("LayerBankConfirm", sample);
}

}  // namespace pemo
