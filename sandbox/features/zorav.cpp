/*
 * Runs the slot's three requests on a seat kept for each player and room. A paid spin and a
 * purchase go through `placeBet`, `charge`, the dealer and `pay`, in that order; a free spin skips
 * `charge` and plays at the seat's own multiplier. The dealer counts wins in multiples of the cell
 * bet, and `pay` turns them into coins. The ledger sums up the play of all players.
 */
#include "sandbox/features/zorav.h"

namespace pemo::sandbox {
namespace {

constexpr int kGameType = 44;

}  // namespace

// Members are built in the header's order, so `rooms_` is bound before `seats_` registers with it.
Zorav::Zorav(Sandbox& sandbox)
    : Feature(sandbox),
      dealer(sandbox.options.seed),
      rooms_(sandbox.feature<Rooms>()),
      seats_(rooms_) {
  sandbox.server.on(this, &Zorav::tellInfo);
  sandbox.server.on(this, &Zorav::spin);
  sandbox.server.on(this, &Zorav::buy);
}

const RoomRow& Zorav::roomOf(const Connection& client) {
  return rooms_.playIn(client.player(), kGameType);
}

Zorav::Seat& Zorav::seatOf(const Connection& client) {
  return seats_.of(client.player(), roomOf(client).type_id, [] { return Seat{}; });
}

// With a `min_bet` of 10 and a list entry of 5 at the seat's index, this is 50.
std::int64_t Zorav::cellBet(const Connection& client) {
  return lineBetOf(roomOf(client), seatOf(client).betIndex);
}

void Zorav::tellInfo(Connection& client, const req_treasure_zorav_info&) {
  const RoomRow& room = roomOf(client);
  Seat& seat = seatOf(client);
  // The client takes up an interrupted free game from its start screen, at the first multiplier.
  seat.freeMultiplier = zorav::kFreeMultiplier;
  // `line` carries whether free games are for sale, not a number of lines.
  client.send(notify_treasure_zorav_info{.singlebet = room.min_bet,
                                         .bet_index = {room.extra1.begin(), room.extra1.end()},
                                         .line = sellsFreeGames,
                                         .free_spins = seat.freeSpins,
                                         .locked_bet = seat.betIndex,
                                         .free_multiple = seat.freeMultiplier.value,
                                         .free_total = seat.freeTotal,
                                         .balance = rooms_.balance(client.player())});
}

void Zorav::spin(Connection& client, const req_treasure_zorav_spin& request) {
  placeBet(client, request.line, request.bet_index);
  Seat& seat = seatOf(client);
  if (seat.freeSpins == 0) {
    charge(client, cellBet(client) * zorav::kLines);
    return pay(client, dealer.spin(zorav::kPaidMultiplier));
  }
  // The multiplier runs on through the free game: each spin starts where the cascades of the one
  // before left it.
  ZoravDealer::Deal deal = dealer.spin(seat.freeMultiplier);
  // Taken off before `pay` adds new free spins: a last spin that wins 10 more goes from 1 to 0 to
  // 10.
  --seat.freeSpins;
  seat.freeMultiplier.value = deal.nextMultiplier;
  seat.freeTotal += deal.sumTimes * cellBet(client);
  pay(client, std::move(deal));
}

void Zorav::buy(Connection& client, const req_treasure_zorav_buy_spin& request) {
  require(sellsFreeGames && seatOf(client).freeSpins == 0, "no free game is for sale now");
  placeBet(client, request.line, request.bet_index);
  const std::int64_t price = cellBet(client) * zorav::kLines * zorav::kBuyPriceInBets;
  // The price is worked out here, and the client's figure has to match it before anything is
  // charged.
  require(request.money == price, "a free game costs {}, not {}", price, request.money);
  charge(client, price);
  pay(client, dealer.boughtSpin());
}

void Zorav::placeBet(const Connection& client, int line, int betIndex) {
  Seat& seat = seatOf(client);
  require(line == zorav::kLines, "a spin on {} lines", line);
  require(betIndex >= 1 && betIndex <= std::ssize(roomOf(client).extra1), "no bet {}", betIndex);
  // Free spins are paid at the seat's bet, so a changed bet would let a game won at a low stake
  // pay out at a high one.
  require(seat.freeSpins == 0 || betIndex == seat.betIndex, "the bet changed in a free game");
  seat.betIndex = betIndex;
}

void Zorav::charge(const Connection& client, std::int64_t stake) {
  // Throws before the ledger or the seat is touched.
  require(rooms_.addMoney(client.player(), -stake), "the stake {} is not covered", stake);
  ledger.staked += stake;
  Seat& seat = seatOf(client);
  // Clears what the last free game left, its total and multiplier, and keeps the bet. It has to
  // come before `pay`, or the free spins just won would be wiped.
  seat = {.betIndex = seat.betIndex};
}

void Zorav::pay(Connection& client, ZoravDealer::Deal deal) {
  Seat& seat = seatOf(client);
  seat.freeSpins += deal.result.free_spins;
  deal.result.bet_index = seat.betIndex;
  // A sum of 12 at a cell bet of 50 makes 600.
  deal.result.money = deal.sumTimes * cellBet(client);
  deal.result.left_free_spins = seat.freeSpins;
  ledger.won += rooms_.payWin(client.player(), deal.result.money);
  ++ledger.spins;
  ledger.last = std::move(deal.result);
  // `deal.result` was moved from above, so the message is sent from the ledger's copy.
  client.send(ledger.last);
  rooms_.sendBalance(client);
}

}  // namespace pemo::sandbox
