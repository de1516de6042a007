/*
 * Handles a player's changes to their own profile, the daily share reward and the purchase of VIP
 * time. Each profile change is checked, stored only if it passes, and answered with a result code
 * from answer(), which also reports refusals to the sandbox. Changes to the role are followed by
 * fresh role info before the result, while contacts go to the account's saved values and send
 * none. Rewards and purchases move coins first and record their effect only when that succeeds.
 */
#include "sandbox/features/profile.h"

#include <algorithm>

#include "base/num_ex.h"
#include "base/string_ex.h"
#include "base/time_ex.h"
#include "base/utf8.h"
#include "sandbox/features/rooms.h"
#include "sandbox/vip_time.h"

namespace pemo::sandbox {
namespace {

constexpr int kAccepted = 1;
constexpr int kRefused = 2;
// Measured in display columns, not bytes or characters.
constexpr int kNameWidth = 14;
constexpr int kSignatureWidth = 120;  // Sixty wide characters.
constexpr int kWechatWidth = 30;
constexpr std::size_t kQqDigits = 12;
constexpr int kVipBought = 1;
constexpr int kTooFewCoins = 2;
constexpr std::array kHeads{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008,
                            2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008};

int outcome(bool accepted) { return accepted ? kAccepted : kRefused; }

}  // namespace

Profile::Profile(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.on(this, &Profile::rename);
  server.on(this, &Profile::selectHead);
  server.on(this, &Profile::updateSex);
  server.on(this, &Profile::updateSignature);
  server.on(this, &Profile::updateWechat);
  server.on(this, &Profile::updateQq);
  server.on(this, &Profile::share);
  server.on(this, &Profile::buyVip);
  // Anybody may read an agent's contacts, which the agent's card shows.
  server.on<req_get_weixin_id>([this](Connection& client, const req_get_weixin_id& request) {
    // An unknown role id and an owner without a saved contact both give an empty answer.
    const Account* owner = sandbox_.accounts.byId(request.role_id);
    client.send(notify_get_weixin_id_result{owner ? owner->saved.get("wechat", "") : ""});
  });
  server.on<req_get_qq>([](Connection& client, const req_get_qq&) {
    // Unlike the request above, this one names no role and returns the asker's own number.
    client.send(notify_get_qq_result{client.player().saved.get("qq", "")});
  });
}

// Turns the outcome of a check into the reply's code, 1 or 2, and reports a refusal on the way, so
// it should be called once per request.
int Profile::answer(const Account& player, bool accepted, std::string_view what) {
  if (!accepted) {
    sandbox_.refused(player, what,
                     "it does not fit a profile, or the server was asked to refuse it");
  }
  return outcome(accepted);
}

bool Profile::isFit(std::string_view text, int width) const {
  // Stray bytes come back from decoding as replacement characters, and so change the text.
  const bool whole = utf8::encode(utf8::decode(text)) == text;
  const std::vector<std::string> characters = StringEx::unicodeChars(text);
  const bool plain = std::ranges::none_of(characters, [](const std::string& character) {
    // More than three bytes in UTF-8 means a character beyond U+FFFF, which covers most emoji.
    // Control characters, line breaks among them, are refused too.
    return character.size() > 3 || static_cast<unsigned char>(character[0]) < ' ' ||
           character == "\x7f";
  });
  // Nothing here rejects an empty text for being empty; rename has its own test for that.
  return whole && plain && StringEx::visibleCharWidth(text) <= width &&
         sandbox_.tables.shield(text).clean;
}

void Profile::rename(Connection& client, const req_rename& request) {
  const std::string& name = request.new_name;
  // refusesNext() stands first here and in the other profile handlers, so it is called for every
  // request; placed after a failed check, it would be skipped by the short circuit.
  const bool fit =
      !refusesNext() && !name.empty() && name.find(' ') == name.npos && isFit(name, kNameWidth);
  if (fit) {
    client.player().role.nickname = name;
    client.sendRoleInfo();
  }
  client.send(notify_rename_result{answer(client.player(), fit, "a new name")});
}

void Profile::selectHead(Connection& client, const req_select_head_icon& request) {
  const auto head = NumEx::parseAmount(request.new_head_icon);
  const bool known = !refusesNext() && head && std::ranges::find(kHeads, *head) != kHeads.end();
  if (known) {
    // Stores the parsed number written out again, not the text that the client sent.
    client.player().role.head_photo = std::to_string(*head);
    client.sendRoleInfo();
  }
  client.send(notify_select_head_icon_result{answer(client.player(), known, "a head")});
}

void Profile::updateSex(Connection& client, const req_update_sex& request) {
  const bool known =
      !refusesNext() && (request.new_sex == sex::man || request.new_sex == sex::woman);
  if (known) {
    client.player().role.sex = request.new_sex;
    client.sendRoleInfo();
  }
  client.send(notify_update_sex_result{answer(client.player(), known, "a sex")});
}

void Profile::updateSignature(Connection& client, const req_update_signature& request) {
  const bool fit = !refusesNext() && isFit(request.new_signature, kSignatureWidth);
  if (fit) {
    client.player().role.signature = request.new_signature;
    client.sendRoleInfo();
  }
  client.send(notify_update_signature_result{answer(client.player(), fit, "a signature")});
}

void Profile::updateWechat(Connection& client, const req_update_weixin_id& request) {
  Account& player = client.player();
  // Only a player with a nonzero agent level may set contacts; others are refused whatever the
  // text.
  const bool fit =
      !refusesNext() && player.role.agent_level != 0 && isFit(request.new_weixin_id, kWechatWidth);
  if (fit) player.saved.set("wechat", request.new_weixin_id);
  client.send(notify_update_weixin_id_result{answer(player, fit, "a WeChat id")});
}

void Profile::updateQq(Connection& client, const req_update_qq& request) {
  Account& player = client.player();
  const std::string& qq = request.new_qq;
  // An empty number passes, as it has no digit to fail the test, and so clears the saved one. The
  // limit of 12 counts bytes, which equal digits once the second test holds.
  const bool fit = !refusesNext() && player.role.agent_level != 0 && qq.size() <= kQqDigits &&
                   std::ranges::all_of(qq, StringEx::isDigit);
  if (fit) player.saved.set("qq", qq);
  client.send(notify_update_qq_result{answer(player, fit, "a QQ number")});
}

// Gives the start of the current day in seconds, so two calls on the same date return equal values
// and can be compared directly.
std::int64_t Profile::today() const {
  const DateTime now = Time::toDate(sandbox_.clock.now());
  return Time::toSec({now.year, now.month, now.day});
}

void Profile::share(Connection& client, const wx_share_req&) {
  Account& player = client.player();
  // A player who has never been paid has no saved day, and the default of 0 stands for that.
  if (player.saved.get("sharedOn", std::int64_t{0}) == today()) {
    sandbox_.refused(player, "the share reward", "it has been paid today");
  } else if (sandbox_.feature<Rooms>().pay(player, kShareReward, "the share reward")) {
    // Marked only after the payment went through, so a failed one can be tried again the same day.
    // That case falls through to the reply with 0 coins.
    player.saved.set("sharedOn", today());
    return client.send(notify_wx_share{.money = kShareReward});
  }
  client.send(notify_wx_share{.money = 0});
}

void Profile::buyVip(Connection& client, const req_buy_vip&) {
  Account& player = client.player();
  // The price is taken before the time is added; when addMoney fails, no VIP time is given.
  if (!player.addMoney(-kVipPrice)) {
    sandbox_.refused(player, "the VIP service", "it costs more coins than are carried");
    return client.send(notify_buy_vip{.result = kTooFewCoins});
  }
  const std::int64_t until = VipTime::extend(player, sandbox_.clock, kVipSeconds);
  sandbox_.feature<Rooms>().tellCoins(player);
  // date() counts seconds back from now, so an end in the future needs a negative number: one hour
  // ahead is -3,600.
  client.send(notify_buy_vip{.result = kVipBought,
                             .time_out = sandbox_.date(sandbox_.clock.now() - until)});
}

}  // namespace pemo::sandbox
