/*
 * Makes up each day's commission per game and pays yesterday's on request. itemsOf is the one
 * source of the figures: stateOf shows them and claim adds them up, so the sum paid matches the
 * list shown. A claim is remembered by saving the day on which it was made.
 */
#include "sandbox/features/bet_rebate.h"

#include "base/time_ex.h"
#include "protocol/enums.h"
#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr std::int64_t kDay = 24 * 3600;
constexpr int kOpen = 0;
constexpr int kClaimed = 1;

/// The games on which a player's commission is likely to have grown.
constexpr std::array kGames{game_type::game_type_queen,  game_type::game_type_treasure_zorav,
                            game_type::game_type_niu100, game_type::game_type_slots_fruit_fight,
                            game_type::game_type_fqzs,   game_type::game_type_shz,
                            game_type::game_type_jincan, game_type::game_type_captain};

// A game with the value 7 gets the code 701.
int codeOf(game_type game) { return static_cast<int>(game) * 100 + 1; }

}  // namespace

BetRebate::BetRebate(Sandbox& sandbox) : Feature(sandbox) {
  sandbox.server.on<req_bet_rebate>(
      [this](Connection& client, const auto&) { client.send(stateOf(client.player())); });
  sandbox.server.on(this, &BetRebate::claim);
}

// Saved as pairs of game code and money, which itemsOf reads back by position. A claim already
// made today still counts, since the saved claim day is left alone.
void BetRebate::setYesterday(Account& account, const std::vector<rebate_item_bet>& items) {
  Json::Array list;
  for (const rebate_item_bet& item : items)
    list.emplace_back(Json::Array{Json(item.gameType), Json(item.money)});
  account.saved.set("rebateYesterday", std::move(list));
}

// The start of the current day in seconds, which serves both as the claim's mark and as the base
// of the random seed.
std::int64_t BetRebate::today() const {
  const DateTime now = Time::toDate(sandbox_.clock.now());
  return Time::toSec({now.year, now.month, now.day});
}

// Items set by setYesterday replace only yesterday's. Otherwise the seed joins the role id and the
// day's number, so today's list comes back tomorrow as yesterday's: day 20,000 less 0 and day
// 20,001 less 1 are the same.
std::vector<rebate_item_bet> BetRebate::itemsOf(const Account& account, int daysAgo) const {
  std::vector<rebate_item_bet> items;
  if (const Json* given = account.saved.find("rebateYesterday"); given && daysAgo == 1) {
    for (const Json& item : given->items())
      items.push_back({item.at(0).asInt(), item.at(1).asUint64()});
    return items;
  }
  // The same day always gives the same figures.
  RandomSource day(account.role.id * 7919 + static_cast<std::uint64_t>(today() / kDay - daysAgo));
  for (const game_type game : kGames) {
    if (!day.chance(0.6)) continue;
    // May be 0, which lists a game without any money; hence stateOf looks for an item above 0.
    const int bets = day.between(0, 40);
    items.push_back({codeOf(game), static_cast<std::uint64_t>(bets * day.between(30, 260))});
  }
  return items;
}

notify_bet_rebate BetRebate::stateOf(const Account& account) const {
  notify_bet_rebate state{.today_rebate_item = itemsOf(account, 0),
                          .yesterday_rebate_item = itemsOf(account, 1)};
  const bool claimed = account.saved.get("rebateClaimedOn", std::int64_t{0}) == today();
  const bool owed = std::ranges::any_of(state.yesterday_rebate_item,
                                        [](const rebate_item_bet& item) { return item.money > 0; });
  // The claimed value also stands for a day on which nothing was owed.
  state.has_reward = claimed || !owed ? kClaimed : kOpen;
  return state;
}

void BetRebate::claim(Connection& client, const req_rebate_getreward&) {
  Account& player = client.player();
  // Wide enough that adding 64-bit items cannot wrap round to a small sum. The cap below keeps an
  // excess recognisable: 5,000,000,000 becomes 2,147,483,648, one more than the limit.
  unsigned __int128 total = 0;
  for (const rebate_item_bet& item : itemsOf(player, 1)) total += item.money;
  // More than the coins field can hold is refused whole.
  const auto owed = static_cast<std::int64_t>(std::min<unsigned __int128>(total, INT32_MAX + 1LL));
  const bool open = stateOf(player).has_reward == kOpen;
  if (!open) sandbox_.refused(player, "the bet rebate", "none is owed today");
  if (open && owed > INT32_MAX) {
    sandbox_.refused(player, "the bet rebate", "its sum passes what the coins can hold");
  }
  // pay comes last, so it runs only for an open claim that fits. If it fails, the day is not
  // marked and the player can claim again.
  if (!open || owed > INT32_MAX || !sandbox_.feature<Rooms>().pay(player, owed, "the bet rebate")) {
    return client.send(notify_rebate_getreward{.result = common_result::common_failed});
  }
  player.saved.set("rebateClaimedOn", today());
  client.send(notify_rebate_getreward{.result = common_result::common_success,
                                      .money = static_cast<std::uint64_t>(owed)});
}

}  // namespace pemo::sandbox
