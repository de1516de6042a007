/*
 * Builds the first screen, with its buttons for guest, messenger, account and registration. Each
 * way in ends in loginWebSer, called here or by a screen pushed from here. The result comes back
 * as an event to the LoginSequence that this screen owns, which carries the player on into the
 * hall. updateUI also starts the search for the public address and shows a maintenance notice that
 * is waiting.
 */
#include "platform/host_bridge.h"
#include "platform/key_value_store.h"
#include "services/audio/audio_mgr.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/sign_in.h"
#include "services/session/user_data.h"
#include "ui/common_func.h"
#include "ui/login_backdrop.h"
#include "ui/screen_registry.h"
#include "ui/ui_mgr.h"
#include "views/login/account_requests.h"
#include "views/login/login_sequence.h"
#include "views/login/public_address.h"
#include "views/login/referral.h"
#include "views/login/screens.h"

namespace pemo {
namespace {

/// These channels offer neither the guest login nor the messenger's.
constexpr std::array kAccountOnlyChannels{1001, 1005};

/// The first screen: the four ways in, and the customer service.
class LayerLoginMain final : public UIBase {
 public:
  using UIBase::UIBase;
  WidgetName getWidgetName() const override { return {"layer_login_main"}; }

  void updateUI() override {
    regEvent("Button_1", [this] {
      net().sendSyn(guestRequest(context()), this, &LayerLoginMain::guestRegWebRecv);
    });
    regEvent("Button_1_0", [this] { ui().pushLayer("LayerLogin"); });
    regEvent("Button_1_1", [this] { weixinLogin(); });
    regEvent("Button_1_1_0", [this] { ui().pushLayer("LayerRegister"); });
    regEvent("Button_KeFu", [this] {
      context().host.openWebView(CommonFunc::customerServiceUrl(settings()), 1, "customer_service");
    });

    // Comes before the test below, which reads the channel number from the settings.
    resolveChannelId(context());
    if (std::ranges::count(kAccountOnlyChannels, settings().appChannelID)) {
      node("Button_1").hide();
      node("Button_1_1").hide();
    }
    setText("Text_1", context().store.getString("local_small_version"));
    addLoginBackdrop(node("bg"));
    audio().playMusic("res/sound/bg_hall");

    // Listens for login results from its construction on, so it must exist before a screen pushed
    // from here can sign in.
    sequence_.emplace(*this);
    events().regEvent(this, &LayerLoginMain::weixinOnResp);
    if (user().accounts().getUserData(LoginType::normal)) ui().pushLayer("LayerLogin");
    // Comes after the push above: LayerLogin can sign in by itself on the address event and has to
    // be listening by then.
    getIpAddr(context());
    // The exchange clears the notice, so coming back to this screen does not show it again.
    if (const auto notice = std::exchange(settings().MAINTENANCE_NOTICE, std::nullopt))
      tipText(*notice);
  }

  void viewExit() override { sequence_->retire(); }

 private:
  void guestRegWebRecv(const nodify_add_guest& reply) {
    if (!acceptReply(context(), reply.code, reply.message)) return;
    // Stored before the sign-in, so the guest account is on record even when that fails.
    user().accounts().setUserData(LoginType::tmp,
                                  {.username = reply.username, .password = reply.password});
    context().signIn.loginWebSer(LoginType::tmp, reply.username, reply.password);
  }

  void weixinLogin() {
    if (settings().isDesktop()) return tip("weixin_tip_2");
    if (!context().host.isWeixinInstalled()) return tip("weixin_tip_1");
    context().host.weixinAuth();
  }

  void weixinOnResp(const event::weixin_auth_resp& answer) {
    if (answer.errorCode != 0) return tipText("微信登录失败，请重试");
    context().signIn.loginWebSer(LoginType::weixin, "weixin", "weixin");
  }

  std::optional<LoginSequence> sequence_;
};

}  // namespace

void addLayerLoginMain(UI& ui) { ui.add<LayerLoginMain>("LayerLoginMain", UI::Place::login); }

}  // namespace pemo
