/*
 * Keeps the bet, the free spins and the flags of the current spin, fed by the round's events and
 * the server's messages. onRoundStart settles whether the round is free, onStartSpin opens the
 * wait for a result, and takeResult closes it and books the result. Prices all derive from the bet
 * index through getCellBetScore.
 */
#include "games/zorav/da_game.h"

#include "base/log.h"
#include "games/zorav/events.h"
#include "protocol/wire_values.h"
#include "rules/zorav/cascade.h"
#include "services/config/settings.h"
#include "services/config/tables.h"

namespace pemo::zorav {
namespace {

constexpr float kTurboRollTime = 0.25f;
constexpr int kMostFreeSpins = 99'999;
constexpr std::int64_t kLargestWin = 999'999'999'999;

int freeSpinsWithin(int count) { return std::clamp(count, 0, kMostFreeSpins); }

}  // namespace

std::int64_t winOf(const notify_treasure_zorav_spin_result& result) {
  return std::clamp<std::int64_t>(result.money, 0, kLargestWin);
}

void DAGame::onCreate() {
  // Without a bet the range from 1 to getBetIndexMax() would be upside down, which std::clamp
  // doesn't allow.
  require(getBetIndexMax() > 0, "the room {} has no bets", room().type_id);
  on<event::onRoundStart>([this] {
    rollStopTag = manualStopTag = false;
    // The mode is fixed here for the whole round. The sums of a finished free game stay readable
    // until the next round that isn't free.
    freeMode_ = freeAmount_ > 0;
    if (!freeMode_) freeSumScore_ = freeSumCount_ = 0;
  });
  on<event::onStartSpin>([this] { awaitsResult = true; });
  on<event::onStartAuto>([this] { auto_ = true; });
  on<event::onStopAuto>([this] { auto_ = false; });
}

void DAGame::takeInfo(const notify_treasure_zorav_info& info) {
  // A spin that is under way keeps the bet at which it was sent.
  if (!awaitsResult) setBetIndex(info.locked_bet);
  freeAmount_ = freeSpinsWithin(info.free_spins);
  canBuyFreeGame_ = info.line == 1;
}

bool DAGame::takeResult(const notify_treasure_zorav_spin_result& result) {
  // Taking the flag lets one result through for each spin; a second or late one finds it false.
  if (!std::exchange(awaitsResult, false)) return false;
  // The spin just played is used up before new ones are added: 3 left and 5 won make 7. A paid
  // spin starts from 0, and the inner max keeps it from counting as -1.
  freeAmount_ = freeSpinsWithin(std::max(freeAmount_ - 1, 0) + freeSpinsWithin(result.free_spins));
  if (freeMode_) {
    freeSumScore_ += winOf(result);
    context().log.debug("free count:{} score:{}", ++freeSumCount_, freeSumScore_);
  }
  return true;
}

int DAGame::getBetIndexMax() const { return static_cast<int>(room().extra1.size()); }

void DAGame::setBetIndex(int index) { betIndex_ = std::clamp(index, 1, getBetIndexMax()); }

std::int64_t DAGame::getCellBetScore() const {
  // The bet index counts from 1, the table from 0.
  return room().min_bet * room().extra1[betIndex_ - 1];
}

std::int64_t DAGame::getSumBetScore() const { return getCellBetScore() * kLines; }

int DAGame::getBetLine() const { return kLines; }

std::int64_t DAGame::getBuyPrice() const { return getSumBetScore() * kBuyPriceInBets; }

bool DAGame::isEnoughBuyFree() const {
  return getSelfMoney() > getBuyPrice() && fitsWireInt(getBuyPrice());
}

void DAGame::setSpeedUp() {
  speedUp_ = !speedUp_;
  context().settings.treasureRollTime = speedUp_ ? kTurboRollTime : 0;
}

float DAGame::getRollTime() const { return context().settings.treasureRollTime; }

}  // namespace pemo::zorav
