#include "base/string_ex.h"
#include "engine/widgets/edit_box.h"
#include "platform/key_value_store.h"
#include "protocol/records/account.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/account_checks.h"
#include "ui/screen_registry.h"
#include "ui/widgets/sms_countdown.h"
#include "views/account/screens.h"

namespace pemo {
namespace {

/// The number that the latest code went to. It is stored because the player may leave the screen to
/// read the SMS.
constexpr std::string_view kCodeNumberKey = "layerHallUpgradeMobile";

/// Turns the signed-in account into a formal one, named by a phone number.
class LayerHallUpgradeAccount final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_hall_upgrade_account"}; }

  void updateUI() override {
    if (const auto saved = user().accounts().getUserData(LoginType::normal))
      editBox("Image_5").setText(saved->username);
    countdown_.emplace(*this, SmsCountdown::Options{"Button_get", 60, "layerHallUpgrade"});
    regEvent("Button_get", [this] { askForCode(); });
    regEvent("Button_1_0", [this] { confirm(); });
    countdown_->closeOn("Button_1");
  }

 private:
  void askForCode() {
    const std::string number = editBox("Image_5").text();
    if (number.size() < 6 || number.size() > 11 || !StringEx::allIs(number, StringEx::isDigit))
      return tip("tips_reg_4");
    earlierNumber_ = context().store.getString(kCodeNumberKey);
    context().store.setString(kCodeNumberKey, number);
    countdown_->start();
    net().sendSyn(req_update_account_verify_code{.mobile = number}, this,
                  &LayerHallUpgradeAccount::onCodeSent);
  }

  void onCodeSent(const notify_update_account_verify_code& reply) {
    if (reply.is_success == common_result::common_success) return toast("phone_tip_5");
    context().store.setString(kCodeNumberKey, earlierNumber_);
    toast("bank_tips_19");
  }

  void confirm() {
    const std::string account = editBox("Image_5").text();
    const std::string password = editBox("Image_5_0").text();
    const std::string code = editBox("Image_5_1").text();
    if (!checkNewAccount(*this, account, password)) return;
    if (code.empty()) return tip("tips_reg_3");

    // The server names the account after the number that got the code, whatever the box says now.
    const std::string number = context().store.getString(kCodeNumberKey);
    pending_ = {number.empty() ? account : number, password};
    net().sendSyn(req_update_account{.password = password, .verify_code = code}, this,
                  &LayerHallUpgradeAccount::createSuccess);
  }

  void createSuccess(const notify_update_account& reply) {
    if (reply.is_success != common_result::common_success) return;
    user().upgradeAccount(pending_, settings().appChannelID);
    context().store.setString(kCodeNumberKey, "");
    close();
    events().sendEvent(event::guest_account_upgrade_success{});
  }

  std::optional<SmsCountdown> countdown_;
  std::string earlierNumber_;  ///< Its code stays the valid one if a newer request is refused.
  UserData::Credentials pending_;
};

}  // namespace

void addLayerHallUpgradeAccount(UI& ui) {
  ui.add<LayerHallUpgradeAccount>("LayerHallUpgradeAccount");
}

}  // namespace pemo
