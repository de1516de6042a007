/*
 * Wires the hall's menu buttons to what they open and lays out the bottom bar. Buttons that just
 * push a screen come from a table, while settings, the bank and the chat have handlers of their
 * own. The chat needs a list of agents, so a tap may first send a request and open the web view
 * from its reply. An agent's shorter bar replaces the spacing made in build(), so showAgentUI()
 * has to come after it.
 */
#include "views/hall/hall_menu.h"

#include <cmath>

#include "base/clock.h"
#include "base/coding.h"
#include "base/crypto.h"
#include "base/random_source.h"
#include "platform/host_bridge.h"
#include "services/config/settings.h"
#include "services/network/net_mgr.h"
#include "ui/common_func.h"
#include "ui/ui_mgr.h"

namespace pemo::hall {
namespace {

struct MenuEntry {
  std::string_view button;
  std::string_view screen;
};

// Each pair is a button's name in the layout and the screen its tap pushes. A button that needs a
// check or an argument is registered in build() instead.
constexpr MenuEntry kMenu[] = {
    {"headClick", "LayerPlayerInfoMain"},
    {"Button_snatch_treasure", "LayerTreasureMain"},
    {"btn_rank", "LayerRank"},
    {"btn_mail", "LayerMailMain"},
    {"btn_customer", "Layer_hall_customer_service"},
    {"btn_homepage", "LayerHomePage"},
    {"btn_shop", "LayerShop"},
    {"btn_regist", "Layer_reg_giveAwayCoins"},
    {"btn_red", "layer_hall_redpack_info"},
    {"btn_lh", "LayerRankLh"},
    {"btn_bet_rebate", "LayerBetRebate"},
    {"bet_exchange", "LayerExchange"},
    {"Button_jianyi", "LayerHallSuggest"},
    {"Button_relieve", "LayerRelieve"},
    {"Button_zhuanpan", "LayerTurntable"},
    {"Button_sign", "LayerDaySignIn"},
    {"Button_christmasYear", "LayerChristmasYearMain"},
    {"Button_annual", "GameView"},
    {"Button_award", "LayerYearAwardMain"},
    {"btn_huodong", "LayerActivityMain"},
    {"Button_surpBlindBox", "layer_SurpBlindBoxMain"},
    {"Button_fortunetree", "layerFortuneTreeMain"},
    {"btn_queen", "LayerActivityQueen"},
};

constexpr int kSettingsOfTheHall = 1;
constexpr int kAgentLevelWithoutBank = 4;
constexpr int kCustomerServiceOrientation = 1;
constexpr int kChatOrientation = 2;

}  // namespace

void HallMenu::build() {
  for (const MenuEntry& entry : kMenu) {
    // The handler can keep a reference to the entry, because the table has static storage.
    screen_.regEvent(entry.button, [this, &entry] { ui().pushLayer(entry.screen); });
  }
  screen_.regEvent("head_kuang", [] {});
  screen_.regEvent("btn_set",
                   [this] { ui().pushLayer("LayerHallSetting", uiac::ac1, kSettingsOfTheHall); });
  screen_.regEvent("btn_bank", [this] { openBank(); });
  screen_.regEvent("bet_random_chat", [this] { flashRecharge(); });
  spaceBottomBar();
}

void HallMenu::spaceBottomBar() {
  constexpr float kGaps = 6;
  constexpr float kRoomForShop = 100;
  constexpr float kShift = 50;
  const Vec2 rank = node("btn_rank").position();
  // The span from the rank button to 100 short of the shop is cut into six gaps. With rank at x
  // 100 and shop at 1300, the step is 1100 / 6 rounded up to 184, and the five buttons stand at
  // 334, 518, 702, 886 and 1070.
  const float step = std::ceil((node("btn_shop").position().x - kRoomForShop - rank.x) / kGaps);
  float place = 0;
  for (const char* name : {"btn_mail", "btn_customer", "btn_bank", "btn_homepage", "btn_set"}) {
    ++place;
    node(name)
        .setPosition({rank.x + step * place + kShift, rank.y})
        .setFollow({.position = {place / kGaps, 0}});
  }
}

void HallMenu::showAgentUI() {
  if (!user().isAgent()) return;
  for (const char* name :
       {"btn_shop", "btn_customer", "btn_homepage", "btn_rank", "btn_bet_rebate"}) {
    node(name).hide();
  }
  constexpr float kSpacing = 175;
  // On a screen 1280 wide the three buttons land at 465, 640 and 815. The places are absolute, so
  // a repeat at the next role update does no harm.
  float x = screen_.size().width / 2 - kSpacing;
  for (const char* name : {"btn_mail", "btn_bank", "btn_set"}) {
    node(name).setX(std::exchange(x, x + kSpacing)).setFollow({.position = {0.5f, 0}});
  }
}

void HallMenu::getChatState(const SessionRecord::CustomerStatus& state) {
  user().getUserData().customerStatus = state;
  // The dot needs code 2 and status 0 together; any other pair hides it again.
  node("btn_customer").findNode("red_0").setVisible(state.code == 2 && state.status == 0);
}

void HallMenu::openBank() {
  if (!user().isMobileRegist()) {
    ui().pushLayer("LayerGuestTips");
  } else if (user().getAgentLevel() == kAgentLevelWithoutBank) {
    screen_.tipText("无法使用该功能");
  } else {
    ui().pushLayer("LayerBankMain");
  }
}

void HallMenu::flashRecharge() {
  if (!user().getUserData().rank.rich_list.empty()) return openChatWebView();
  net().sendSyn(req_rank_list{}, this, &HallMenu::onRankList);
}

void HallMenu::onRankList(const notify_rank_list& rank) {
  // Without this, a later rank list would open the chat again with no tap.
  messages().unRegEvent(this, &HallMenu::onRankList);
  // An empty list is stored too; flashRecharge() tests for emptiness, so the next tap asks again.
  user().getUserData().rank = rank;
  if (rank.rich_list.empty()) return screen_.toastText("暂无在线代理，请稍后再试");
  openChatWebView();
}

void HallMenu::openChatWebView() {
  const Settings& settings = context().settings;
  if (settings.AGENT_IP == settings.CUSTOMER_SERVICE_URL) {
    return context().host.openWebView(CommonFunc::customerServiceUrl(settings, user().getRoleID()),
                                      kCustomerServiceOrientation, "customer_service");
  }
  const SessionRecord& session = user().getUserData();
  // The pick needs a non-empty list, which both callers check before they come here.
  const std::uint64_t agent = context().random.pick(session.rank.rich_list).role_id;
  const std::int64_t now = context().clock.now();
  // The clock is read once so that the digest and the link's `stime` carry the same time. The
  // digest takes the token and user id raw; only the link percent-encodes them.
  const std::string key = md5Hex(
      fmt::format("{}{}{}{}{}", agent, settings.chatLinkSalt, session.token, session.user_id, now));
  // The link holds the session's token, so it must stay out of the log.
  context().host.openWebView(
      fmt::format("{}admin/index/login2?user_id={}&token={}&agentid={}&stime={}&key={}",
                  settings.AGENT_IP, percentEncode(session.user_id), percentEncode(session.token),
                  agent, now, key),
      kChatOrientation, "chat");
}

}  // namespace pemo::hall
