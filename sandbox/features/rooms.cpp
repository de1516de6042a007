/*
 * Keeps track of who is in which room and with which coins they play: the carried ones, an
 * experience room's play money or a challenge card's balance. Stakes and wins go through addMoney
 * and payWin to the coins in play, while pay credits the player's own coins, or the bank if those
 * are full. visits_ holds one entry for each player in a room, and leave() is where a visit ends
 * and its card is settled. Coin news that would disturb the display of other coins is held back
 * until then.
 */
#include "sandbox/features/rooms.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "protocol/records/bag.h"
#include "protocol/records/hall.h"

namespace pemo::sandbox {
namespace {

constexpr int kIdleTooLong = 1006;
/// The system message that tells a player on a card of the target met.
constexpr int kCardTargetMet = 1007;
constexpr auto kAccepted = common_result::common_success;
constexpr auto kRefused = common_result::common_failed;

}  // namespace

Rooms::Rooms(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.on(this, &Rooms::enter);
  server.on(this, &Rooms::reenter);
  server.on(this, &Rooms::change);
  server.on(this, &Rooms::tellTrialTime);
  server.on<req_leave_room>([this](Connection& client, const auto&) {
    leave(client.player());
    client.send(notify_leave_room_result{.result = kAccepted});
  });
  server.on<req_game_card_leftscore>([this](Connection& client, const auto&) {
    client.send(notify_game_card_leftscore{.leftscore = leftScoreOf(client.player())});
  });
  server.on<req_game_giftcard_remainpoints>([this](Connection& client, const auto&) {
    const Card* card = cardOf(client.player());
    client.send(notify_game_giftcard_remainpoints{.remainpoints =
                                                      card ? static_cast<int>(card->balance) : 0});
  });
  server.on<req_gm_run>([this](Connection& client, const req_gm_run& request) {
    // The amount may be negative and goes to the coins in play, so in a card game it changes the
    // card's balance.
    if (request.gm_cmd != "money" || request.gm_params.empty()) {
      return sandbox_.refused(client.player(), fmt::format("the command {}", request.gm_cmd),
                              "only money with an amount is known");
    }
    if (addMoney(client.player(), request.gm_params.front())) return sendBalance(client);
    sandbox_.refused(client.player(), fmt::format("{} coins", request.gm_params.front()),
                     "the balance would leave its range");
  });
}

const RoomRow* Rooms::roomOf(const Account& player) const {
  const auto visit = visits_.find(player.role.id);
  return visit == visits_.end() ? nullptr : visit->second.room;
}

// Game handlers call this first. It fails if the player is not in a room of that game, and it
// counts as activity, which puts off the removal for idling in tick().
const RoomRow& Rooms::playIn(const Account& player, int gameType) {
  const RoomRow* room = roomOf(player);
  require(room && room->game_type == gameType, "the player is in no room of game {}", gameType);
  visits_.at(player.role.id).activeAt = sandbox_.clock.elapsed();
  return *room;
}

std::int64_t Rooms::balance(const Account& player) const {
  const RoomRow* room = roomOf(player);
  if (!room) return player.role.money;
  const Visit& visit = visits_.at(player.role.id);
  // A card comes before the kind of room: whoever plays on one uses its balance even in an
  // experience room.
  if (visit.card) return visit.card->balance;
  return room->isExperienceRoom() ? visit.playMoney : player.role.money;
}

// Changes the coins in play, or nothing at all if the result would be negative or above
// 2,147,483,647. With a balance of 100, an amount of -150 returns false.
bool Rooms::addMoney(Account& player, std::int64_t amount) {
  const std::int64_t after = balance(player) + amount;
  if (after < 0 || !std::in_range<std::int32_t>(after)) return false;
  const RoomRow* room = roomOf(player);
  if (!room) return player.addMoney(amount);
  Visit& visit = visits_.at(player.role.id);
  visit.activeAt = sandbox_.clock.elapsed();
  if (visit.card) {
    visit.card->balance = after;
    // Stakes do not reduce this. A stake of 900 and a win of 1,000 booked apart count 1,000
    // towards the target; booked as one sum they would count 100.
    if (amount > 0) visit.card->won += amount;
    return true;
  }
  if (!room->isExperienceRoom()) return player.addMoney(amount);
  visit.playMoney = after;
  return true;
}

void Rooms::sendBalance(Connection& client) {
  const auto visit = visits_.find(client.player().role.id);
  if (visit != visits_.end() && visit->second.card) {
    return tellCardProgress(client, *visit->second.card);
  }
  client.send(notify_money_update{.money = static_cast<std::int32_t>(balance(client.player()))});
}

bool Rooms::pay(Account& player, std::int64_t coins, std::string_view what) {
  // Always the player's own coins, even during a visit on a card or play money, where addMoney
  // would change those instead.
  const Credit credit = this->credit(player, coins, what);
  if (credit == Credit::refused) return false;
  if (coins == 0) return true;
  if (credit == Credit::banked) {
    tellRole(player);
  } else {
    tellCoins(player);
  }
  return true;
}

// Returns what was really credited. A win too large for the carried coins goes whole into the
// bank; on a card or play money it is cut to what fits. At a balance of 2,147,483,000 a win of
// 1,000 adds 647, and the other 353 are reported as refused.
std::int64_t Rooms::payWin(Account& player, std::int64_t coins) {
  if (addMoney(player, coins)) return coins;
  // Into the bank, or else nowhere, which `pay` says on the console.
  if (!playsOnOtherCoins(player)) return pay(player, coins, "a win") ? coins : 0;
  const std::int64_t fits =
      std::max<std::int64_t>(std::numeric_limits<std::int32_t>::max() - balance(player), 0);
  std::ignore = addMoney(player, fits);
  sandbox_.refused(player, fmt::format("{} of a win of {} coins", coins - fits, coins),
                   "the coins played with would pass their limit");
  return fits;
}

void Rooms::tellCoins(Account& player) {
  Connection* client = sandbox_.server.connectionOf(player);
  // While other coins are on display, the carried amount would overwrite them. leave() sends it
  // afterwards.
  if (client && !playsOnOtherCoins(player)) client->sendMoney();
}

void Rooms::tellRole(Account& player) {
  if (playsOnOtherCoins(player)) {
    // Remembered for leave(), because role info would bring the carried coins onto the display
    // too.
    visits_.at(player.role.id).bankChanged = true;
  } else if (Connection* client = sandbox_.server.connectionOf(player)) {
    client->sendRoleInfo();
  }
}

Rooms::Credit Rooms::credit(Account& player, std::int64_t coins, std::string_view what) {
  if (coins < 0) {
    sandbox_.refused(player, fmt::format("{} of {} coins", what, coins),
                     "a payment is never negative");
    return Credit::refused;
  }
  // The sum is never split: it goes whole to the carried coins, or else whole to the bank. Telling
  // the client is left to the caller.
  if (player.addMoney(coins)) return Credit::carried;
  std::uint64_t& bank = player.role.bank_money;
  // Compared this way round because the sum itself could wrap around.
  if (bank > UINT64_MAX - static_cast<std::uint64_t>(coins)) {
    sandbox_.refused(player, fmt::format("{} of {} coins", what, coins),
                     "neither the coins carried nor the bank can hold them");
    return Credit::refused;
  }
  bank += static_cast<std::uint64_t>(coins);
  sandbox_.log.print(
      "Paid {} of {} coins for {} into the bank: the coins carried would pass "
      "their limit",
      what, coins, player.who());
  return Credit::banked;
}

bool Rooms::playsOnOtherCoins(const Account& player) const {
  const auto visit = visits_.find(player.role.id);
  return visit != visits_.end() && (visit->second.card || visit->second.room->isExperienceRoom());
}

void Rooms::playOnCard(const Account& player, int gameId, std::int64_t amount) {
  // Replaces a card still waiting. It takes effect when the player next enters a room of that
  // game.
  waitingCards_[player.role.id] = Card{.gameId = gameId, .amount = amount, .balance = amount};
}

const Rooms::Card* Rooms::cardOf(const Account& player) const {
  // A card in play comes before one that waits. The pointer leads into the map's entry, so it must
  // not be kept past a leave() or enter().
  if (const auto visit = visits_.find(player.role.id);
      visit != visits_.end() && visit->second.card) {
    return &*visit->second.card;
  }
  const auto waiting = waitingCards_.find(player.role.id);
  return waiting == waitingCards_.end() ? nullptr : &waiting->second;
}

void Rooms::tellCardProgress(Connection& client, Card& card) {
  client.send(notify_game_giftcard_remainpoints{.remainpoints = static_cast<int>(card.balance)});
  // The flag is set only once the target is met, so the message goes out a single time for each
  // card, however often the balance is sent.
  if (!card.isMet() || std::exchange(card.told, true)) return;
  client.send(notify_sys_msg{.code = kCardTargetMet, .Params = {std::to_string(card.balance)}});
}

int Rooms::leftScoreOf(const Account& player) const {
  const auto visit = visits_.find(player.role.id);
  if (visit == visits_.end() || !visit->second.card) return script.cardLeftScore;
  const Card& card = *visit->second.card;
  // Never negative: with a target of 5,000 and 6,200 won, 0 are left.
  return static_cast<int>(std::clamp<std::int64_t>(card.target() - card.won, 0, INT32_MAX));
}

void Rooms::kick(Account& player) {
  leave(player);
  if (Connection* client = sandbox_.server.connectionOf(player)) {
    client->send(notify_sys_msg{.code = kIdleTooLong});
  }
}

void Rooms::onRoleLogin(Connection& client, bool isReconnect) {
  // A fresh login ends a visit left from before; a reconnect keeps it.
  if (!isReconnect) return leave(client.player());
  // The role info that has just gone out holds the carried coins.
  if (balance(client.player()) != client.player().role.money) sendBalance(client);
}

void Rooms::tick() {
  const auto idle = std::ranges::find_if(visits_, [this](const auto& entry) {
    return sandbox_.clock.elapsed() - entry.second.activeAt >= script.idleSeconds;
  });
  // At most one player a tick, since kick() erases from the map being searched. Others who are
  // idle follow on later ticks.
  if (idle != visits_.end()) kick(*sandbox_.accounts.byId(idle->first));
}

void Rooms::enter(Connection& client, const req_enter_room& request) {
  Account& player = client.player();
  const RoomRow* room = sandbox_.tables.getRoomById(request.room_type_id);
  const auto card = waitingCards_.find(player.role.id);
  // A card for another game stays waiting, and the usual entry limit applies.
  const bool onCard = room && card != waitingCards_.end() && card->second.gameId == room->game_type;
  if (!room || script.refusesEntry || (!onCard && player.role.money < room->need_chip)) {
    sandbox_.refused(player, fmt::format("room {}", request.room_type_id),
                     !room                 ? "there is no such room"
                     : script.refusesEntry ? "entries are refused for now"
                                           : "the coins carried are below its entry");
    return client.send(notify_enter_room_result{.result = kRefused});
  }
  // Only after the entry is accepted, so a refused one leaves the player in the old room. It must
  // come before the emplace below, which would not replace an existing visit.
  leave(player);
  const double now = sandbox_.clock.elapsed();
  Visit visit{.room = room, .id = nextRoomId(*room), .enteredAt = now, .activeAt = now};
  if (onCard) {
    visit.card = card->second;
    waitingCards_.erase(card);
  }
  // Has to be in place before announceSeat and the listeners, which may look the player's room up.
  visits_.emplace(player.role.id, visit);
  client.send(notify_enter_room_result{.result = kAccepted, .room_id = visit.id});
  announceSeat(client);
  for (const Listener& listener : enterListeners_) listener(player, *room);
}

void Rooms::reenter(Connection& client, const req_enter_room_with_room_id& request) {
  const auto visit = visits_.find(client.player().role.id);
  if (script.refusesReentry || visit == visits_.end() || visit->second.id != request.room_id) {
    sandbox_.refused(
        client.player(), fmt::format("a return to room {}", request.room_id),
        script.refusesReentry ? "returns are refused for now" : "the player is not in that room");
    // A refused return also ends the visit, with its card settled as on any other leaving.
    leave(client.player());
    return client.send(notify_room_with_room_id_result{.result = kRefused});
  }
  client.send(notify_room_with_room_id_result{.result = kAccepted, .room_id = request.room_id});
}

void Rooms::change(Connection& client, const req_change_room&) {
  const RoomRow* room = roomOf(client.player());
  if (!room || script.refusesChange) {
    sandbox_.refused(client.player(), "a change of table",
                     room ? "changes are refused for now" : "the player is in no room");
    return client.send(notify_change_room_result{.result = kRefused});
  }
  // Only the id changes: the visit goes on with its card, play money and trial time.
  const std::string& id = visits_.at(client.player().role.id).id = nextRoomId(*room);
  client.send(notify_change_room_result{.result = kAccepted, .room_id = id});
  announceSeat(client);
}

void Rooms::tellTrialTime(Connection& client, const req_get_exp_room_time&) {
  // Cut to whole seconds, so with 0.4 seconds left the client is told 0, but not yet that the
  // trial is over.
  const double left = std::max(0.0, script.trialSeconds - trialSecondsUsed(client.player()));
  client.send(notify_get_exp_room_time{.times = static_cast<int>(left), .is_end = left == 0});
}

void Rooms::leave(Account& player) {
  const RoomRow* room = roomOf(player);
  if (!room) return;
  // Taken while the visit still exists, as its running time is part of the sum. The result
  // replaces the stored total: 40 seconds from before and 20 now are saved as 60.
  const double used = trialSecondsUsed(player);
  pastTrialSeconds_[player.role.id] = used;
  // Copied, because the visit is erased before the listeners run and the card is paid. Both thus
  // find the player outside the room.
  const std::optional<Card> card = visits_.at(player.role.id).card;
  bool bankChanged = visits_.at(player.role.id).bankChanged;
  visits_.erase(player.role.id);
  for (const Listener& listener : leaveListeners_) listener(player, *room);
  // A card that met its target leaves its coins to the player; any other is spent.
  if (card && card->isMet() &&
      credit(player, card->balance, "a challenge card's win") == Credit::banked) {
    bankChanged = true;
  }
  // The client has been showing play money in place of the carried coins, and perhaps has not
  // heard of coins banked meanwhile.
  Connection* client = sandbox_.server.connectionOf(player);
  if (!client) return;
  // Role info includes the carried coins, so no separate money message is needed.
  if (bankChanged) {
    client->sendRoleInfo();
  } else if (room->isExperienceRoom() || card) {
    client->sendMoney();
  }
}

void Rooms::announceSeat(Connection& client) const {
  // Needs a player who is in a room. A room for one player has no seats to announce.
  if (roomOf(client.player())->max_player <= 1) return;
  const notify_roleinfo_msg& role = client.player().role;
  client.send(notify_role_enter{
      .role = {role.id, role.nickname, role.money, role.head_photo, role.sex}, .pos = 1});
}

std::string Rooms::nextRoomId(const RoomRow& room) {
  // The counter runs across all rooms, so each table gets a new number: type 5 with a start_index
  // of 100 becomes "5_103" as the third table opened.
  return fmt::format("{}_{}", room.type_id, room.start_index + ++tablesOpened_);
}

double Rooms::trialSecondsUsed(const Account& player) const {
  const auto past = pastTrialSeconds_.find(player.role.id);
  double used = past == pastTrialSeconds_.end() ? 0 : past->second;
  // Only time in experience rooms counts. A visit under way is added here, and leave() makes it
  // part of the stored total.
  if (const RoomRow* room = roomOf(player); room && room->isExperienceRoom()) {
    used += sandbox_.clock.elapsed() - visits_.at(player.role.id).enteredAt;
  }
  return used;
}

}  // namespace pemo::sandbox
