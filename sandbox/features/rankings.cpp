/*
 * Builds the wealth and bet rankings from a fixed table of regulars and the sandbox's accounts,
 * and pays out the bet ranking's reward. The wealth list is sorted afresh for each request. The
 * bet ranking is computed from place and period alone, apart from the player's own entry, which
 * also depends on a saved flag. Claiming rebuilds the previous period's ranking to see what is
 * owed, so the list shown and the payment agree.
 */
#include "sandbox/features/rankings.h"

#include <algorithm>

#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

/// Well-known players of the hall, who are on every list without an account of their own here.
struct Regular {
  std::uint64_t id;
  const char* nickname;
  int head;
  sex gender;
  // Must stay within 2,147,483,647; the richest regular, with 2,136,870,000, is already close to
  // that.
  int money;
  // This and the next two are passed on as they stand, so some entries reach the client empty or
  // with the literal text "undefined".
  const char* signature;
  const char* weixin;
  const char* qq;
};

// clang-format off
constexpr Regular kRegulars[] = {
    {180'001, "财神到家", 1001, sex::man, 2'136'870'000, "诚信第一，长期收售", "caishen_888", "QQ 88 6688 01"},
    {180'002, "金牌玩家", 2001, sex::woman, 1'985'400'000, "每天都是好运气", "jinpai-wanjia", "77218866"},
    {180'003, "海上明月", 1004, sex::man, 1'820'000'000, "稳中求胜", "", "5201314"},
    {180'004, "小鱼儿", 2003, sex::woman, 1'654'320'500, "undefined", "xiaoyu_520", ""},
    {180'005, "龙腾四海", 1007, sex::man, 1'502'000'000, "专注捕鱼十年", "longteng4hai", "10086110"},
    {180'006, "幸运星", 2006, sex::woman, 1'433'100'000, "今晚必中大奖", "lucky_star", "qq:36912"},
    {180'007, "一鸣惊人", 1003, sex::man, 1'300'450'000, "", "undefined", "undefined"},
    {180'008, "王者归来", 1002, sex::man, 1'255'000'000, "王者无敌", "wangzhe-gl", "666999"},
    {180'009, "紫霞仙子", 2004, sex::woman, 1'180'000'000, "我的意中人是个盖世英雄", "zixia_xz", "1314521"},
    {180'010, "大富翁", 1008, sex::man, 1'021'500'000, "赢钱靠实力", "dafuweng99", "99009900"},
    {180'011, "月下独酌", 2007, sex::woman, 988'000'000, "举杯邀明月", "yuexia-dz", ""},
    {180'012, "老虎机之王", 1005, sex::man, 915'200'000, "只玩老虎机", "slotking", "88001122"},
    {180'013, "春风十里", 2002, sex::woman, 870'000'000, "不如你", "chunfeng10li", "45678901"},
    {180'014, "步步高升", 1006, sex::man, 802'360'000, "一步一个脚印", "bubugao_s", "20252025"},
    {180'015, "桃花朵朵", 2005, sex::woman, 745'000'000, "桃花运来了", "taohua-dd", "31415926"},
    {180'016, "北方的狼", 1001, sex::man, 690'880'000, "孤独的行者", "", "27182818"},
    {180'017, "甜心宝贝", 2008, sex::woman, 612'000'000, "开心就好", "tianxin_bb", "55667788"},
    {180'018, "鸿运当头", 1007, sex::man, 580'000'000, "鸿运滚滚来", "hongyun-dt", "12344321"},
    {180'019, "水晶之恋", 2003, sex::woman, 533'330'000, "晶莹剔透", "crystal_love", "98765432"},
    {180'020, "战无不胜", 1004, sex::man, 497'000'000, "不服来战", "zhanwubusheng", "11223344"},
    {180'021, "云淡风轻", 2001, sex::woman, 455'000'000, "看淡输赢", "yundan_fq", "66778899"},
    {180'022, "夜猫子", 1002, sex::man, 401'900'000, "凌晨三点见", "yemaozi_3am", "30003000"},
};

constexpr int kBetPlaces = 20;
// By place, the first at index 0. There must be one reward for each of the kBetPlaces places.
constexpr std::array<int, kBetPlaces> kBetRewards{
    8'880'000, 5'880'000, 3'880'000, 1'880'000, 1'280'000, 880'000, 680'000, 580'000, 480'000,
    380'000,   280'000,   250'000,   220'000,   200'000,   180'000, 160'000, 140'000, 120'000,
    110'000,   100'000};
// clang-format on

/// Where the ready player stands in each period: not on the current one yet, fifth on the last.
constexpr int kOwnPlaceNow = 0;
// Has to lie between 1 and kBetPlaces, or be 0 for no place, since it picks both the reward and
// the list entry to replace. Place 5 earns 1,280,000.
constexpr int kOwnPlaceBefore = 5;
// Below the current period's last place, which scoreAt puts at 186,045,325, so that a player
// without a place does not outscore one who has it.
constexpr std::uint64_t kOwnScoreNow = 3'560'000;
constexpr std::uint64_t kTopScore = 5'860'000'000;  // Beyond 32 bits, as the best bettors get.

rank_item itemOf(const Regular& regular) {
  return {.role_id = regular.id,
          .head_icon = std::to_string(regular.head),
          .nickname = regular.nickname,
          .money = regular.money,
          .signature = regular.signature,
          .weixin_id = regular.weixin,
          .sex = regular.gender,
          .qq = regular.qq};
}

// Here weixin_id and qq keep their defaults, unlike in a regular's entry.
rank_item itemOf(const notify_roleinfo_msg& role) {
  return {.role_id = role.id,
          .head_icon = role.head_photo,
          .nickname = role.nickname,
          .money = role.money,
          .signature = role.signature,
          .sex = role.sex};
}

std::uint64_t scoreAt(int place, int period) {
  // Each place a little below the one before; the last period was a busier one.
  const std::uint64_t top = period == Rankings::kCurrentPeriod ? kTopScore / 3 : kTopScore;
  // Place 1 divides by 2 and doubles again, which gives the top score plus 13,579. Place 5 of the
  // previous period gets 5,860,000,000 / 6 * 2 + 13,579 = 1,953,346,911. The arithmetic is in 64
  // bits throughout.
  return top / (static_cast<std::uint64_t>(place) + 1) * 2 + 13'579;
}

// `place` counts from 1. A has_reward of 1 means that nothing is left to claim; claim() looks for
// 0.
rank_item_bet betItemOf(const Regular& regular, int place, int period) {
  return {.rank = place,
          .role_id = regular.id,
          .head_icon = std::to_string(regular.head),
          .nickname = regular.nickname,
          .sex = static_cast<int>(regular.gender),
          .score = scoreAt(place, period),
          .money = kBetRewards[place - 1],
          .has_reward = 1};
}

}  // namespace

Rankings::Rankings(Sandbox& sandbox) : Feature(sandbox) {
  sandbox.server.on<req_rank_list>(
      [this](Connection& client, const auto&) { client.send(wealthRanking()); });
  sandbox.server.on<req_rank_bet>([this](Connection& client, const req_rank_bet& request) {
    client.send(betRanking(client.player(), request.type));
  });
  sandbox.server.on(this, &Rankings::claim);
}

notify_rank_list Rankings::wealthRanking() {
  notify_rank_list ranking;
  auto& list = ranking.rich_list;
  for (const Regular& regular : kRegulars) list.push_back(itemOf(regular));
  for (const Account& account : sandbox_.accounts.all()) list.push_back(itemOf(account.role));
  // Equal money is ordered by role id, so the list comes out the same each time.
  std::ranges::sort(list, [](const rank_item& a, const rank_item& b) {
    return a.money != b.money ? a.money > b.money : a.role_id < b.role_id;
  });
  // Numbered before the slips go in, so the inserted copies carry the rank of the entry they were
  // taken from.
  for (int rank = 0; rank_item & item : list) item.rank = ++rank;

  // The server's list is put together from several shards, and now and then it shows.
  constexpr std::size_t kSlipAt = 7;
  if (list.size() > kSlipAt) {
    // The entry of rank 6 is repeated between ranks 7 and 8, so the copy does not stand next to
    // its original.
    rank_item again = list[kSlipAt - 2];
    list.insert(list.begin() + kSlipAt, again);
    // After the first insertion index 9 holds rank 9. Its copy, without a role id, goes in right
    // behind it.
    rank_item nobody = list[kSlipAt + 2];
    nobody.role_id = 0;
    nobody.nickname = "系统";
    list.insert(list.begin() + kSlipAt + 3, nobody);
  }
  return ranking;
}

notify_rank_bet Rankings::betRanking(const Account& player, int period) const {
  // Any number other than kCurrentPeriod gets the previous period's ranking, yet is echoed as the
  // type.
  const bool previous = period != kCurrentPeriod;
  notify_rank_bet ranking{.type = period};
  // The server lists the ranking from the bottom up.
  for (int place = kBetPlaces; place >= 1; --place) {
    // 7 shares no factor with the 22 regulars, so the 20 places go to 20 different ones. The
    // offset gives the periods different orders: place 1 is index 7 now and index 10 before.
    const std::size_t who = (place * 7 + (previous ? 3 : 0)) % std::size(kRegulars);
    ranking.rank_item.push_back(betItemOf(kRegulars[who], place, period));
  }

  const int ownPlace = previous ? kOwnPlaceBefore : kOwnPlaceNow;
  // Without a place, the rank and the money keep their defaults.
  rank_item_bet& own = ranking.self_rank_item;
  own = {.role_id = player.role.id,
         .head_icon = player.role.head_photo,
         .nickname = player.role.nickname,
         .sex = static_cast<int>(player.role.sex),
         .score = ownPlace > 0 ? scoreAt(ownPlace, period) : kOwnScoreNow,
         .has_reward = 1};
  if (ownPlace > 0) {
    own.rank = ownPlace;
    own.money = kBetRewards[ownPlace - 1];
    // 0 only in the previous period and until claim() has set the flag.
    own.has_reward = previous && !player.saved.get("betRewardTaken", false) ? 0 : 1;
    // The list starts with place 20, so place p stands at index 20 - p: the player takes index 15
    // from the regular at place 5.
    ranking.rank_item[kBetPlaces - ownPlace] = own;
  }
  return ranking;
}

void Rankings::claim(Connection& client, const req_rank_getreward&) {
  Account& player = client.player();
  const rank_item_bet own = betRanking(player, kPreviousPeriod).self_rank_item;
  const bool owed = own.rank > 0 && own.has_reward == 0;
  if (!owed) sandbox_.refused(player, "the bet ranking's reward", "none is owed");
  // Payment is tried only if the reward is owed. The flag is set after it succeeds, so a failed
  // payment can be claimed again, while a second claim after a success finds nothing owed.
  if (!owed || !sandbox_.feature<Rooms>().pay(player, own.money, "the bet ranking's reward")) {
    return client.send(notify_rank_getreward{.result = common_result::common_failed});
  }
  player.saved.set("betRewardTaken", true);
  client.send(notify_rank_getreward{.result = common_result::common_success, .money = own.money});
}

}  // namespace pemo::sandbox
