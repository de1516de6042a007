/*
 * Answers the queen slot's three requests: its present state, the choice of a free game's option,
 * and a spin. Each handler first asks Rooms for the room, which fails unless the player is in a
 * room of this game, and then works on the seat kept for that player and room type. The seat's
 * dealer decides the symbols and tracks the free game, while the coins move through Rooms.
 */
#include "sandbox/features/queen.h"

#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr int kGameType = 43;

}  // namespace

Queen::Queen(Sandbox& sandbox) : Feature(sandbox), seats_(sandbox.feature<Rooms>()) {
  sandbox.server.on(this, &Queen::tellInfo);
  sandbox.server.on(this, &Queen::choose);
  sandbox.server.on(this, &Queen::spin);
}

Queen::Seat& Queen::seatOf(const Account& player, int roomType) {
  return seats_.of(player, roomType, [this] { return Seat{QueenDealer(sandbox_.random.bits())}; });
}

void Queen::tellInfo(Connection& client, const req_queen_info&) {
  Rooms& rooms = sandbox_.feature<Rooms>();
  const RoomRow& room = rooms.playIn(client.player(), kGameType);
  const Seat& seat = seatOf(client.player(), room.type_id);
  notify_queen_info info{.singlebet = room.min_bet,
                         .beishu_index = {1},
                         .bet_index = {room.extra1.begin(), room.extra1.end()},
                         .locked_bet = seat.betIndex,
                         .locked_beishu = 1,
                         .balance = rooms.balance(client.player())};
  if (const auto& game = seat.dealer.freeGame()) {
    info.free_spins = game->spinsLeft;
    info.free_multiple = game->option ? game->option->times : 0;
    info.choose_count = game->option ? 0 : game->offered;
    info.free_total = game->total;
    info.trigger_win = game->triggerWin;
  }
  client.send(info);
}

void Queen::choose(Connection& client, const req_queen_free_times& request) {
  const RoomRow& room = sandbox_.feature<Rooms>().playIn(client.player(), kGameType);
  QueenDealer& dealer = seatOf(client.player(), room.type_id).dealer;
  // The dealer ignores a `times` that names no option, so after such a request the free game still
  // waits for its choice.
  require(dealer.freeGame() && !dealer.freeGame()->option, "no free game waits for its option");
  dealer.choose(request.times);
}

void Queen::spin(Connection& client, const req_queen_spin& request) {
  Rooms& rooms = sandbox_.feature<Rooms>();
  Account& player = client.player();
  const RoomRow& room = rooms.playIn(player, kGameType);
  Seat& seat = seatOf(player, room.type_id);
  // A reference into the dealer: after the spin below it shows the new state, empty once the last
  // free spin is played. Whether this spin is free must therefore be noted beforehand.
  const auto& game = seat.dealer.freeGame();
  const bool isFree = game.has_value();
  // A free spin is dealt at the bet that won it, whichever it asks for.
  const std::int64_t lineBet = lineBetOf(room, request.bet_index);
  if (!isFree) seat.betIndex = request.bet_index;
  // Checked before the dealer spins, because a spin already changes the free game and uses up a
  // queued outcome.
  require(isFree || rooms.balance(player) >= lineBet * queen::kLines, "the stake is not covered");

  const QueenDeal& deal = seat.lastDeal = seat.dealer.spin(lineBet);
  // A paid win of 500 that starts a free game with wins of 200 and 300 ends at 1,000; the next
  // paid spin starts over.
  seat.roundWin = (isFree ? seat.roundWin : 0) + deal.outcome.total;
  // The stake and the win go apart, so that a challenge card counts the win whole.
  require(rooms.addMoney(player, -deal.stake), "the stake {} is not covered", deal.stake);
  rooms.payWin(player, deal.outcome.total);
  client.send(notify_queen_spin_result{
      .symbol_list = deal.symbolList,
      .bet_index = seat.betIndex,
      .money = deal.outcome.total,
      .free_spins = isFree ? 0 : deal.freeSpins,
      .free_multiple = game && game->option ? game->option->times : 0,
      .left_free_spins = isFree ? (game ? game->spinsLeft : 0) : deal.freeSpins,
      .new_free_spins = isFree ? deal.freeSpins : 0});
  rooms.sendBalance(client);
}

}  // namespace pemo::sandbox
