/*
 * Asks the server to send a forgotten bank password once the user has typed the phone number bound
 * to the account. Both checks are made before the countdown starts, so a mistyped number costs no
 * waiting time.
 */
#include "base/num_ex.h"
#include "base/string_ex.h"
#include "engine/widgets/edit_box.h"
#include "protocol/records/bank.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "ui/widgets/sms_countdown.h"
#include "views/bank/screens.h"

namespace pemo {
namespace {

/// Has a forgotten bank password sent to the bound phone.
class LayerBankFindPassword final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_bank_find_password"}; }

  void updateUI() override {
    countdown_.emplace(*this, SmsCountdown::Options{.button = "button_sure",
                                                    .seconds = 120,
                                                    .storeKey = "bankFindPassword",
                                                    .blankTitle = true});
    regEvent("button_sure", [this] { ask(); });
    // Needs the countdown built above, as it is the countdown that handles the close button here.
    countdown_->closeOn("button_close");
  }

 private:
  void ask() {
    const std::string phone = editBox("image_enter_bg").text();
    const auto bound = NumEx::parseAmount(user().getRoleInfo().mobile);
    if (!StringEx::allIs(phone, StringEx::isDigit)) return tip("phone_tip_1");
    // An account with no usable number is refused on its own. Without that test, a typed number
    // and a bound number that both fail to parse could count as equal.
    if (!bound || NumEx::parseAmount(phone) != bound) return tip("phone_tip_4");
    // The wait starts with the request and not with its reply.
    countdown_->start();
    net().sendSyn(req_get_bank_password{}, this, &LayerBankFindPassword::findPasswordBack);
  }

  // Only a failure is reported. It does not stop the countdown, so the wait goes on.
  void findPasswordBack(const notify_get_bank_password_result& reply) {
    if (reply.is_success != common_result::common_success) tip("bank_tips_19");
  }

  std::optional<SmsCountdown> countdown_;
};

}  // namespace

// LayerBankMain opens this screen by the same name, so the two have to change together.
void addLayerBankFindPassword(UI& ui) { ui.add<LayerBankFindPassword>("LayerBankFindPassword"); }

}  // namespace pemo
