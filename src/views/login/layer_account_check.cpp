/*
 * Has the server check an SMS code for the account whose name and password lie in the user's tmp
 * record. One button starts a countdown and requests the code, the other sends the code that was
 * typed. The login sequence opens this screen when a sign-in is answered with common_error.
 */
#include "services/network/net_mgr.h"
#include "services/session/user_data.h"
#include "ui/screen_registry.h"
#include "ui/widgets/sms_countdown.h"
#include "views/login/account_requests.h"
#include "views/login/screens.h"

namespace pemo {
namespace {

/// The SMS check that the server may want before it lets an account in.
class LayerAccountCheck final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_account_check"}; }

  void updateUI() override {
    countdown_.emplace(*this, SmsCountdown::Options{"button_get", 60, "loginAccountCheck"});
    countdown_->closeOn("button_close");
    regEvent("button_get", [this] {
      // Starts with the click and not with the reply, so the countdown runs even when the server
      // then reports a failure.
      countdown_->start();
      const req_get_send_sms_check_code request{user().tmp.username, user().tmp.password};
      net().sendSyn(request, this, &LayerAccountCheck::onCodeSent);
    });
    regEvent("button_sure", [this] {
      // Without a usable code typedCode has already shown its tip, and nothing is sent.
      if (const auto code = typedCode(*this, "image_enter_bg_0")) {
        net().sendSyn(req_check_sms_code{user().tmp.username, *code}, this,
                      &LayerAccountCheck::onChecked);
      }
    });
  }

 private:
  void onCodeSent(const nodify_get_send_sms_check_code& reply) { toastText(reply.message); }

  void onChecked(const nodify_check_sms_code& reply) {
    // A rejected code leaves the screen open for another try.
    if (reply.code != common_result::common_success) return tipText(reply.message);
    close();
    tip("tips_login_5");
  }

  std::optional<SmsCountdown> countdown_;
};

}  // namespace

void addLayerAccountCheck(UI& ui) {
  ui.add<LayerAccountCheck>("LayerAccountCheck", UI::Place::login);
}

}  // namespace pemo
