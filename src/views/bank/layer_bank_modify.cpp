/*
 * Lets the user change the bank password from a screen of its own, using the same three boxes and
 * checks as the bank's own page. A change is sent only when all three entries are well formed.
 */
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "views/bank/password_forms.h"
#include "views/bank/screens.h"

namespace pemo {
namespace {

/// Changes the bank password outside the bank.
class LayerBankModify final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_bank_modify_password"}; }

  void updateUI() override {
    regEvent("button_close", [this] { close(); });
    regEvent("button_sure", [this] {
      if (const auto change = typedPasswordChange(*this)) {
        net().sendSyn(*change, this, &LayerBankModify::resetPassWordCallBack);
      }
    });
  }

 private:
  // A failure leaves the screen open with the entries still in their boxes. Success drops the
  // stored password, which no longer matches, and then closes.
  void resetPassWordCallBack(const notify_reset_bank_password_result& reply) {
    if (reply.is_success != common_result::common_success) return tip("bank_tips_6");
    user().getUserData().bank_pwd.clear();
    close();
    tip("bank_tips_7");
  }
};

}  // namespace

void addLayerBankModify(UI& ui) { ui.add<LayerBankModify>("LayerBankModify"); }

}  // namespace pemo
