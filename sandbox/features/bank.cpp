/*
 * Moves coins between a player's purse and bank and from one player's bank to another's. A visit
 * begins locked; authenticate opens it, and move and apply ask isUnlocked before they touch
 * anything. A transfer takes two requests: apply checks it and stores it in the visit, and confirm
 * takes it out and carries it out. Transfers are logged in the saved data of both accounts, where
 * logOf reads them. Refusals are noted through the sandbox as well as answered.
 */
#include "sandbox/features/bank.h"

#include "base/num_ex.h"
#include "protocol/records/hall.h"
#include "protocol/wire_values.h"
#include "sandbox/features/rooms.h"
#include "services/config/public_data.h"

namespace pemo::sandbox {
namespace {

constexpr int kTriesBeforeLock = 5;
// Owed to an account with an agent level as long as no rebate has been saved for it.
constexpr std::int64_t kFirstRebate = 86'400;

// System messages.
constexpr int kTooManyCoins = 1100;
constexpr int kNoSuchPlayer = 1103;
constexpr int kPasswordExpired = 1104;
constexpr int kTransferTooSmall = 1114;
constexpr int kTransferRefused = 1115;

common_result outcome(bool success) {
  return success ? common_result::common_success : common_result::common_failed;
}

// The constructor looks for "transfersIn" by its literal name, so the two have to change together.
std::string_view logKey(transfer_log_type type) {
  return type == transfer_log_type::transfer_log_type_in ? "transfersIn" : "transfersOut";
}

}  // namespace

Bank::Bank(Sandbox& sandbox) : Feature(sandbox) {
  handlePasswords();
  handleAgents();
  Server& server = sandbox.server;
  server.on<req_bank_money_refresh>([](Connection& client, const auto&) {
    client.send(
        notify_bank_money_refresh{client.player().role.money, client.player().role.bank_money});
  });
  // The sign is checked here because move reads a negative amount as a withdrawal. The && keeps
  // move from running at all for such a request.
  server.on<req_bank_save>([this](Connection& client, const auto& request) {
    const bool positive = request.money > 0;
    if (!positive) {
      sandbox_.refused(client.player(), fmt::format("saving {} coins", request.money),
                       "only a positive amount is saved");
    }
    client.send(notify_bank_save_result{outcome(positive && move(client, request.money))});
  });
  // An amount that cannot be parsed becomes 0 and is refused together with zero and negative ones.
  // move gets the amount negated, so taking 500 calls it with -500.
  server.on<req_bank_take>([this](Connection& client, const auto& request) {
    const std::int64_t money = NumEx::parseAmount(request.money).value_or(0);
    const bool fit = money > 0 && fitsWireInt(money);
    if (!fit) {
      sandbox_.refused(client.player(), fmt::format("taking {} coins", request.money),
                       "the amount is no positive number that the coins can hold");
    }
    client.send(notify_bank_take_result{outcome(fit && move(client, -money))});
  });
  server.on<req_bank_transfer_apply>(
      [this](Connection& client, const auto& request) { client.send(apply(client, request)); });
  server.on<req_bank_transfer_confirm>([this](Connection& client, const auto&) {
    client.send(notify_bank_transfer_confirm_result{outcome(confirm(client))});
  });
  server.on<req_bank_transfer_log>([this](Connection& client, const auto& request) {
    client.send(logOf(client.player(), request.type));
  });

  // A past for the ready account.
  Account& ready = sandbox.accounts.ready();
  // Saved transfers mean that the past was written before, and a second run would double it. This
  // leaves the constructor, so handlers have to be registered above it.
  if (ready.saved.find("transfersIn")) return;
  // Runs from the oldest entry to the newest, the order in which logOf expects them. Age 14 gives
  // account 5 of the list and 1 + 98 % 23 = 7 times the limit, and being even it is an incoming
  // transfer. The list needs at least six accounts. Only the logs are written; the balances stay
  // as they are.
  for (int age = 14; age > 0; --age) {
    Account& other = sandbox.accounts.all()[1 + age % 5];
    const auto money = static_cast<std::uint64_t>(Bank_turn_limit * (1 + age * 7 % 23));
    age % 2 == 0 ? record(other, ready, money, age * 51'234)
                 : record(ready, other, money, age * 51'234);
  }
}

// Visits are kept by role id and would outlast a connection, so each login starts a fresh one. A
// reconnect does so too: the bank is locked again and a pending transfer is dropped.
void Bank::onRoleLogin(Connection& client, bool) { visitOf(client) = {}; }

void Bank::handlePasswords() {
  Server& server = sandbox_.server;
  server.on<req_set_bank_password>([this](Connection& client, const auto& request) {
    Account& player = client.player();
    const bool first = !player.bankPassword.isSet();
    if (first) {
      player.bankPassword = Secret::of(request.password);
    } else {
      sandbox_.refused(player, "a first bank password", "one is set");
    }
    // Right in both cases, since a password exists by now whether this request set it or an
    // earlier one did.
    player.role.password_state = bank_password_state::is_set;
    client.sendRoleInfo();
    client.send(notify_set_bank_password_result{outcome(first)});
  });
  server.on<req_auth_bank_password>([this](Connection& client, const auto& request) {
    client.send(notify_auth_bank_password_result{authenticate(client, request.password)});
  });
  server.on<req_reset_bank_password>([this](Connection& client, const auto& request) {
    Secret& password = client.player().bankPassword;
    const bool right = password.matches(request.old_password) &&
                       request.new_password == request.new_password_confirm;
    if (right) {
      password = Secret::of(request.new_password);
      // The new password has to be given before the next move or transfer.
      visitOf(client).unlocked = false;
    } else {
      sandbox_.refused(client.player(), "a new bank password",
                       "the old one is wrong, or the new one is not confirmed");
    }
    client.send(notify_reset_bank_password_result{outcome(right)});
  });
  server.on<req_get_bank_password>([this](Connection& client, const auto&) {
    client.player().bankPassword = Secret::of(sandbox_.settings.defaultBankPassword);
    // Clears the count of wrong passwords too, which lifts the lock that authenticate puts on the
    // bank, and drops a pending transfer.
    visitOf(client) = {};
    sandbox_.log.print("SMS to {}: your bank password is the default one again",
                       client.player().role.mobile);
    client.send(notify_get_bank_password_result{outcome(true)});
  });
}

void Bank::handleAgents() {
  // A saved value wins over the default. Claiming saves 0, which keeps the first rebate from being
  // owed again. The handlers copy this lambda because they outlive the method.
  const auto rebateOf = [](const Account& player) {
    return player.saved.get("rebate", player.role.agent_level == 0 ? 0 : kFirstRebate);
  };
  Server& server = sandbox_.server;
  server.on<req_return_money_info>([=](Connection& client, const auto&) {
    client.send(notify_return_money_info{std::to_string(rebateOf(client.player()))});
  });
  server.on<req_get_return_money>([this, rebateOf](Connection& client, const auto&) {
    Account& player = client.player();
    const std::int64_t rebate = rebateOf(player);
    if (rebate == 0) sandbox_.refused(player, "the agent's rebate", "none is owed");
    // With nothing owed this adds 0, and the request still gets its role info and a failed result.
    player.role.bank_money += rebate;
    player.saved.set("rebate", 0);
    client.sendRoleInfo();
    client.send(notify_get_return_money{outcome(rebate > 0)});
  });
  server.on<req_get_agent_lock_bankmoney>([this](Connection& client, const auto& request) {
    sandbox_.checkPair(request.aaa, request.bbb);
    // A tenth of the bank's coins, rounded down: 1,005 coins give 100.
    client.send(nodify_get_agent_lock_bankmoney{
        .code = outcome(true), .agent_lock_bankmoney = client.player().role.bank_money / 10});
  });
  server.on<req_confirm_agent_level1_transfer>([this](Connection& client, const auto& request) {
    sandbox_.checkPair(request.aaa, request.bbb);
    client.send(nodify_confirm_agent_level1_transfer{outcome(true), "赠送已确认"});
  });
}

// Wrong passwords count up in the visit and a right one sets the count back to 0. The fifth wrong
// one still gets the plain failure; from the sixth try on the answer is common_error, even for the
// right password. A wrong password also locks a visit that was open.
common_result Bank::authenticate(Connection& client, std::string_view password) {
  Visit& visit = visitOf(client);
  if (visit.wrongPasswords >= kTriesBeforeLock) {
    sandbox_.refused(client.player(), "the bank password",
                     fmt::format("{} wrong ones have locked the bank", kTriesBeforeLock));
    return common_result::common_error;
  }
  visit.unlocked = client.player().bankPassword.matches(password);
  visit.wrongPasswords = visit.unlocked ? 0 : visit.wrongPasswords + 1;
  if (!visit.unlocked) sandbox_.refused(client.player(), "the bank password", "it is wrong");
  return outcome(visit.unlocked);
}

// Not a mere query: when locked it notes a refusal and sends the client a system message, so call
// it once per request.
bool Bank::isUnlocked(Connection& client) {
  if (!visitOf(client).unlocked) {
    sandbox_.refused(client.player(), "a bank request", "the bank password was not given");
    client.send(notify_sys_msg{.code = kPasswordExpired});
  }
  return visitOf(client).unlocked;
}

// A positive amount goes from the purse into the bank, a negative one comes out. Callers rule out
// zero and report the result themselves. On false neither balance has changed.
bool Bank::move(Connection& client, std::int64_t intoBank) {
  Account& player = client.player();
  if (!isUnlocked(client)) return false;
  // std::cmp_greater compares by value even between signed and unsigned. When saving 500 the left
  // side is -500, which a plain comparison with an unsigned balance would turn into a huge number
  // and refuse.
  if (std::cmp_greater(-intoBank, player.role.bank_money)) {
    sandbox_.refused(player, fmt::format("taking {} coins from the bank", -intoBank),
                     "the bank holds fewer");
    return false;
  }
  // The purse goes first because this step can fail. The bank changes only after it has worked, so
  // coins are neither lost nor doubled.
  if (!player.addMoney(-intoBank)) {
    sandbox_.refused(
        player, fmt::format("moving {} coins into the bank", intoBank),
        intoBank < 0 ? "the coins carried would pass their limit" : "fewer coins are carried");
    if (intoBank < 0) client.send(notify_sys_msg{.code = kTooManyCoins});
    return false;
  }
  player.role.bank_money += intoBank;
  client.sendRoleInfo();
  return true;
}

// Checks a transfer and remembers it; no coins move until confirm. The lock is tested before the
// other conditions, and its refusal sends its own message. An amount that cannot be parsed counts
// as 0.
notify_bank_transfer_apply_result Bank::apply(Connection& client,
                                              const req_bank_transfer_apply& request) {
  Account* receiver = sandbox_.accounts.byId(NumEx::parseAmount(request.role_id).value_or(0));
  const auto money = static_cast<std::uint64_t>(NumEx::parseAmount(request.money).value_or(0));
  const auto refuse = [&](int code, std::string_view why) {
    sandbox_.refused(client.player(),
                     fmt::format("a transfer of {} coins to {}", request.money, request.role_id),
                     why);
    // The least transfer goes along with each of these codes, not just the one for a small amount.
    client.send(notify_sys_msg{.code = code, .Params = {std::to_string(Bank_turn_limit)}});
    return notify_bank_transfer_apply_result{outcome(false)};
  };
  if (!isUnlocked(client)) return {outcome(false)};
  if (!receiver || receiver == &client.player())
    return refuse(kNoSuchPlayer, "no other player has that id");
  if (money < Bank_turn_limit) return refuse(kTransferTooSmall, "it is below the least transfer");
  if (money > client.player().role.bank_money)
    return refuse(kTransferRefused, "the bank holds fewer");
  // Replaces an earlier application, so confirm carries out the latest accepted one.
  visitOf(client).application = {receiver, money};
  return {outcome(true), receiver->role.id, receiver->role.nickname, std::to_string(money)};
}

bool Bank::confirm(Connection& client) {
  Account& player = client.player();
  // Taken out of the visit before any check, so one application pays at most once. A repeated
  // confirmation finds nothing, and so does one after a refusal.
  const auto application = std::exchange(visitOf(client).application, std::nullopt);
  // The balance is checked again because coins may have left since apply. With 6,000 in the bank,
  // an application for 5,000 fails here if 2,000 were taken out in between.
  if (!application || application->money > player.role.bank_money) {
    sandbox_.refused(player, "a transfer's confirmation",
                     application ? "the bank holds fewer now" : "no transfer was applied for");
    return false;
  }
  player.role.bank_money -= application->money;
  application->receiver->role.bank_money += application->money;
  record(player, *application->receiver, application->money);
  client.sendRoleInfo();
  // The receiver did not ask for anything, so their changed balance has to be told separately.
  sandbox_.feature<Rooms>().tellRole(*application->receiver);
  return true;
}

// Writes one entry into the sender's outgoing log and one into the receiver's incoming log, each
// naming the other side. It moves no coins. Entries are appended, which keeps a log in time order
// as long as callers record in that order.
void Bank::record(Account& from, Account& to, std::uint64_t money, std::int64_t secondsAgo) {
  const auto append = [&](Account& owner, transfer_log_type type, const Account& other) {
    const Json* kept = owner.saved.find(logKey(type));
    Json log = kept ? *kept : Json();
    log.push(Json::Object{
        {"id", other.role.id}, {"money", money}, {"time", sandbox_.clock.now() - secondsAgo}});
    owner.saved.set(logKey(type), std::move(log));
  };
  append(from, transfer_log_type::transfer_log_type_out, to);
  append(to, transfer_log_type::transfer_log_type_in, from);
}

// Names are looked up at reading time, so a log shows the current nickname, or an empty one if the
// account is not found. The date helper takes an age in seconds: an entry made at 1,000 and read
// at 1,600 asks for the date 600 seconds ago.
notify_bank_transfer_log Bank::logOf(const Account& account, transfer_log_type type) const {
  notify_bank_transfer_log log{.type = type};
  const Json* kept = account.saved.find(logKey(type));
  for (const Json& entry : kept ? kept->items() : Json::Array()) {
    const Account* other = sandbox_.accounts.byId(entry.at("id").asUint64());
    log.log_list.push_back({entry.at("id").asUint64(), entry.at("money").asUint64(),
                            other ? other->role.nickname : "",
                            sandbox_.date(sandbox_.clock.now() - entry.at("time").asInt64())});
  }
  // Entries are stored oldest first, and the client gets the newest first.
  std::ranges::reverse(log.log_list);
  return log;
}

}  // namespace pemo::sandbox
