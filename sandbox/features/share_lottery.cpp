/*
 * A round passes through openRound, sell and draw, and each tier's drawAt tells where it stands:
 * empty while shares are on sale, set by the sale that takes the last one. tick moves every tier
 * on by the sandbox clock, either selling to a simulated buyer or drawing, while buy sends a real
 * player's purchase through the same sell. Coins move through Rooms alone, and sales and draws are
 * told to the connected players in the tier's room. Past draws and players' entries outlive a
 * round; its shares do not.
 */
#include "sandbox/features/share_lottery.h"

#include <algorithm>
#include <set>

#include "protocol/enums.h"
#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr int kLotteryGame = static_cast<int>(game_type::game_type_yiyuan);
// Also the step by which the constructor counts down its opening sales, so a change here alters
// how full the first rounds start.
constexpr int kMostInOnePurchase = 40;
constexpr std::size_t kHistoryKept = 30;
constexpr std::size_t kEntriesKept = 30;
constexpr int kPastDraws = 8;
// The stranger at index i of kStrangers gets this id plus i, up to 91'000'015 for the last. draw
// pays whichever account has the winner's id, so real role ids must stay out of this range.
constexpr std::uint64_t kFirstStrangerId = 91'000'000;
// Indexed by tier, so a larger kTiers needs more numbers here. Each must exceed kPastDraws to keep
// the made-up rounds positive: 207 gives 199 to 206.
constexpr std::array kFirstRounds{1248, 613, 207};

constexpr std::array<std::string_view, 16> kStrangers{
    "锦鲤附体", "夜空中最亮的星", "财神到",   "海上明月", "一夜暴富", "风吹麦浪",
    "小胖丁",   "南山南",         "好运来",   "江湖老李", "十三妹",   "金牌船长",
    "春风十里", "富贵花开",       "橘子汽水", "阿杰"};

constexpr int kSuccess = static_cast<int>(common_result::common_success);
constexpr int kFailure = static_cast<int>(common_result::common_failed);

}  // namespace

ShareLottery::ShareLottery(Sandbox& sandbox) : Feature(sandbox), rooms_(sandbox.feature<Rooms>()) {
  for (int n = 0; n < kTiers; ++n) {
    // The reference serves for this pass only, since the next emplace_back may move the tiers.
    // After the constructor tiers_ no longer grows, so the pointers from tierOf hold.
    Tier& each = tiers_.emplace_back();
    each.room = sandbox.tables.getRoomById(kFirstRoom + n);
    require(each.room != nullptr, "room {} is missing from room_tplt", kFirstRoom + n);
    // A history to show, and a round that is already selling.
    for (int past = kPastDraws; past >= 1; --past) {
      // The lucky number also spreads the times: at 7 seconds each it adds at most 3500, less than
      // the hour between draws, so the history stays in order.
      const int lucky = sandbox.random.between(1, kShares);
      each.history.push_front({.round = kFirstRounds[n] - past,
                               .lucky_num = lucky,
                               .money = static_cast<int>(prizeOf(each)),
                               .nickname = std::string(sandbox.random.pick(kStrangers)),
                               .buy_role_count = sandbox.random.between(18, 90),
                               .time = sandbox.date(past * 3600 + lucky * 7)});
    }
    openRound(each, kFirstRounds[n]);
    // This counts purchases, not shares: 80 gives 2 of them and 300 gives 8. At up to 25 shares
    // each, the script's default, at most 200 of the 500 are gone at the start.
    for (int sold = sandbox.random.between(80, 300); sold > 0; sold -= kMostInOnePurchase)
      buyAsStranger(each);
  }

  Server& server = sandbox.server;
  server.on(this, &ShareLottery::buy);
  server.on(this, &ShareLottery::sendHistory);
  server.on(this, &ShareLottery::sendEntries);
  // A newcomer missed what tell sent earlier, so it gets the round's present state by itself.
  rooms_.onEnter([this](Account& player, const RoomRow& room) {
    if (room.game_type != kLotteryGame) return;
    if (Connection* client = sandbox_.server.connectionOf(player))
      client->send(roundNews(tier(room.type_id)));
  });
}

int ShareLottery::sharesLeft(int roomTypeId) const {
  // Slot 0 is filled by openRound, so counting the empty slots gives the shares left without a
  // correction.
  const auto& shares = tier(roomTypeId).shares;
  return static_cast<int>(std::ranges::count_if(shares, [](const auto& share) { return !share; }));
}

