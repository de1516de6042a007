/*
 * Runs a tree that each player grows with water and fertiliser. A handler fetches the player's
 * Tree through treeOf, checks the request against it, changes stock or states, and answers with
 * the new figures even when it refuses. Water comes in from tasks, scratch cards and gifts,
 * fertiliser from tasks, invite alerts and gifts; water() spends both, and growUp turns them into
 * levels. Coins stay out of the Tree and go out through payByMail. Claims and gifts are linked:
 * claimFertiliser can leave a gift waiting, which drawGift then hands over.
 */
#include "sandbox/features/fortune_tree.h"

#include <algorithm>
#include <ranges>

#include "sandbox/features/mail.h"

namespace pemo::sandbox {
namespace {

constexpr int kDone = 1;
constexpr int kFailed = 0;
constexpr int kNotYet = 3;  // A card that still counts down.
// Must equal the number of rows in levels(). growUp stops here; with a higher value and no new
// row, stepFrom would go on returning the last row's price.
constexpr int kTopLevel = 6;
constexpr int kCell = 100;  // Water goes out in hundreds.
constexpr std::int64_t kEventDays = 7;
constexpr std::int64_t kDay = 24 * 60 * 60;

// The request's `type`.
constexpr int kFertilise = 1;
// Water is 2 as a request type but 1 as a gift kind, so the two sets of constants cannot stand in
// for each other.
constexpr int kWater = 2;

// Task states.
constexpr int kClaimable = 1;
constexpr int kToDo = 2;
// claimWater moves a task from claimable to this state or back to to-do; a claimed task gives
// nothing more.
constexpr int kClaimed = 3;

// Gift kinds.
constexpr int kGiftWater = 1;
constexpr int kGiftCoins = 2;
constexpr int kGiftFertiliser = 3;

constexpr int kCoinAward = 1;  ///< The award of a mail that holds coins.

// Builds the starting water tasks with a mix of all three states. Ids follow the order of the rows
// from 1, and claimWater treats id 1 as the daily gift, so a new row belongs after the first.
std::vector<get_water_record> firstWaterTasks() {
  struct Row {
    const char* desc;
    // `from` and `to` bound the water of one round; `ready` is the number of rounds that wait to
    // be claimed together.
    int state, done, total, from, to, ready;
  };
  constexpr std::array<Row, 11> kRows{{
      {"每日免费领取水滴", kClaimable, 0, 1, 100, 100, 0},
      {"在秘境寻宝中累计赢取10局", kClaimable, 30, 100, 10, 50, 3},
      {"在深海捕鱼中捕获20条鱼", kToDo, 3, 20, 20, 20, 0},
      {"在糖果乐园中累计下注100万", kClaimable, 123'456, 1'000'000, 20, 20, 3},
      {"在远航船长中累计转动50次", kToDo, 12, 50, 30, 30, 0},
      {"在黄金麻将中累计胡牌20次", kToDo, 0, 20, 10, 60, 0},
      {"在遗迹探险中累计转动50次", kClaimed, 50, 50, 25, 25, 0},
      {"在热舞之夜中累计赢取10局", kToDo, 4, 10, 40, 40, 0},
      {"在金莲佳人中累计转动100次", kToDo, 61, 100, 50, 50, 0},
      {"在缤纷果园中累计赢取20局", kToDo, 2, 20, 30, 30, 0},
      {"在五路财神中累计赢取10局", kToDo, 7, 10, 20, 80, 0},
  }};
  std::vector<get_water_record> tasks;
  for (int id = 1; const Row& row : kRows) {
    tasks.push_back({.task_id = id++,
                     .state = row.state,
                     .complete_count = row.done,
                     .total_count = row.total,
                     .water_count_from = row.from,
                     .water_count_to = row.to,
                     .ready_num = row.ready,
                     .task_desc = row.desc});
  }
  return tasks;
}

// The order matters: claimFertiliser finds a task at `task_id - 1`, and drawGift takes index 1 for
// the invites. Task 2 starts with one of its two friends done, so its bag can be claimed at once.
std::vector<get_water_record> firstFertiliserTasks() {
  return {{.task_id = 1, .state = kToDo, .total_count = 1, .task_desc = "每日首次充值任意金额"},
          {.task_id = 2,
           .state = kClaimable,
           .complete_count = 1,
           .total_count = 2,
           .task_desc = "邀请好友为您的发财树助力"}};
}

/// The row that leads from `level` to the next one.
const tree_upgrade_record& stepFrom(int level) {
  // Row i holds the price and reward of going from level i to i + 1, so level 1 reads the row with
  // 20'000 water. The clamp keeps the index valid at level 6, where it gives the last row again.
  const auto& rows = FortuneTree::levels();
  return rows[std::clamp<std::size_t>(level, 0, rows.size() - 1)];
}

/// Takes the tree up as far as its water and fertiliser allow.
void growUp(FortuneTree::Tree& tree) {
  // Both needs must be met. Surplus water is carried to the next level, but fertiliser starts
  // again from 0; as each row asks for at least one bag, one call climbs one level at most. A tree
  // at level 1 with 19'600 water and one bag that gets 1'200 more reaches level 2 with 800 left
  // over.
  while (tree.level < kTopLevel) {
    const tree_upgrade_record& step = stepFrom(tree.level);
    if (tree.watered < step.water_count || tree.fertilised < step.fertilizer_count) return;
    tree.watered -= step.water_count;
    tree.fertilised = 0;
    ++tree.level;
  }
}

}  // namespace

// The static list is built once, so the references that stepFrom returns stay valid. infoOf also
// sends the whole list to the client.
const std::vector<tree_upgrade_record>& FortuneTree::levels() {
  static const std::vector<tree_upgrade_record> kLevels{
      {1, 8'800, 1, 388'000},     {2, 20'000, 1, 888'000},    {3, 52'000, 2, 1'880'000},
      {4, 125'000, 2, 3'880'000}, {5, 300'000, 3, 8'880'000}, {6, 500'000, 3, 18'880'000}};
  return kLevels;
}

// Simple queries are answered by lambdas here, while requests that change a tree or need more work
// go to methods. Each query that reads a tree goes through treeOf, so whichever request comes
// first creates it.
FortuneTree::FortuneTree(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.on<req_dragon_fortune_info>(
      [this](Connection& client, const auto&) { client.send(infoOf(client.player())); });
  server.on<req_dragon_fortune_claim_info>([this](Connection& client, const auto&) {
    client.send(notify_dragon_fortune_claim_info{.gift_type = hasClaims(treeOf(client.player()))});
  });
  // Goes out from the highest id down. The reversal is made on a copy, so the stored tasks keep
  // their order by id.
  server.on<req_dragon_fortune_get_water_list>([this](Connection& client, const auto&) {
    const auto& tasks = treeOf(client.player()).waterTasks;
    client.send(notify_dragon_fortune_get_water_list{.water_task = {tasks.rbegin(), tasks.rend()}});
  });
  server.on<req_dragon_fortune_get_fertilizer_list>([this](Connection& client, const auto&) {
    const auto& tasks = treeOf(client.player()).fertiliserTasks;
    client.send(notify_dragon_fortune_get_fertilizer_list{
        .fertilizer_task = {tasks.rbegin(), tasks.rend()}});
  });
  // A fixed answer with two friends; it reads nothing from the player's tree.
  server.on<req_dragon_fortune_invite_friend>([](Connection& client, const auto&) {
    client.send(notify_dragon_fortune_invite_friend{.friend_count = 2,
                                                    .role_id1 = 100'231,
                                                    .nickname1 = "小鱼儿",
                                                    .head_photo1 = "1003",
                                                    .role_id2 = 100'587,
                                                    .nickname2 = "快乐的小星星们呀",
                                                    .head_photo2 = "2005"});
  });
  server.on(this, &FortuneTree::water);
  server.on(this, &FortuneTree::scratch);
  server.on(this, &FortuneTree::claimWater);
  server.on(this, &FortuneTree::claimFertiliser);
  server.on(this, &FortuneTree::drawGift);
  server.on(this, &FortuneTree::rank);
}

// One flag for all players, which infoOf reports as `is_open`.
void FortuneTree::openAll() { isOpen_ = 1; }

FortuneTree::Tree& FortuneTree::treeOf(const Account& account) {
  // try_emplace leaves an existing tree alone, and `made` limits the setup below to a new one.
  // References into a std::map survive later insertions, so a handler may hold its Tree while
  // other players' trees are added.
  const auto [place, made] = trees_.try_emplace(account.role.id);
  Tree& tree = place->second;
  if (made) {
    // The countdowns run from the player's first request, not from the start of the sandbox: the
    // second card opens 60 seconds later and the third 150.
    const std::int64_t now = sandbox_.clock.now();
    tree.cards = {Card{.state = 1, .prize = 120},
                  Card{.state = 2, .opensAt = now + 60, .prize = 5'000},
                  Card{.state = 2, .opensAt = now + 150, .prize = 300}};
    tree.waterTasks = firstWaterTasks();
    tree.fertiliserTasks = firstFertiliserTasks();
  }
  return tree;
}

// Does more than read: a card whose countdown has run out becomes ready in the tree itself. The
// content sent depends on the state: seconds left while counting down, the prize once scratched,
// and 0 for a ready card, so the prize stays hidden until it is scratched. A card due in 40
// seconds is sent as state 2 with content 40.
guaguacard_record FortuneTree::cardsOf(Tree& tree) const {
  const std::int64_t now = sandbox_.clock.now();
  std::array<int, 3> states{};
  std::array<int, 3> contents{};
  for (std::size_t i = 0; i < tree.cards.size(); ++i) {
    Card& card = tree.cards[i];
    if (card.state == 2 && card.opensAt <= now) card.state = 1;
    states[i] = card.state;
    contents[i] = card.state == 2   ? static_cast<int>(card.opensAt - now)
                  : card.state == 3 ? card.prize
                                    : 0;
  }
  const stime opened = sandbox_.date();
  return {states[0],   states[1], states[2], contents[0], contents[1],
          contents[2], opened,    opened,    opened};
}

// `level_reward` is the reward of the step that led to the present level: at level 1 it comes from
// row 0, 388'000. The arguments for the start and end dates lie kEventDays apart.
notify_dragon_fortune_info FortuneTree::infoOf(const Account& account) {
  Tree& tree = treeOf(account);
  return {.is_open = isOpen_,
          .start_time = sandbox_.date(kDay),
          .end_time = sandbox_.date(-(kEventDays - 1) * kDay),
          .level = tree.level,
          .level_reward = tree.level > 0 ? stepFrom(tree.level - 1).reward : 0,
          .watering_count = tree.watered,
          .fertilize_count = tree.fertilised,
          .tree_upgrade = levels(),
          .left_fertilizer_count = tree.fertiliser,
          .left_water_count = tree.water,
          .invite_reward_type = tree.inviteRewardType,
          .nickname = tree.inviteName,
          .card_record = cardsOf(tree)};
}

// Takes one kind of supply per request. Water must be a positive multiple of kCell within the
// stock, so of the first 1'250 at most 1'200 can go out. Fertiliser goes one bag at a time, and
// not beyond what the present level needs.
void FortuneTree::water(Connection& client, const req_dragon_fortune_fertilize_watering& request) {
  Tree& tree = treeOf(client.player());
  // Kept because growUp changes the level in place; the mails and `level_reward` below depend on
  // the difference.
  const int before = tree.level;
  bool accepted = false;
  if (request.type == kWater && request.count > 0 && request.count % kCell == 0 &&
      request.count <= tree.water) {
    tree.water -= request.count;
    tree.watered += request.count;
    accepted = true;
  } else if (request.type == kFertilise && request.count == 1 && tree.fertiliser >= 1 &&
             tree.fertilised < stepFrom(tree.level).fertilizer_count) {
    tree.fertiliser -= 1;
    tree.fertilised += 1;
    accepted = true;
  }
  if (accepted) growUp(tree);
  if (!accepted) {
    sandbox_.refused(client.player(),
                     fmt::format("{} of kind {} for the tree", request.count, request.type),
                     "the tree has too little of it, or wants no more today");
  }
  // Pays for each level gained, from the row that led to it: going from 1 to 2 pays row 1, 888'000
  // coins. Without a gain the loop does not run.
  for (int level = before + 1; level <= tree.level; ++level) {
    payByMail(client.player(), "发财树升级奖励", stepFrom(level - 1).reward);
  }
  client.send(notify_dragon_fortune_fertilize_watering{
      .left_fertilizer = tree.fertiliser,
      .left_water_count = tree.water,
      .tree_level = tree.level,
      .fertilize_count = tree.fertilised,
      .watering_count = tree.watered,
      .level_reward = tree.level > before ? stepFrom(tree.level - 1).reward : 0,
      .result = accepted ? kDone : kFailed});
}

// Card ids count from 1. A ready card is marked as scratched before the reply is built, so the
// second cardsOf call reveals its prize. A card that was scratched before fails, and one that
// counts down answers kNotYet.
void FortuneTree::scratch(Connection& client, const req_dragon_fortune_open_guaguacard& request) {
  Account& player = client.player();
  Tree& tree = treeOf(player);
  cardsOf(tree);  // Brings the countdowns up to date.
  int result = kFailed;
  if (request.cardid >= 1 && request.cardid <= std::ssize(tree.cards)) {
    Card& card = tree.cards[request.cardid - 1];
    if (card.state == 2) result = kNotYet;
    if (card.state == 1) {
      card.state = 3;
      // The amount decides the kind of prize. Of the starting cards, 120 and 300 go into the water
      // stock, and 5'000 is mailed as coins.
      if (card.prize <= 300) tree.water += card.prize;
      if (card.prize >= 3000) payByMail(player, "刮刮卡奖励", card.prize);
      result = kDone;
    }
  }
  if (result != kDone) {
    sandbox_.refused(
        player, fmt::format("scratch card {}", request.cardid),
        result == kNotYet ? "it still counts down" : "there is no such card to scratch");
  }
  client.send(notify_dragon_fortune_open_guaguacard{
      .card_state = cardsOf(tree), .left_water_count = tree.water, .result = result});
}

// Task id 0 claims every ready task at once; another id claims that task alone. Tasks that are not
// claimable are passed over, and if nothing is gained the request is refused.
void FortuneTree::claimWater(Connection& client, const req_dragon_fortune_get_water& request) {
  Tree& tree = treeOf(client.player());
  int gained = 0;
  for (get_water_record& task : tree.waterTasks) {
    if (request.task_id != 0 && task.task_id != request.task_id) continue;
    if (task.state != kClaimable) continue;
    // A claimable task with no counted rounds still pays once, as the daily one does. Task 2 waits
    // with three rounds, so it draws three times between 10 and 50 and adds up the results.
    const int rounds = std::max(task.ready_num, 1);
    for (int round = 0; round < rounds; ++round) {
      gained += sandbox_.random.between(task.water_count_from, task.water_count_to);
    }
    task.ready_num = 0;
    // A task short of its total returns to to-do so that it can pay again: task 2 stands at 30 of
    // 100. The daily task closes although its count is 0 of 1.
    task.state = task.task_id == 1 || task.complete_count >= task.total_count ? kClaimed : kToDo;
  }
  tree.water += gained;
  if (gained == 0) {
    sandbox_.refused(client.player(), fmt::format("the water of task {}", request.task_id),
                     "none is ready");
  }
  std::vector<int> states;
  // The states go out in order of task id, the reverse of the order in which the list itself is
  // sent.
  for (const auto& task : tree.waterTasks) states.push_back(task.state);
  client.send(notify_dragon_fortune_get_water{.water_count = gained,
                                              .left_water_count = tree.water,
                                              .state = gained > 0 ? kDone : kFailed,
                                              .state_arr = std::move(states)});
}

// Serves two sources. With task id 0 it claims the waiting alert, whose kind must match the
// request; kind 3 gives two bags, kinds 1 and 2 give one. Otherwise it claims the bag of a task.
// Nothing changes when neither fits, and zero bags means a refusal.
void FortuneTree::claimFertiliser(Connection& client,
                                  const req_dragon_fortune_get_fertilizer& request) {
  Tree& tree = treeOf(client.player());
  int bags = 0;
  std::string helper;
  if (request.task_id == 0 && request.reward_type >= 1 && request.reward_type <= 3 &&
      request.reward_type == tree.inviteRewardType) {
    bags = request.reward_type == 3 ? 2 : 1;
    // Cleared first, since a second helper may set it to 4 just below. std::exchange empties the
    // stored name as it reads it, so one helper brings one gift.
    tree.inviteRewardType = 0;
    if (request.reward_type == 1) helper = std::exchange(tree.secondHelper, {});
    // The second help waits as a gift that the alert draws.
    if (!helper.empty()) tree.inviteRewardType = 4;
  } else if (request.task_id >= 1 && request.task_id <= std::ssize(tree.fertiliserTasks)) {
    get_water_record& task = tree.fertiliserTasks[request.task_id - 1];
    // For task 2 the count of 1 marks the bag as unclaimed. The claim raises it to 2 but leaves
    // the task claimable, so the bag cannot be taken twice while drawGift can still close the
    // task.
    if (task.state == kClaimable && (task.task_id == 1 || task.complete_count == 1)) {
      bags = 1;
      // The second friend has helped by now: the gift waits to be drawn.
      task.complete_count = task.task_id == 2 ? 2 : task.complete_count;
      task.state = task.task_id == 2 ? kClaimable : kClaimed;
    }
  }
  tree.fertiliser += bags;
  if (bags == 0) {
    sandbox_.refused(client.player(), fmt::format("the fertiliser of task {}", request.task_id),
                     "none is ready");
  }
  client.send(notify_dragon_fortune_get_fertilizer{.fertilizer_count = bags,
                                                   .left_fertilizer_count = tree.fertiliser,
                                                   .is_get_gift = helper.empty() ? 0 : 1,
                                                   .nickname2 = helper,
                                                   .result = bags > 0 ? kDone : kFailed});
}

// A gift can wait in two places: in task 2, or as alert kind 4 left by claimFertiliser. The
// request's task id, 2 or 0, says which one is meant, so a draw uses up just one of them.
void FortuneTree::drawGift(Connection& client,
                           const req_dragon_fortune_invite_friend_get_gift& request) {
  Tree& tree = treeOf(client.player());
  get_water_record& invites = tree.fertiliserTasks[1];
  const bool fromTask = request.task_id == 2 && invites.state == kClaimable;
  const bool fromAlert =
      request.task_id == 0 && request.reward_type == 4 && tree.inviteRewardType == 4;
  if (!fromTask && !fromAlert) {
    sandbox_.refused(client.player(), "a friend's gift", "none waits");
    return client.send(notify_dragon_fortune_invite_friend_get_gift{.result = kFailed});
  }
  if (fromTask) invites.state = kClaimed;
  if (fromAlert) tree.inviteRewardType = 0;
  // Each draw gives the next kind, so that a player sees them all.
  const int kind = std::array{kGiftWater, kGiftCoins, kGiftFertiliser}[tree.giftsDrawn++ % 3];
  // The draws run 200 water, 8'888 coins, one bag of fertiliser, then water again. Water and
  // fertiliser join the stock; coins go by mail.
  const int count = kind == kGiftWater ? 200 : kind == kGiftCoins ? 8'888 : 1;
  if (kind == kGiftWater) tree.water += count;
  if (kind == kGiftFertiliser) tree.fertiliser += count;
  if (kind == kGiftCoins) payByMail(client.player(), "好友助力大礼包", count);
  client.send(notify_dragon_fortune_invite_friend_get_gift{
      .gift_type = kind, .gift_count = count, .left_water_count = tree.water, .result = kDone});
}

void FortuneTree::rank(Connection& client, const req_dragon_fortune_watering_competition&) {
  const Account& player = client.player();
  const Tree& tree = treeOf(player);
  constexpr std::array kNames{"青青草原",   "阿福",     "财源滚滚来", "好运连连",
                              "一棵摇钱树", "金玉满堂", "小财迷",     "招财猫",
                              "水滴石穿",   "福星高照", "发发发",     "大吉大利"};
  // The player's place is behind all the rivals, whatever the tree holds: 13 with the default 12.
  // With no rivals the rank is sent as 0.
  const int ownRank = rivals_ + 1;
  // The player's own row comes first. Water is counted in hundreds, so 19'600 shows as 196.
  std::vector<watering_record> rows{{.role_id = static_cast<std::int64_t>(player.role.id),
                                     .nickname = player.role.nickname,
                                     .head_photo = player.role.head_photo,
                                     .level = tree.level,
                                     .watering_count = tree.watered / kCell,
                                     .rank = rivals_ > 0 ? ownRank : 0}};
  // The others from the last place up, which the page turns round.
  for (int rank = rivals_; rank >= 1; --rank) {
    rows.push_back(
        {.role_id = 200'000 + rank * 37,
         .nickname = kNames[(rank - 1) % kNames.size()],
         .head_photo = std::to_string(rank % 2 ? 1000 + rank % 8 + 1 : 2000 + rank % 8 + 1),
         .level = std::max(1, kTopLevel - rank / 3),
         .watering_count = 5'000 / rank + 300,
         .rank = rank});
  }
  // Six days less the part of the clock's day that has passed, so it runs down through a day and
  // starts again at the next. At 43'200 seconds into the day it is 475'200.
  const std::int64_t left = (kEventDays - 1) * kDay - sandbox_.clock.now() % kDay;
  client.send(notify_dragon_fortune_watering_competition{.watering_list = std::move(rows),
                                                         .remain_seconds = static_cast<int>(left)});
}

// Only delivers the mail; the coins travel as its one attachment, and nothing is added to the
// account here.
void FortuneTree::payByMail(Account& player, std::string_view title, int coins) {
  sandbox_.feature<Mailbox>().deliver(
      player, {.title = std::string(title),
               .content = fmt::format("恭喜您获得{}金币，请领取附件。", coins),
               .attachments = {{.award_id = kCoinAward, .award_value = coins}}});
}

// True for a waiting alert of any kind or a claimable task in either list. Scratch cards that are
// ready do not count.
bool FortuneTree::hasClaims(Tree& tree) const {
  const auto claimable = [](const get_water_record& task) { return task.state == kClaimable; };
  return tree.inviteRewardType > 0 || std::ranges::any_of(tree.waterTasks, claimable) ||
         std::ranges::any_of(tree.fertiliserTasks, claimable);
}

}  // namespace pemo::sandbox
