/*
 * Asks the server for the hall's configuration and then runs the greeting as a chain of steps:
 * guide or registration offer, alert, new card, sign-in list. A step either opens its pop-up with
 * the next step as the callback or, when it has nothing to show, calls the next step directly.
 * receiveHttpNotice stores the alert that a later step reads before it starts the chain. The rank,
 * red packet and mobile steps form a second chain built in the same way.
 */
#include "views/hall/pop_up_chain.h"

#include <algorithm>

#include "protocol/records/hall.h"
#include "protocol/records/red_packet.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/ui_mgr.h"

namespace pemo::hall {
namespace {

constexpr int kChannelsWithGuide[] = {1001, 1002, 1005, 1006};
constexpr float kCardDelay = 0.5f;
constexpr int kCameWithLogin = 1;

/// A request that names the player and the channel from which the app was installed.
template <class Request>
Request channelRequest(Context& context) {
  return RequestCheck::fresh(context.settings, context.random)
      .on(Request{.role_id = context.user.getRoleID(),
                  .channel_id = context.settings.appChannelID});
}

}  // namespace

std::function<void()> PopUpChain::then(void (PopUpChain::*step)()) {
  return whileAlive(*this, [this, step] { (this->*step)(); });
}

void PopUpChain::getHttpNotice() {
  // The flag is set with the first request and not with its reply, so a second call returns here
  // even while the first is still waiting.
  if (std::exchange(user().getUserData().isGetHttpNotice, true)) return;
  net().sendSyn(channelRequest<req_get_config>(context()), this, &PopUpChain::receiveHttpNotice);
}

void PopUpChain::receiveHttpNotice(const nodify_get_config& config) {
  // A banned player gets no greeting: none of the settings below are stored, and dismissing the
  // message ends the app.
  if (config.code == kBanned) {
    return screen_.tipText(config.message, [&app = context().app] { app.endGame(); });
  }
  context().settings.SHARE_URL = config.share_url;
  user().is_show_alert = config.omm_state == 1;
  if (user().is_show_alert) user().alert_content = config.omm_content;

  SessionRecord& session = user().getUserData();
  session.show_rank = config.show_rank;
  session.isShowQueenCome = config.show_queen_come == 1;
  activities_.sortBtn();

  // Must follow the assignments above, since popAlert reads is_show_alert and alert_content, and
  // may be reached at once for a registered player.
  session.newguidestate == 0 ? popGuide() : popRegitGiveAwayCoin();
  sendSetChannelRequest();
}

void PopUpChain::sendSetChannelRequest() {
  if (context().settings.appChannelID != 0) net().sendSyn(channelRequest<set_channel>(context()));
}

void PopUpChain::popGuide() {
  if (std::ranges::count(kChannelsWithGuide, context().settings.appChannelID) == 0) {
    return popRegitGiveAwayCoin();
  }
  // No next step is handed over here, so on these channels the greeting stops at the guide.
  ui().pushLayer("LayerGuide");
}

void PopUpChain::popRegitGiveAwayCoin() {
  if (user().isMobileRegist()) return popAlert();
  ui().popUp("Layer_reg_giveAwayCoins", uiac::ac3, then(&PopUpChain::popAlert));
}

void PopUpChain::popAlert() {
  if (!user().is_show_alert) return showGetNewCardPOP();
  context().boxes.tips.show_hall(user().alert_content, then(&PopUpChain::showGetNewCardPOP));
}

void PopUpChain::showGetNewCardPOP() {
  if (!user().getUserData().isGetNewCard) return popSignIn();
  ui().popUp("LayerActivityQueen", uiac::ac1, then(&PopUpChain::popSignIn));
  // The card opens half a second after the pop-up, but the chain waits for LayerActivityQueen
  // alone and not for the card.
  screen_.after(kCardDelay,
                [this] { ui().pushLayer("LayerBackpackGet", uiac::ac1, kCameWithLogin); });
}

void PopUpChain::popSignIn() {
  net().sendSyn(req_sign_in_config{}, this, &PopUpChain::onSignInList);
}

void PopUpChain::onSignInList(const notify_sign_in_list&) {
  // The page asks for the same list again.
  messages().unRegEvent(this, &PopUpChain::onSignInList);
  ui().pushLayer("LayerDaySignIn");
}

void PopUpChain::reqRedPack() {
  net().sendSyn(req_whether_can_open_red_packet{}, this, &PopUpChain::onRedPacketState);
}

void PopUpChain::onRedPacketState(const notify_whether_can_open_red_packet& packet) {
  if (packet.is_can_open == 1) ui().pushLayer("layer_hall_redpack_msg");
}

void PopUpChain::popRankLh() {
  if (!user().getUserData().rankStatus) return popRedPack();
  ui().popUp("LayerRankLhTips", uiac::ac1, then(&PopUpChain::popRedPack));
}

void PopUpChain::popRedPack() {
  // An agent skips the red packet but still reaches the reminder to bind a mobile number.
  if (user().isAgent()) return popRegistMobile();
  ui().popUp("layer_hall_redpack_info", uiac::ac1, then(&PopUpChain::popRegistMobile));
}

void PopUpChain::popRegistMobile() {
  if (user().isMobileRegist()) return;
  screen_.tipText(
      "亲爱的玩家，您正在使用游客模式进行游戏，游客模式下的数据在您删除游戏，更换设备后清空！"
      "为保障您的虚拟财产安全，强烈建议您绑定手机号码！！");
}

void PopUpChain::popZhangyishucai() { ui().pushLayer("LayerBetRebate"); }

}  // namespace pemo::hall