std::vector<int> ShareLottery::sharesOf(const Account& player, int roomTypeId) const {
  std::vector<int> numbers;
  const auto& shares = tier(roomTypeId).shares;
  for (int number = 1; number <= kShares; ++number) {
    if (shares[number] && shares[number]->roleId == player.role.id) numbers.push_back(number);
  }
  return numbers;
}

ShareLottery::Tier& ShareLottery::tier(int roomTypeId) {
  return const_cast<Tier&>(std::as_const(*this).tier(roomTypeId));
}

const ShareLottery::Tier& ShareLottery::tier(int roomTypeId) const {
  // Room 342 gives index 1, and 344 is out of range. sendHistory and sendEntries test the range
  // themselves, so that an unknown room in a request gets an empty list instead of failing here.
  const int index = roomTypeId - kFirstRoom;
  require(index >= 0 && index < kTiers, "room {} sells no shares", roomTypeId);
  return tiers_[index];
}

ShareLottery::Tier* ShareLottery::tierOf(const Account& player) {
  const RoomRow* room = rooms_.roomOf(player);
  if (!room || room->game_type != kLotteryGame) return nullptr;
  return &tier(room->type_id);
}

std::int64_t ShareLottery::prizeOf(const Tier& tier) const {
  return tier.room->extra1.empty() ? 0 : tier.room->extra1.front();
}

void ShareLottery::tick() {
  const double now = sandbox_.clock.elapsed();
  for (Tier& each : tiers_) {
    // A tier that waits for its draw takes no more buyers. A late tick is not made up for: it
    // brings one purchase, and buyAsStranger sets the next time from now.
    if (each.drawAt) {
      if (now >= *each.drawAt) draw(each);
    } else if (!script.buyersAway && now >= each.nextBuyerAt) {
      buyAsStranger(each);
    }
  }
}

void ShareLottery::buy(Connection& client, const req_yiyuan_buy& request) {
  Account& player = client.player();
  Tier* bought = tierOf(player);
  const auto refuse = [&](std::string_view why) {
    sandbox_.refused(player, fmt::format("{} shares of round {}", request.count, request.round),
                     why);
    client.send(notify_yiyuan_buy{.result = kFailure});
  };
  // A set drawAt means sold out. The round must match too, since a draw may have opened the next
  // one after the client last heard.
  if (!bought || bought->drawAt || request.round != bought->number)
    return refuse("that round is not on sale in the player's room");
  // This must precede the payment, where the count is negated: below 1 it would no longer take
  // coins.
  if (request.count < 1 || request.count > kMostInOnePurchase)
    return refuse(fmt::format("a purchase is of 1 to {} shares", kMostInOnePurchase));
  // sell hands out what is left without complaint, so a player would otherwise pay for shares that
  // do not exist.
  if (request.count > sharesLeft(bought->room->type_id)) return refuse("too few shares are left");
  rooms_.playIn(player, kLotteryGame);
  if (!rooms_.addMoney(player, -request.count * bought->room->min_bet))
    return refuse("they cost more coins than are carried");

  const std::vector<int> numbers =
      sell(*bought, {player.role.id, player.role.nickname}, request.count);
  // Even when this purchase takes the last share, the draw waits for a later tick, so it finds the
  // entry and can fill in the lucky number.
  recordEntry(*bought, player.role.id, numbers);
  rooms_.sendBalance(client);
  client.send(notify_yiyuan_buy{.buy_num_list = numbers, .result = kSuccess});
  tell(*bought, roundNews(*bought));
}

void ShareLottery::sendHistory(Connection& client, const req_yiyuan_history& request) {
  notify_yiyuan_history reply;
  const int index = request.room_id - kFirstRoom;
  if (index >= 0 && index < kTiers)
    reply.history_list.assign(tiers_[index].history.begin(), tiers_[index].history.end());
  client.send(reply);
}

void ShareLottery::sendEntries(Connection& client, const req_yiyuan_self_history& request) {
  notify_yiyuan_self_history reply;
  const int index = request.room_id - kFirstRoom;
  if (index >= 0 && index < kTiers) {
    const auto& all = tiers_[index].entries;
    // A lookup with find leaves no empty entry behind for players who never bought.
    if (const auto own = all.find(client.player().role.id); own != all.end())
      reply.history_list.assign(own->second.begin(), own->second.end());
  }
  client.send(reply);
}

void ShareLottery::openRound(Tier& tier, int number) {
  tier.number = number;
  // One slot more than there are shares lets a share number be its own index, from 1 to 500.
  tier.shares.assign(kShares + 1, std::nullopt);
  tier.shares[0] = Holder{};  // There is no share 0.
  tier.drawAt.reset();
  tier.nextBuyerAt = sandbox_.clock.elapsed() + script.buyerSeconds;
}

