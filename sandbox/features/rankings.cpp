#include "sandbox/features/rankings.h"

#include <algorithm>

#include "protocol/records/rank.h"

namespace pemo::sandbox {
namespace {

notify_rank_list wealthRanking(Accounts& accounts) {
  notify_rank_list ranking;
  auto& list = ranking.rich_list;
  for (const Account& account : accounts.all()) {
    const notify_roleinfo_msg& role = account.role;
    list.push_back({.role_id = role.id,
                    .head_icon = role.head_photo,
                    .nickname = role.nickname,
                    .money = role.money});
  }
  std::ranges::sort(list, std::greater(), &rank_item::money);
  for (int rank = 0; rank_item & item : list) item.rank = ++rank;
  return ranking;
}

}  // namespace

Rankings::Rankings(Sandbox& sandbox) : Feature(sandbox) {
  sandbox.server.on<req_rank_list>([&sandbox](Connection& client, const auto&) {
    client.send(wealthRanking(sandbox.accounts));
  });
}

}  // namespace pemo::sandbox
