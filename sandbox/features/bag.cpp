/*
 * Answers requests about a player's challenge cards and spends them one at a time. Bags are kept
 * by role id and filled on first sight through itemsOf, which the other methods go through. A used
 * card leaves the bag first, and Rooms then plays it.
 */
#include "sandbox/features/bag.h"

#include <algorithm>

#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr int kChallengeCard = 1;
constexpr int kUsed = 1;
constexpr int kRefused = 0;

}  // namespace

Bag::Bag(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.on<req_role_bag>([this](Connection& client, const auto&) {
    client.send(notify_role_bag{.items = itemsOf(client.player())});
  });
  server.on<req_queen_come_info>([this](Connection& client, const auto&) {
    client.send(notify_queen_come_info{.is_open = 1, .invited = script.invited});
  });
  server.on(this, &Bag::use);
}

std::vector<bag_item>& Bag::itemsOf(const Account& player) {
  const auto [bag, isNew] = bags_.try_emplace(player.role.id);
  // Ids come from one counter shared by the bags, so an id names one item across the players.
  if (isNew) {
    bag->second = {
        {.id = nextId_++, .item_id = kChallengeCard, .count = 2, .info1 = 10'000, .info2 = 43},
        {.id = nextId_++, .item_id = kChallengeCard, .count = 1, .info1 = 20'000, .info2 = 44}};
  }
  return bag->second;
}

// For a player not seen before, itemsOf adds the starter cards first, though this card already
// took the lower id. Without a connection the card just waits in the bag.
void Bag::giveCard(const Account& player, int gameId, int amount) {
  const bag_item card{
      .id = nextId_++, .item_id = kChallengeCard, .count = 1, .info1 = amount, .info2 = gameId};
  itemsOf(player).push_back(card);
  if (Connection* client = sandbox_.server.connectionOf(player)) {
    client->send(notify_update_item{.id = card.id, .count = card.count});
  }
}

void Bag::use(Connection& client, const req_use_item& request) {
  std::vector<bag_item>& items = itemsOf(client.player());
  const auto item = std::ranges::find(items, request.id, &bag_item::id);
  if (script.refusesUse || item == items.end() || request.count != 1 || item->count < 1) {
    sandbox_.refused(client.player(), fmt::format("{} of bag item {}", request.count, request.id),
                     script.refusesUse ? "the bag is refused for now"
                                       : "the bag holds no such item, or one is used at a time");
    return client.send(notify_use_item{.result = kRefused});
  }
  // Copied before the erase below, which would leave the iterator dangling. The reply shows one
  // card, whatever the stack held.
  bag_item used = *item;
  used.count = 1;
  if (--item->count == 0) items.erase(item);
  sandbox_.feature<Rooms>().playOnCard(client.player(), used.info2, used.info1);
  client.send(notify_use_item{.result = kUsed, .item = used});
}

}  // namespace pemo::sandbox
