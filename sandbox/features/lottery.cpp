/*
 * Runs numbered rounds of shares held in one vector, oldest first, where only the last round
 * sells. A purchase gives the player consecutive codes and raises the round's sold count; the one
 * that fills the round sets its draw time and opens the next round. Each tick draws the rounds
 * whose time has come, picks up to three winning shares, mails the prizes to owners who have an
 * account and announces the change. Sales under an empty nickname stand for random other buyers,
 * for whom no codes are stored.
 */
#include "sandbox/features/lottery.h"

#include <algorithm>

#include "sandbox/features/mail.h"
#include "sandbox/features/rooms.h"

namespace pemo::sandbox {
namespace {

constexpr int kFirstRound = 12;
constexpr int kDrawnRounds = 6;
// Must not exceed 10,000, the step between rounds in codeOf, or the codes of neighbouring rounds
// would collide.
constexpr int kShares = 1'000;
constexpr std::array<std::int64_t, 3> kBonuses{500'000, 100'000, 20'000};
constexpr std::int64_t kDay = 24 * 60 * 60;
constexpr std::array kBuyers{"好运来",   "阿福",   "锦鲤本鲤", "招财猫",   "小富婆",
                             "大吉大利", "Lucky7", "欧皇",     "天天向上", "一发入魂"};
// The size of this array bounds the loop in draw, so it must match the three slots of bonuses,
// winningCodes and winners.
constexpr std::array kLevels{"一等奖", "二等奖", "三等奖"};
/// The typed mail of a numbered draw's prize, and the award of coins that it carries.
constexpr unsigned char kDrawPrizeMail = 5;
constexpr int kCoinAward = 1;

// Refusals of a purchase.
constexpr int kClosed = -1;
constexpr int kTooFewShares = -2;
constexpr int kOverLimit = -3;
constexpr int kAgent = -4;
constexpr int kTooPoor = -5;

// Shares count from 0 and codes from 1, so share 3 of round 17 has the code 170004.
int codeOf(int round, int share) { return round * 10'000 + 1 + share; }

}  // namespace

Lottery::Lottery(Sandbox& sandbox) : Feature(sandbox) {
  // Eight rounds, 12 to 19: six already drawn, then 18 waiting for its draw and 19 on sale.
  for (int i = 0; i < kDrawnRounds + 2; ++i) openRound();
  for (int i = 0; i < kDrawnRounds; ++i) {
    Round& round = rounds_[i];
    if (i == kDrawnRounds - 1) {
      // The ready player took part in the latest drawn round.
      Account& player = sandbox.accounts.ready();
      // These are the codes of shares 0 to 3, so the player's sale has to come before the lots of
      // others move the sold count on.
      round.codes[player.role.id] = {codeOf(round.number, 0), codeOf(round.number, 1),
                                     codeOf(round.number, 2), codeOf(round.number, 3)};
      sell(round, player.role.nickname, 4);
    }
    sell(round, "", round.total - round.sold);
    draw(round, /*paysPrizes=*/false);
  }
  Round& waiting = rounds_[kDrawnRounds];
  sell(waiting, "", waiting.total);
  waiting.drawAt = kDrawAfter;
  // Three fifths of 1,000 leaves 400 shares to buy.
  sell(current(), "", kShares * 3 / 5);

  Server& server = sandbox.server;
  server.on(this, &Lottery::tellInfo);
  server.on(this, &Lottery::tellCodes);
  server.on(this, &Lottery::buy);
  server.on<req_crowd_funding_my_return_bonus>([this](Connection& client, const auto&) {
    client.send(notify_crowd_funding_my_return_bonus{
        .total = 8'000, .got = 1'500, .expire = sandbox_.date(-20 * kDay)});
  });
}

// Number 0 means the current round, and an unknown number gives null. The pointer is good only
// until openRound grows the vector.
Lottery::Round* Lottery::roundOf(int number) {
  if (number == 0) return &current();
  const auto round = std::ranges::find(rounds_, number, &Round::number);
  return round == rounds_.end() ? nullptr : &*round;
}

void Lottery::openRound() {
  // The first round has no predecessor to count from, as current() needs a vector that is not
  // empty.
  const int number = rounds_.empty() ? kFirstRound : current().number + 1;
  rounds_.push_back({.number = number, .total = kShares, .bonuses = kBonuses});
}

void Lottery::sell(Round& round, std::string nickname, int count) {
  // Others buy in small lots.
  while (nickname.empty() && count > 0) {
    const int lot = std::min(count, sandbox_.random.between(1, kMostPerRound));
    // The recursion goes one level deep, because a picked name is not empty and so skips this
    // loop. Once the lots are sold, count is 0 and the outer call returns below.
    sell(round, sandbox_.random.pick(kBuyers), lot);
    count -= lot;
  }
  if (count <= 0) return;
  // The earlier purchases were made a minute apart.
  constexpr std::int64_t kMinutesBack = 40;
  // The first purchase of a round is dated 40 minutes back and the eleventh 30; from the
  // forty-first on they are dated now.
  const std::int64_t minutesAgo =
      std::max<std::int64_t>(0, kMinutesBack - std::ssize(round.buyers));
  round.buyers.push_back(
      {.nickname = std::move(nickname), .count = count, .buytime = sandbox_.date(minutesAgo * 60)});
  round.sold += count;
}

void Lottery::sellOut() {
  Round& round = current();
  sell(round, "", round.total - round.sold);
  // Set before openRound, whose push_back may move the rounds and leave this reference dangling.
  round.drawAt = sandbox_.clock.elapsed() + kDrawAfter;
  openRound();
  sandbox_.server.push(notify_crowd_funding_state_change{});
}

void Lottery::drawNow() {
  for (Round& round : rounds_) {
    // A draw time equal to the present counts as due in tick, so moving it here is enough.
    if (round.drawAt) round.drawAt = sandbox_.clock.elapsed();
  }
  tick();
}

void Lottery::tick() {
  bool changed = false;
  for (Round& round : rounds_) {
    if (!round.drawAt || *round.drawAt > sandbox_.clock.elapsed()) continue;
    draw(round);
    changed = true;
  }
  if (changed) sandbox_.server.push(notify_crowd_funding_state_change{});
}

// Clears the draw time first, so that a later tick does not draw the round again. The flag holds
// back only the mail; winners and codes are recorded either way.
void Lottery::draw(Round& round, bool paysPrizes) {
  round.drawAt.reset();
  // Shuffling all sold shares and taking the first ones gives winners that cannot repeat. With
  // fewer than three shares sold, the remaining levels stay empty.
  std::vector<int> shares(round.sold);
  std::ranges::generate(shares, [share = 0]() mutable { return share++; });
  sandbox_.random.shuffle(shares);
  for (std::size_t level = 0; level < kLevels.size() && level < shares.size(); ++level) {
    const int code = codeOf(round.number, shares[level]);
    round.winningCodes[level] = code;
    // Stands as the winner's name unless the code turns out to belong to a player with an account.
    std::string name = sandbox_.random.pick(kBuyers);
    for (const auto& [id, codes] : round.codes) {
      if (std::ranges::find(codes, code) == codes.end()) continue;
      Account* owner = sandbox_.accounts.byId(id);
      if (!owner) continue;
      name = owner->role.nickname;
      // The prize waits in the mail, as the news of it says.
      if (paysPrizes) {
        sandbox_.feature<Mailbox>().deliver(
            *owner,
            {.email_type = kDrawPrizeMail,
             .content = fmt::format("{},{}", round.number, round.bonuses[level]),
             .attachments = {{.award_id = kCoinAward, .award_value = round.bonuses[level]}}});
      }
      if (Connection* client = sandbox_.server.connectionOf(*owner)) {
        client->send(notify_crowd_funding_bonus{.round = round.number,
                                                .level = static_cast<int>(level) + 1,
                                                .money = round.bonuses[level]});
      }
    }
    round.winners[level] = fmt::format("{} 幸运号{}", name, code);
  }
}

void Lottery::tellInfo(Connection& client, const req_crowd_funding_info& request) {
  notify_crowd_funding_info info{.rounds = static_cast<int>(rounds_.size()),
                                 .min_round = rounds_.front().number,
                                 .current_round = current().number};
  // A round that is gone gets a blank page.
  if (const Round* round = roundOf(request.round)) {
    info.total = round->total;
    info.sold = round->sold;
    info.bonus1 = round->bonuses[0];
    info.bonus2 = round->bonuses[1];
    info.bonus3 = round->bonuses[2];
    info.got_bonus1 = round->winners[0];
    info.got_bonus2 = round->winners[1];
    info.got_bonus3 = round->winners[2];
    info.buy_list = round->buyers;
    info.status = round->drawAt ? 1 : 0;
    if (round->drawAt) {
      // date() takes seconds ago, so a draw that is still to come needs a negative number: 20
      // seconds before the draw it is given -20.
      info.round_time =
          sandbox_.date(static_cast<std::int64_t>(sandbox_.clock.elapsed() - *round->drawAt));
    }
  }
  client.send(info);
}

void Lottery::tellCodes(Connection& client, const req_crowd_funding_my_code& request) {
  notify_crowd_funding_my_code reply;
  if (const Round* round = roundOf(request.round)) {
    // A round that has not been drawn reports 0, which codeOf never yields for these round
    // numbers.
    reply.got_code1 = round->winningCodes[0].value_or(0);
    reply.got_code2 = round->winningCodes[1].value_or(0);
    reply.got_code3 = round->winningCodes[2].value_or(0);
    if (const auto own = round->codes.find(client.player().role.id); own != round->codes.end()) {
      reply.my_codes = own->second;
    }
  }
  client.send(reply);
}

// Returns 0 when the purchase may go ahead. The first failed test decides the answer, so a forced
// refusal wins over the rest.
int Lottery::refusalOf(const Account& player, int count) {
  const Round& round = current();
  if (refusal) return *refusal;
  if (player.role.agent_level != 0) return kAgent;
  if (count < 1 || count > kMostPerRound || round.drawAt) return kClosed;
  if (round.sold + count > round.total) return kTooFewShares;
  const auto own = round.codes.find(player.role.id);
  // The limit covers the whole round, not one purchase: a player with 8 codes may buy 2 more, but
  // not 3.
  if ((own == round.codes.end() ? 0 : std::ssize(own->second)) + count > kMostPerRound)
    return kOverLimit;
  return player.role.money < count * kSharePrice ? kTooPoor : 0;
}

void Lottery::buy(Connection& client, const req_crowd_funding_buy& request) {
  Account& player = client.player();
  if (const int refused = refusalOf(player, request.count)) {
    sandbox_.refused(player, fmt::format("{} shares of the 100%-win lottery", request.count),
                     fmt::format("its refusal is {}", refused));
    return client.send(notify_crowd_funding_buy{.result = refused});
  }
  const std::int64_t cost = request.count * kSharePrice;
  require(player.addMoney(-cost), "the shares' price {} is not covered", cost);
  Round& round = current();
  std::vector<int>& codes = round.codes[player.role.id];
  // Codes are numbered from the sold count, so this must run before sell() raises it. With 600
  // shares sold in round 19, buying 3 gives 190601, 190602 and 190603.
  for (int share = 0; share < request.count; ++share)
    codes.push_back(codeOf(round.number, round.sold + share));
  sell(round, player.role.nickname, request.count);
  sandbox_.feature<Rooms>().tellCoins(player);
  // A positive result is the number of shares bought; refusals use the same field with negative
  // values.
  client.send(notify_crowd_funding_buy{.cost = cost, .result = request.count});
  // Comes last because sellOut opens a new round, after which the references to this round and its
  // codes may dangle.
  if (round.sold == round.total) sellOut();
}

}  // namespace pemo::sandbox
