/*
 * Registers an account from a name, a password and an optional inviter, then signs in with it.
 * submit checks the entries, keeps the credentials in sent_ and sends the request. The answer may
 * come as a protocol reply or as a web event, and both lead to signIn, which reads sent_ and so
 * needs a submit before it.
 */
#include "engine/widgets/edit_box.h"
#include "platform/host_bridge.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/request_check.h"
#include "services/session/sign_in.h"
#include "services/session/user_data.h"
#include "ui/account_checks.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/login/account_requests.h"
#include "views/login/referral.h"
#include "views/login/screens.h"

namespace pemo {
namespace {

/// Makes a new account and signs in with it.
class LayerRegister final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_register"}; }

  void updateUI() override {
    resolveChannelId(context());
    regEvent("Button_1_0", [this] { submit(); });
    regEvent("Button_1", [this] {
      close();
      ui().pushLayer("LayerLogin");
    });
    events().regEvent(this, &LayerRegister::onWebReply);
  }

 private:
  void submit() {
    const std::string account = editBox("Image_5").text();
    const std::string password = editBox("Image_5_0").text();
    const std::string inviter = editBox("Image_inviter").text();
    // An empty box counts as 0, while text that is no number gives no value: "" sends agent_id 0,
    // "123" sends 123, and "abc" is refused below.
    const auto inviterId = inviter.empty() ? 0 : wireNumber(inviter);
    if (!checkNewAccount(*this, account, password)) return;
    if (!inviterId) return tipText("邀请人ID格式有误！");

    // The boxes can change while the request is on its way, so the values that were sent are kept
    // for storing the account and signing in.
    sent_ = {account, password};
    const req_create_v2 request{
        .username = account,
        .password = password,
        .sign = getRandomSign(context().host.getDeviceId(), context().random),
        .ip = user().outer_net_ip.value_or(""),
        .ip_error = "0",
        .device_model = context().host.getMobileType(),
        .channel_id = settings().appChannelID,
        .agent_id = *inviterId,
    };
    net().sendSyn(RequestCheck::fresh(settings(), context().random).on(request), this,
                  &LayerRegister::onRegistered);
  }

  void onRegistered(const nodify_create_v2& reply) {
    if (!acceptReply(context(), reply.code, reply.message)) return;
    // Only this path stores the account; a web reply goes on to the sign-in without storing it
    // here.
    user().accounts().setUserData(LoginType::normal, {.accountType = LoginType::normal,
                                                      .username = sent_->username,
                                                      .password = sent_->password,
                                                      .flagid = 0,
                                                      .appChannelId = settings().appChannelID});
    toastText(reply.message);
    signIn();
  }

  void onWebReply(const event::reg_account& reply) {
    // The test of sent_ comes last, so a failure is shown even when nothing was submitted, while a
    // success without a submit does nothing.
    if (acceptReply(context(), common_result{reply.code}, reply.message) && sent_) signIn();
  }

  void signIn() {
    close();
    context().signIn.loginWebSer(LoginType::normal, sent_->username, sent_->password);
  }

  std::optional<UserData::Credentials> sent_;
};

}  // namespace

void addLayerRegister(UI& ui) { ui.add<LayerRegister>("LayerRegister", UI::Place::login); }

}  // namespace pemo
