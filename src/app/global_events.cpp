/*
 * Handles the server's messages that can come at any time, whichever page is open. Most handlers
 * write to the session record and then send an event, so that pages redraw from the record; others
 * open a page or a box directly. Role information may also lead to a request for dedicated
 * addresses, whose reply goes to the server list's cache. System messages are looked up in the
 * tables and shown in the manner their row names.
 */
#include "app/global_events.h"

#include <algorithm>

#include "base/coding.h"
#include "base/log.h"
#include "base/num_ex.h"
#include "base/string_ex.h"
#include "engine/stage.h"
#include "games/game_mgr.h"
#include "protocol/records/bag.h"
#include "protocol/records/blind_box.h"
#include "protocol/records/crowd_funding.h"
#include "protocol/records/red_packet.h"
#include "services/config/settings.h"
#include "services/config/tables.h"
#include "services/events/record_events.h"
#include "services/network/net_mgr.h"
#include "services/network/server_list.h"
#include "services/session/request_check.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/busy_overlay.h"
#include "ui/game_notice_mgr.h"
#include "ui/ui_mgr.h"

namespace pemo {
namespace {

constexpr std::string_view kIdleKey = "vq_game_common_no_action_for_long_time";
constexpr std::string_view kBankPasswordExpiredKey = "vq_role_banker_password_out_dated";
constexpr std::string_view kBigWinKey = "vq_broadcast_fake_game_get_big_lottery_notice";

/// The third parameter of a big-win broadcast is its amount.
std::vector<std::string> withShortAmount(std::vector<std::string> params) {
  // Parameters are left alone when there are fewer than three or the third is no amount.
  if (params.size() < 3) return params;
  if (const auto amount = NumEx::parseAmount(params[2])) params[2] = NumEx::toOmit(*amount, 1);
  return params;
}

}  // namespace

GlobalEvents::GlobalEvents(Context& context, ServerList& servers)
    : context_(context), servers_(servers) {
  context_.messages.regEvent(this, &GlobalEvents::rolrInfoRecv);
  context_.messages.regEvent(this, &GlobalEvents::notifySysMsgRecv);
  followPlayer();
  followActivities();
}

// Registrations are made with this object as their target, so one call takes them all back.
void GlobalEvents::unRegAllEvents() { context_.messages.unRegEventByTarget(this); }

// Registers a handler under the message's own kName, so that the type alone decides what it hears.
template <class Message, class Handler>
void GlobalEvents::on(Handler handler) {
  context_.messages.regEvent<Message>(this, Message::kName, std::move(handler));
}

// The record is fetched at each use and not kept, so a handler does not hold on to an old one.
SessionRecord& GlobalEvents::session() const { return context_.user.getUserData(); }

void GlobalEvents::followPlayer() {
  on<notify_money_update>([this](const notify_money_update& update) {
    session().roleInfo.money = update.money;
    context_.events.sendEvent(event::hall_coin_update{});
  });
  on<notify_email_list>([this](const notify_email_list& list) {
    session().email_readed = list.email_readed;
    // Each goes in at the front, so this keeps the server's order.
    std::for_each(list.emails.rbegin(), list.emails.rend(),
                  [this](const email& mail) { insertMailList(mail); });
  });
  on<notify_new_email>([this](const notify_new_email& push) { insertMailList(push.new_email); });
  on<notify_day_task_state>([this] { context_.events.sendEvent(event::task_update{}); });
}

void GlobalEvents::followActivities() {
  on<notify_game_giftcard_remainpoints>([this](const notify_game_giftcard_remainpoints& push) {
    // The remaining points matter only to a player who entered the game by gift card.
    if (session().isFromGifCardEnterGame) session().gifCardAmount_show = push.remainpoints;
  });
  on<notify_update_item>([this] { session().isGetNewCard = true; });
  on<notify_fllm_amount>([this](const notify_fllm_amount& packet) {
    if (packet.reward <= 0) return;
    const bool playing = context_.games.isInRoom();
    // In a room the reward is only noted in FLLM_MONEY, so the game is not covered. Elsewhere the
    // note is cleared and the page opens at once with the amount.
    context_.user.FLLM_MONEY = playing ? packet.reward : 0;
    if (!playing) context_.ui.pushOnTopLayer("LayerActivityFllmMain", uiac::ac1, packet.reward);
  });
  on<notify_christmas_countdown>(
      [this] { context_.globalUi.pushTopLayer("LayerChristmasYearGet"); });
  on<notify_christmas_reward>([this](const notify_christmas_reward& reward) {
    session().christmasReward = reward;
    context_.globalUi.pushOnTopLayer("LayerChristmasYearResult");
  });
  on<notify_crowd_funding_bonus>([this](const notify_crowd_funding_bonus& bonus) {
    context_.boxes.fly.show(fmt::format("恭喜您在【中奖100%】获奖{}，请前往邮件中领取奖励!",
                                        NumEx::toOmit(bonus.money)));
  });
  on<notify_get_manghe>([this] {
    // Over the main page, or over a claim page already open, the box waits for the player.
    for (const std::string_view page : {"layer_SurpBlindBoxMain", "layer_SurpBlindBoxAct"}) {
      // Both scenes are searched, as a page may hang from either.
      if (context_.ui.getCurScene().childByName(page) || context_.stage.scene().childByName(page))
        return;
    }
    context_.ui.pushOnTopLayer("layer_SurpBlindBoxAct");
  });
}

void GlobalEvents::rolrInfoRecv(const notify_roleinfo_msg& role) {
  // The record is stored before the event goes out, so listeners read the new values.
  session().roleInfo = role;
  context_.events.sendEvent(event::hall_role_ionfo{});
  if (!needsAddresses()) return;
  const std::string codedId =
      Base64(context_.settings.base64Alphabet).encode(std::to_string(role.id));
  // The digest is taken over the coded id, while the id itself travels plain beside it.
  const req_load_ip request{.role_id = role.id,
                            .md5_key = RequestCheck::digest(context_.settings, codedId)};
  context_.net.sendSyn(request, this, &GlobalEvents::onAddresses);
}

// Players who have never recharged get no dedicated addresses. Others ask when the cache is
// missing, empty or another role's, or when their recharge total has changed: a cache made at 100
// is stale at 150. For agents a changed total does not count.
bool GlobalEvents::needsAddresses() const {
  const UserData& user = context_.user;
  if (user.getRechargeAmount() <= 0) return false;
  const auto cached = servers_.cached();
  return !cached || cached->roleId != std::to_string(user.getRoleID()) || cached->ipList.empty() ||
         (!user.isAgent() && cached->rechargeAmount != std::to_string(user.getRechargeAmount()));
}

void GlobalEvents::onAddresses(const nodify_load_id& reply) {
  // The handler serves one reply and takes itself off before looking at the code, so a refusal
  // does not leave it registered. A failed or empty reply keeps the cache as it was.
  context_.messages.unRegEvent(this, &GlobalEvents::onAddresses);
  if (reply.code != 0 || reply.ip_list.empty()) return;
  const Base64 coding(context_.settings.base64Alphabet);
  // The role and the recharge total are stored as the same texts that needsAddresses compares.
  DedicatedAddresses addresses{std::to_string(context_.user.getRoleID()),
                               std::to_string(context_.user.getRechargeAmount())};
  for (const std::string& coded : reply.ip_list) addresses.ipList.push_back(coding.decode(coded));
  servers_.cache(addresses);
}

void GlobalEvents::insertMailList(const email& mail) {
  std::vector<email>& emails = session().emails;
  // A mail already in the list, by its id, is dropped without an event, so a mail that comes both
  // by push and in the list shows once.
  if (std::ranges::find(emails, mail.email_id, &email::email_id) != emails.end()) return;
  emails.insert(emails.begin(), mail);
  context_.events.sendEvent(event::email_update_list_tag{});
}

// Two lookups lead to the text: the code gives a key and the key gives a row. An unknown code is
// only logged, while an unknown key is logged and shown as it is. A row marked as an error ends
// the app once its tip is confirmed.
void GlobalEvents::notifySysMsgRecv(const notify_sys_msg& message) {
  const Tables& tables = context_.tables;
  const auto key = tables.sys_msg.find(message.code);
  if (key == tables.sys_msg.end())
    return context_.log.print("sys_msg no find key:{}", message.code);

  // The login's waiting overlays go first, so that they do not cover the message.
  context_.busy.LoginLoadingUIMgr.closeAll();
  const auto row = tables.sys_msg_tplt.find(key->second);
  if (row == tables.sys_msg_tplt.end()) {
    context_.log.print("no find key: {}", key->second);
    context_.boxes.fly.show(key->second);
  } else if (row->second.is_error) {
    context_.app.sysErrorCallback(row->second.content, /*exit=*/true,
                                  [this] { context_.app.endGame(); });
  } else {
    present(row->second, message);
  }
}

// The dialog's callback keeps a reference to the row, so the tables must not be replaced while the
// dialog is open.
void GlobalEvents::present(const SysMsgRow& row, const notify_sys_msg& message) {
  const std::string text = StringEx::fill(row.content, message.Params);
  switch (row.type) {
    case SysMsgType::toast:
      context_.boxes.fly.show(text);
      break;
    case SysMsgType::dialog:
      // In a room, unless isInGameArc() holds, the game hears of the idle warning as the tip
      // appears; sysTipCallback sends a second event when the tip is confirmed.
      if (row.id == kIdleKey && context_.games.isInRoom() && !context_.games.isInGameArc()) {
        context_.events.sendEvent(event::long_time_none_handle{message});
      }
      context_.boxes.tips.show(text, [this, &row] { sysTipCallback(row.id); });
      break;
    case SysMsgType::marquee:
      // The notice receives the unfilled content and the parameters apart, so the big win's amount
      // can be shortened here without touching the message.
      context_.notice.addNotice(
          {.content = row.content,
           .priority = message.priority,
           .params = row.id == kBigWinKey ? withShortAmount(message.Params) : message.Params});
      break;
    case SysMsgType::challenge:
      // The text is only kept in the session here, and nothing is shown.
      session().queenCardFinishAlert = text;
      break;
  }
}

// Runs when a dialog is confirmed, and keys other than these two need nothing more. An expired
// bank password clears the mark that it was entered and closes the bank page.
void GlobalEvents::sysTipCallback(std::string_view key) {
  if (key == kBankPasswordExpiredKey) {
    session().hasEnterPassword = false;
    context_.ui.closeLayerByName("layer_bank_main");
  } else if (key == kIdleKey) {
    context_.events.sendEvent(event::long_time_none_handle_call{});
  }
}

}  // namespace pemo
