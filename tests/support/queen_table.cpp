/*
 * Plays the queen slot from both ends: wishes pick the deal on the sandbox's side, and the buttons
 * are pressed on the app's side. A wish is a predicate over a deal, built from its landing grid,
 * its cascades and its free spins. A spin hands the wish to the dealer of this account's seat and
 * then taps start; playing on clears the screens in between until the start button is enabled
 * again.
 */
#include "tests/support/queen_table.h"

#include "games/game_mgr.h"
#include "services/session/user_data.h"
#include "tests/support/rooms.h"

namespace pemo {
namespace {

using sandbox::QueenDeal;

constexpr double kLongestRound = 900;
constexpr double kGlance = 0.25;

queen::Grid landingOf(const QueenDeal& deal) {
  return queen::Grid::fromSymbolList(deal.symbolList);
}

// Sums the wins of the cascades, each weighted by its multiplier, and rates them against a bet of
// 1. Wins of 5 at multiplier 2 and 10 at multiplier 3 make 40 times.
queen::BigWin tierOf(const QueenDeal& deal) {
  std::int64_t times = 0;
  for (const auto& cascade : deal.outcome.cascades)
    times += cascade.wins.times * cascade.multiplier;
  return queen::QueenConfig::bigWinOf(times, 1);
}

}  // namespace

namespace queen_wish {

Wish blank() {
  return [](const QueenDeal& deal) {
    return deal.outcome.total == 0 && landingOf(deal).scatters() == 0;
  };
}

Wish cascades(int count) {
  // `count` is captured by value, since the wish outlives this call.
  return [count](const QueenDeal& deal) {
    return std::ssize(deal.outcome.cascades) == count && deal.freeSpins == 0 &&
           landingOf(deal).scatters() < 2 && tierOf(deal) == queen::BigWin::none;
  };
}

Wish bigWin(queen::BigWin tier) {
  return [tier](const QueenDeal& deal) { return tierOf(deal) == tier && deal.freeSpins == 0; };
}

Wish freeGame() {
  return [](const QueenDeal& deal) {
    const queen::Grid grid = landingOf(deal);
    // The landing itself wins nothing, and the anticipation has to begin exactly at the last
    // column.
    return deal.outcome.total == 0 && grid.scatters() == 3 &&
           queen::anticipationColumn(grid) == queen::kColumns - 1;
  };
}

}  // namespace queen_wish

void QueenTable::enter() { enterRoom(world_, roomType_); }

void QueenTable::leave() {
  world_.context().user.getUserData().isNeedAlert = false;
  world_.driver().tap("Button_close");
  world_.until([this] { return !world_.context().games.isInRoom(); }, 2, "the hall");
}

sandbox::Queen::Seat& QueenTable::seat() {
  return world_.sandbox.feature<sandbox::Queen>().seatOf(world_.account(), roomType_);
}

std::int64_t QueenTable::balance() { return rooms(world_).balance(world_.account()); }

int QueenTable::spinsSent() {
  return static_cast<int>(world_.server().received<req_queen_spin>().size());
}

void QueenTable::spin(queen_wish::Wish wish) {
  // The wish has to be in place before the tap, which is what asks for the spin.
  dealer().dealNext(std::move(wish));
  world_.driver().tap("Button_start");
}

void QueenTable::startAuto() {
  world_.driver().press("Button_start");
  // The button stays down while simulated time passes; releasing it without this step would be a
  // plain tap.
  world_.step(1.05);
  world_.driver().release();
}

void QueenTable::reachChoice() {
  spin(queen_wish::freeGame());
  world_.untilVisible("Button_enterfree_start1");
}

void QueenTable::choose(int times) {
  world_.driver().tap(fmt::format("Button_enterfree_start{}", times));
}

bool QueenTable::isReady() {
  return world_.isVisible("Button_start") && world_.driver().isEnabled("Button_start");
}

void QueenTable::playOn() {
  // `waited` counts simulated seconds in steps of 0.25, so the limit of 900 allows 3600 glances. A
  // table that is ready at once returns without a step.
  for (double waited = 0; !isReady(); waited += kGlance) {
    require(waited < kLongestRound, "the queen slot does not come to rest");
    for (const auto name : {"Panel_bigwin", "Button_plusfree_start", "Button_outfree_getprize"}) {
      if (world_.isVisible(name)) world_.driver().tap(name);
    }
    world_.step(kGlance);
  }
}

// The label has to start with a number, or `std::stoll` throws; it stops at the first character
// that is no digit, so "12x" reads 12.
std::int64_t QueenTable::shown(std::string_view label) { return std::stoll(world_.text(label)); }

}  // namespace pemo
