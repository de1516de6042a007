/*
 * Runs the round from request to follow-up. reqtgdSpin or buyFreeGame opens it through startSpin,
 * onSpinResult waits for the reels' least rolling time and shows the result, endRound closes it,
 * and goOn chooses between stopping, a free game screen and the next spin. spinning_ spans all of
 * this up to endRound and keeps a second spin out. After a lost connection giveUpSpin closes the
 * round instead, and the server's info restores the state.
 */
#include "games/zorav/game_main.h"

#include "engine/render/warm_pictures.h"
#include "engine/stage.h"
#include "games/zorav/audio.h"
#include "games/zorav/da_game.h"
#include "games/zorav/events.h"
#include "games/zorav/ui_buy.h"
#include "games/zorav/ui_free.h"
#include "games/zorav/ui_main.h"
#include "games/zorav/ui_menu.h"
#include "games/zorav/ui_win.h"
#include "protocol/wire_values.h"
#include "services/config/local_str.h"
#include "services/network/net_mgr.h"
#include "ui/boxes/boxes.h"
#include "ui/game_notice_mgr.h"

namespace pemo::zorav {
namespace {

constexpr std::string_view kTimerTagStopRoll = "kTimerTagStopRoll";
constexpr float kPortraitTurn = -90;
constexpr int kRollStopPollFrames = 2;
constexpr float kExtraSpinsPause = 1;
constexpr float kSummaryPause = 2;
constexpr float kChainPause = 0.4f;

}  // namespace

GamePackage GameMain::package() const {
  return {.DAGame = component<DAGame>, .Audio = component<Audio>};
}

std::vector<std::string> GameMain::initZOrder() const {
  return {"UIMenu", "UIFree", "UIWin", "UIBuy", "UIRule", "UISetting"};
}

void GameMain::doLayout(Node& node) {
  node.setAnchor({0.5f, 0.5f}).setPosition(getRoot().getMidPos()).setRotation(kPortraitTurn);
  node.setFollow({.position = {0.5f, 0.5f}});
}

void GameMain::onCreate() {
  context().notice.close();
  createCOM<UIMain>();
  createCOM<UIMenu>();
  createCOM<UIWin>();
  createCOM<UIBuy>();
  keepPicturesWarm(getRoot(), {"res/common/fx/", "res/game/zorav/font/", "res/game/zorav/pic/fx_",
                               "res/game/zorav/pic/treasure_", "res/game/zorav/pic/win_title_"});

  on<game_event::onClear>([this] { context().notice.show(); });
  // A spin without its result is given up, and an info request without its reply is sent again.
  // With neither open there is nothing to repair.
  on<game_event::onReconnectSuccess>([this] {
    if (data().awaitsResult) {
      coroutine(giveUpSpin());
    } else if (awaitsInfo_) {
      reqZoravInfo();
    }
  });
  regNetEvent(&DAGame::takeInfo, &GameMain::onInfo);
  regNetEvent(&DAGame::takeResult, &GameMain::onSpinResult);
  reqZoravInfo();
}

DAGame& GameMain::data() const { return COM<DAGame>(); }

// The free game's screens are created at first use, unlike those made in onCreate.
UIFree& GameMain::freeScreens() { return hasCOM<UIFree>() ? COM<UIFree>() : createCOM<UIFree>(); }

void GameMain::reqZoravInfo() {
  awaitsInfo_ = true;
  context().net.sendSyn(req_treasure_zorav_info{});
}

void GameMain::onInfo(const notify_treasure_zorav_info&) {
  awaitsInfo_ = false;
  // A spin that overtook the reply finds the free spins when it ends.
  if (spinning_) return;
  post(event::onUpdateBetScore{data().getBetIndex()});
  COM<UIMain>().showBalance();
  if (data().getFreeAmount() > 0) {
    data().setFreeMode(true);
    offerFreeGame();
  } else if (data().isFreeMode()) {
    // The spin that was lost was the last free one.
    freeScreens().showOverFree();
  }
}

bool GameMain::reqtgdSpin() {
  if (spinning_) return false;
  // This comes before the check of the coins because DAGame sets the free mode on it, and
  // isMeetPay lets a free spin pass whatever the balance.
  post(event::onRoundStart{});
  if (!data().isMeetPay()) {
    showMoneyTip();
    post(event::resetMenu{});
    return false;
  }
  startSpin();
  context().net.sendSyn(
      req_treasure_zorav_spin{.line = data().getBetLine(), .bet_index = data().getBetIndex()});
  return true;
}

void GameMain::buyFreeGame() {
  if (spinning_ || data().getFreeAmount() > 0) return;
  const req_treasure_zorav_buy_spin request{.line = data().getBetLine(),
                                            .bet_index = data().getBetIndex(),
                                            .money = toWireInt(data().getBuyPrice())};
  // Set ahead of the events, so that their listeners already see a bought spin.
  data().setBuyGame(true);
  post(event::onRoundStart{});
  startSpin();
  context().net.sendSyn(request);
}

void GameMain::showMoneyTip() {
  context().boxes.tips.show(context().texts.get("money_not_enough"), {}, Orientation::portrait);
}

void GameMain::startSpin() {
  spinning_ = true;
  // DAGame starts to await the result on this event. It has to precede the request, or takeResult
  // would turn the reply down.
  post(event::onStartSpin{});
  getRoot().onceTimer(kTimerTagStopRoll, data().getRollTime(),
                      [this] { data().rollStopTag = true; });
}

Task GameMain::onSpinResult(notify_treasure_zorav_spin_result result, bool awaited) {
  if (!awaited) co_return;
  while (!data().rollStopTag) co_await WaitForFrames(kRollStopPollFrames);
  co_await COM<UIMain>().onRun(result);
  // The round must be closed before goOn, whose call of reqtgdSpin is refused while spinning_ is
  // true.
  endRound();
  co_await goOn(result.free_spins);
}

void GameMain::endRound() {
  spinning_ = false;
  // The mark of a bought game outlives its first spin and falls only when no free spins are left.
  if (data().getFreeAmount() == 0) data().setBuyGame(false);
  post(event::onRoundEnd{});
}

Task GameMain::goOn(int freeSpinsWon) {
  // The count already includes this result, while isFreeMode still tells how the finished spin was
  // played. Spins left after a normal spin therefore mean a new free game, and none left after a
  // free one mean its end.
  const bool spinsLeft = data().getFreeAmount() > 0;
  if (data().isFreeMode()) {
    if (!spinsLeft) {
      co_await WaitForSeconds(kSummaryPause);
      co_return freeScreens().showOverFree();
    }
    if (freeSpinsWon > 0) {
      freeScreens().showGotFree(freeSpinsWon);
      co_await WaitForSeconds(kExtraSpinsPause);
    }
  } else if (spinsLeft) {
    co_return offerFreeGame();
  } else if (!data().isAutoing()) {
    co_return;
  }
  // Reached with free spins left in a free game, or with auto play on in the normal one. Should
  // another spin begin during the pause, reqtgdSpin does nothing.
  co_await WaitForSeconds(kChainPause);
  reqtgdSpin();
}

void GameMain::offerFreeGame() {
  // Called only to make sure that the screens exist before the menu is told of the free game.
  freeScreens();
  COM<UIMain>().enableBuyButton(false);
  COM<UIMenu>().onFree(data().getFreeAmount());
}

/// The server may or may not have played the spin, so it is never sent again: the info tells how
/// things stand.
Task GameMain::giveUpSpin() {
  // Cleared first, so that a result arriving during the stop is refused, and takeInfo may set the
  // bet again.
  data().awaitsResult = false;
  data().setBuyGame(false);
  if (data().isAutoing()) post(event::onStopAuto{});
  co_await COM<UIMain>().stopOnOldBoard();
  // The info is asked for after the round has closed, because onInfo returns early while a spin is
  // under way.
  endRound();
  reqZoravInfo();
}

}  // namespace pemo::zorav