std::vector<int> ShareLottery::sell(Tier& tier, const Holder& holder, int count) {
  // Picking from a list of the free numbers never hits a taken one. With 3 free and a count of 10,
  // 3 are sold and the draw is set.
  std::vector<int> free;
  for (int number = 1; number <= kShares; ++number)
    if (!tier.shares[number]) free.push_back(number);
  std::vector<int> sold;
  for (; count > 0 && !free.empty(); --count) {
    const auto pick = free.begin() + sandbox_.random.between(0, static_cast<int>(free.size()) - 1);
    tier.shares[*pick] = holder;
    sold.push_back(*pick);
    // The number is used before this, because erase invalidates the iterator.
    free.erase(pick);
  }
  if (free.empty()) tier.drawAt = sandbox_.clock.elapsed() + script.drawSeconds;
  return sold;
}

void ShareLottery::buyAsStranger(Tier& tier) {
  // One index gives both id and name, so a stranger who buys repeatedly counts as one buyer in the
  // draw.
  const int stranger = sandbox_.random.between(0, kStrangers.size() - 1);
  const Holder holder{kFirstStrangerId + stranger, std::string(kStrangers[stranger])};
  sell(tier, holder, sandbox_.random.between(1, script.mostByBuyer));
  tier.nextBuyerAt = sandbox_.clock.elapsed() + script.buyerSeconds;
  tell(tier, roundNews(tier));
}

void ShareLottery::draw(Tier& tier) {
  int lucky = sandbox_.random.between(1, kShares);
  // extract removes the wish as it reads it, so it serves a single draw; one outside 1 to 500 is
  // used up too, and the random number stands.
  if (const auto wanted = script.luckyNumbers.extract(tier.room->type_id);
      wanted && wanted.mapped() >= 1 && wanted.mapped() <= kShares) {
    lucky = wanted.mapped();
  }
  const Holder winner = tier.shares[lucky].value_or(Holder{});
  std::set<std::uint64_t> buyers;
  // Slot 0's placeholder would add a buyer with role id 0, so it is skipped.
  for (const auto& share : tier.shares | std::views::drop(1))
    if (share) buyers.insert(share->roleId);

  const std::int64_t prize = prizeOf(tier);
  tier.history.push_front({.round = tier.number,
                           .lucky_num = lucky,
                           .money = static_cast<int>(prize),
                           .nickname = winner.nickname,
                           .buy_role_count = static_cast<int>(buyers.size()),
                           .time = sandbox_.date()});
  if (tier.history.size() > kHistoryKept) tier.history.pop_back();
  for (auto& [roleId, entries] : tier.entries) {
    for (self_history_item& entry : entries)
      if (entry.round == tier.number) entry.lucky_num = lucky;
  }

  tell(tier, notify_yiyuan_broadcast_lottery{tier.number, lucky, winner.roleId});
  // A stranger has no account here and is paid nothing. A player is paid even after leaving the
  // room.
  if (Account* player = sandbox_.accounts.byId(winner.roleId))
    std::ignore = rooms_.pay(*player, prize, "the share lottery's prize");
  // This comes last because it clears the shares and moves the number on, which the history, the
  // entries and the broadcast above still need.
  openRound(tier, tier.number + 1);
  tell(tier, roundNews(tier));
}

void ShareLottery::recordEntry(Tier& tier, std::uint64_t roleId, const std::vector<int>& numbers) {
  auto& entries = tier.entries[roleId];
  // A player has one entry per round: buying 3 shares and then 2 in the same round leaves one
  // entry with 5 numbers.
  if (entries.empty() || entries.front().round != tier.number) {
    entries.push_front({.round = tier.number, .money = static_cast<int>(prizeOf(tier))});
    if (entries.size() > kEntriesKept) entries.pop_back();
  }
  auto& own = entries.front().buy_num_list;
  own.insert(own.end(), numbers.begin(), numbers.end());
}

notify_yiyuan_broadcast_round ShareLottery::roundNews(const Tier& tier) const {
  return {tier.number, sharesLeft(tier.room->type_id)};
}

template <Record R>
void ShareLottery::tell(const Tier& tier, const R& record) {
  for (Account& player : sandbox_.accounts.all()) {
    // Rows are compared by address, so tier.room has to be the very row that Rooms holds. Players
    // who are in the room but offline are passed over below.
    if (rooms_.roomOf(player) != tier.room) continue;
    if (Connection* client = sandbox_.server.connectionOf(player)) client->send(record);
  }
}

}  // namespace pemo::sandbox
