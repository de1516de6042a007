/*
 * Runs each spin as a chain of callbacks. requestSpin() starts the reels and sends the request,
 * receiveResult() evaluates the answer and gives the reels their grid, and their landing starts
 * calculateScore(), which steps through the cascades by timers. stopRollEnd() then branches into
 * paid or free play, and goOn() either spins again or hands the buttons back. isScroll_ keeps a
 * second spin from starting in between.
 */
#include "games/queen/spin_flow.h"

#include <utility>

#include "services/config/local_str.h"
#include "ui/boxes/boxes.h"

namespace pemo::queen {
namespace {

// Seconds from the burst of a cascade.
constexpr float kWinShownAt = 0.3f;
constexpr float kRefillAt = 1.1f;
constexpr float kNextCascadeAt = 2.1f;

constexpr float kAutoPause = 0.2f;
/// The time that a credited win takes to float up.
constexpr float kCreditPause = 0.7f;

/// Far above any room's bets, and low enough for every win to fit into 64 bits.
constexpr std::int64_t kHighestLineBet = 1'000'000'000;

/// Empty unless every bet can be played.
std::vector<std::int64_t> betsOf(const notify_queen_info& info) {
  std::vector<std::int64_t> bets;
  for (const int multiple : info.bet_index) {
    // Dividing the limit tests the product without overflowing: for a multiple of 5, singlebet may
    // be 200,000,000 at most. One bad entry empties the list, as leaving it out would shift the
    // positions that the server counts by.
    if (multiple <= 0 || info.singlebet <= 0 || info.singlebet > kHighestLineBet / multiple) {
      return {};
    }
    bets.push_back(info.singlebet * multiple);
  }
  return bets;
}

}  // namespace

SpinFlow::SpinFlow(SceneRefs scene, std::function<void()> sendSpin)
    : QueenComponent(scene),
      sendSpin_(std::move(sendSpin)),
      player_(scene),
      wins_(scene),
      multiplier_(scene),
      reels_(scene, [this] { calculateScore(1); }),
      controls_(scene, [this] { requestSpin(); }),
      bigWin_(scene, controls_, [this](BigWinLayer::ClosedBy cause) { afterBigWin(cause); }),
      freeGame_(scene, multiplier_,
                {.onReady = [this] { goOn(); },
                 .onCollected =
                     [this] {
                       creditWin(PlayerCorner::Count::atOnce);
                       wins_.showTotalWin(state_.winMoneyToltal);
                     }}) {}

void SpinFlow::applyInfo(const notify_queen_info& info) {
  state_.betList = betsOf(info);
  // Clamped only after the list is replaced, because clampBet() goes by the list's new size.
  state_.betIndex = state_.clampBet(info.locked_bet);
  controls_.setBetString();
  player_.setBalance(info.balance);
  state_.winInBalance = state_.winMoneyToltal;
  // A spin that has overtaken the info brings the newer word.
  if (!isScroll_) resumeFreeGame(info);
}

void SpinFlow::resumeFreeGame(const notify_queen_info& info) {
  const bool awaitsChoice = info.choose_count >= QueenConfig::kLeastFreeSpins;
  // The mark is used up by the first info that gets here. If no choice and no spins are left, the
  // lost spin was the last one, and the free game still has to be finished.
  const bool lostFreeSpin = std::exchange(lostFreeSpin_, false);
  state_.option = QueenConfig::findFreeOption(info.free_multiple).value_or(state_.option);
  if (!awaitsChoice && info.free_spins <= 0) {
    if (lostFreeSpin) freeGame_.finish();
    return;
  }

  context_.boxes.gameTips.close();
  controls_.setButtonStatus(false);
  // Far beyond any real win, and small enough that no sum of wins overflows.
  constexpr std::int64_t kMostWon = 1'000'000'000'000'000;
  state_.freeTotalMoney = std::clamp<std::int64_t>(info.free_total, 0, kMostWon);
  state_.winMoneyToltal =
      state_.freeTotalMoney + std::clamp<std::int64_t>(info.trigger_win, 0, kMostWon);
  // The balance already counts these wins. A free total of 500 and a trigger win of 200 make both
  // fields 700, which leaves nothing of them to credit again.
  state_.winInBalance = state_.winMoneyToltal;
  state_.freeCount = info.free_spins;
  if (awaitsChoice) {
    freeGame_.offerChoice(info.choose_count);
  } else {
    freeGame_.enterFree();
  }
}

void SpinFlow::requestSpin() {
  if (isScroll_) return;
  if (state_.betList.empty()) return context_.boxes.fly.show("获取游戏配置失败，请重新进入游戏");
  if (!state_.isFree && !state_.canPay()) return refuseSpin();

  // Both flags are set before the request goes out, since receiveResult() drops any answer that
  // finds isWaitResult false.
  isScroll_ = state_.isWaitResult = true;
  // Remembered for the pause at the end of the cascades, as auto play may be switched while the
  // reels turn.
  startedInAuto_ = state_.isAuto;
  wins_.beginSpin();
  reels_.roll();
  sendSpin_();
  if (state_.isFree) {
    freeGame_.setFreeCount(state_.freeCount - 1);
  } else {
    player_.takeStake();
  }
  controls_.setBetString();
  controls_.setButtonStatus(false);
}

void SpinFlow::refuseSpin() {
  showNumber("winMoney", 0);
  context_.boxes.fly.show(player_.isOnCard() ? context_.texts.get("giftcard_tips_endunfinish")
                                             : "您的金币不足,请及时充值!");
  controls_.resetBtnStaues();
}

void SpinFlow::receiveResult(const notify_queen_spin_result& result) {
  // Taking the flag lets one result through per request. A repeated one, or one that arrives after
  // abandonSpin(), is ignored.
  if (!std::exchange(state_.isWaitResult, false)) return;
  state_.result = result;
  state_.freeCount = result.left_free_spins;
  Grid grid = Grid::fromSymbolList(result.symbol_list);
  // Evaluated before the grid is moved to the reels, at the bet position that the result names and
  // with the ladder of the current mode.
  outcome_ = evaluate(grid, state_.betAt(result.bet_index), state_.ladder());
  reels_.stopRoll(std::move(grid));
}

void SpinFlow::abandonSpin() {
  isScroll_ = state_.isWaitResult = state_.rollStopTag = false;
  lostFreeSpin_ = state_.isFree;
  reels_.abandon();
  if (!state_.isFree) controls_.resetBtnStaues();
}

void SpinFlow::calculateScore(int step) {
  Node& window = node("Panel");
  if (step > std::ssize(outcome_.cascades)) {
    wins_.showTotalWin(state_.spinWin());
    window.after(startedInAuto_ ? kAutoPause : 0, [this] { stopRollEnd(); });
    return;
  }

  // The timers below keep a reference into outcome_, so it must not be replaced before the last
  // cascade is done; isScroll_ ensures this by blocking new spins. With two cascades, the third
  // call comes 4.2 seconds after the first burst and ends the spin.
  const Cascade& cascade = outcome_.cascades[step - 1];
  reels_.burst(cascade.wins);
  multiplier_.cannonPopAction(step);
  window.after(kWinShownAt, [this, &cascade] { wins_.addWin(cascade.amount); });
  window.after(kRefillAt, [this, &cascade, step] {
    reels_.refill(cascade.wins);
    multiplier_.levelUp(step);
  });
  window.after(kNextCascadeAt, [this, step] { calculateScore(step + 1); });
}

void SpinFlow::stopRollEnd() {
  isScroll_ = state_.rollStopTag = false;
  multiplier_.reset();
  if (state_.isFree) return endFreeSpin();
  if (state_.result.free_spins <= 0) return endPaidSpin();

  // The win of this spin is credited with the free game's.
  state_.isFree = true;
  freeGame_.setFreeCount(state_.result.left_free_spins);
  reels_.playScatterAni();
  freeGame_.offerChoice(state_.result.free_spins);
}

void SpinFlow::endPaidSpin() {
  wins_.markLargeWin();
  // A celebrated win is credited by afterBigWin() instead, so returning here keeps it from being
  // credited twice.
  if (celebrate()) return;
  const bool hasWon = state_.winMoneyToltal > 0;
  if (hasWon) creditWin(PlayerCorner::Count::up);
  goOnAfter(hasWon && state_.isAuto ? kCreditPause : 0);
}

void SpinFlow::endFreeSpin() {
  // The last free spin goes straight to the closing of the free game, without a big win of its
  // own.
  if (state_.result.left_free_spins <= 0) return freeGame_.finish();
  if (!celebrate()) goOnFreely();
}

bool SpinFlow::celebrate() {
  // The tier is measured against the bet on one line, not the total stake. In a free game the win
  // is curFreeWin.
  const BigWin tier = QueenConfig::bigWinOf(state_.spinWin(), state_.lineBet());
  if (tier != BigWin::none) bigWin_.playBigWinAni(tier);
  return tier != BigWin::none;
}

void SpinFlow::afterBigWin(BigWinLayer::ClosedBy cause) {
  const bool isTouched = cause == BigWinLayer::ClosedBy::touch;
  if (!state_.isFree) {
    creditWin(PlayerCorner::Count::up);
    return goOnAfter(kCreditPause);
  }
  const bool pauses = isTouched || (state_.isAuto && state_.result.new_free_spins <= 0);
  node("Node_userInfo").after(pauses ? kCreditPause : 0, [this] { goOnFreely(); });
}

void SpinFlow::creditWin(PlayerCorner::Count count) {
  player_.creditWin(count);
  if (player_.checkQueenFinish() && state_.isAuto) controls_.resetBtnStaues();
}

void SpinFlow::goOnFreely() {
  if (state_.result.new_free_spins <= 0) return requestSpin();
  reels_.playScatterAni();
  freeGame_.showBingoFreeAgain(state_.result.new_free_spins);
}

void SpinFlow::goOn() {
  if (state_.isFree || state_.isAuto) return requestSpin();
  // This may run after a pause, so the buttons stay off if a spin is under way by then.
  if (!isScroll_) controls_.setButtonStatus(true);
}

void SpinFlow::goOnAfter(float seconds) {
  if (seconds == 0) return goOn();
  node("Node_userInfo").after(seconds, [this] { goOn(); });
}

}  // namespace pemo::queen
