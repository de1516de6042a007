/*
 * Takes the main layer through a spin. The stake comes off the shown balance when the spin starts,
 * the reels roll until a result arrives, and onRun() then stops them, plays the cascades and
 * settles the win. Events trigger the first part, while the second is a coroutine whose awaits fix
 * the order of the steps. Free spins cost nothing here and leave the balance alone until the free
 * game is over. What the buttons and the balance show is worked out from DAGame, except for
 * curRich_, which carries an experience room's balance from one spin to the next.
 */
#include "games/zorav/ui_main.h"

#include "base/log.h"
#include "engine/widgets/button.h"
#include "games/zorav/audio.h"
#include "games/zorav/cascade_show.h"
#include "games/zorav/da_game.h"
#include "games/zorav/events.h"
#include "games/zorav/reel_stop.h"
#include "games/zorav/skin.h"
#include "games/zorav/ui_buy.h"
#include "games/zorav/ui_free.h"
#include "games/zorav/ui_win.h"
#include "services/config/settings.h"
#include "services/config/tables.h"
#include "services/session/user_data.h"
#include "ui/animation/ani.h"
#include "ui/boxes/boxes.h"
#include "ui/frame_cover.h"

namespace pemo::zorav {
namespace {

constexpr std::array kHighRooms{544, 545, 546};
constexpr Vec2 kFloatOffset{-230, 30};
constexpr float kAfterBigWin = 0.5f;

}  // namespace

UIMain::UIMain(GameBase& game) : GameCOM(game) {}

UIMain::~UIMain() = default;

DAGame& UIMain::data() const { return COM<DAGame>(); }

// The layout is loaded first because everything after it looks up nodes by name, and the board's
// displays do so while they are built. The events are bound last, so no handler can run before
// board_ exists.
void UIMain::onCreate() {
  loadLayout("layout/LayerMain");
  for (const char* backdrop : {"Image_top_bg", "Image_top_bg_free"}) coverFrame(node(backdrop));
  getScene().addSpriteFrames("res/game/zorav/pic/sdbgj_icon_items.plist");
  // The user's money is replaced before showBalance() below puts up the first balance.
  if (room().isExperienceRoom()) {
    context().user.setMoney(context().user.getUserData().tiyanfangMoney);
    context().boxes.gameTips2.show();
  }
  board_ = std::make_unique<BoardView>(*this);
  showBalance();
  onUpdateBetScore();
  showBuyButton();
  onClick("Button_buyGame", [this] {
    COM<Audio>().playBuyGame();
    COM<UIBuy>().show();
  });
  bindEvents();
}

void UIMain::bindEvents() {
  on<event::onRoundStart>(&UIMain::onRoundStart);
  on<event::onStartSpin>(&UIMain::onStartSpin);
  // A bought game keeps the button greyed after a round, whereas resetMenu frees it without a
  // condition.
  on<event::onRoundEnd>([this] { enableBuyButton(!data().isBuyGame()); });
  on<event::resetMenu>([this] { enableBuyButton(true); });
  on<event::onUpdateBetScore>(&UIMain::onUpdateBetScore);
  // UIMenu::changeBet also posts this for a step up that leaves the index where it was, so
  // pressing plus at the maximum plays the animation again.
  on<event::onAddBetScore>([this](const event::onAddBetScore& bet) {
    if (bet.betIndex == data().getBetIndexMax()) {
      Ani::playMaxBetAni(context().audio, node("Text_SumBet"));
    }
  });
  on<event::onStartAuto>(&UIMain::showBuyButton);
  on<event::onStopAuto>(&UIMain::showBuyButton);
  on<event::onFreeStart>([this] {
    showBetingInfo(false);
    board_->effects.zoomoutFreeAni();
  });
  on<event::onFreeOver>(&UIMain::onFreeOver);
}

// A spin.

void UIMain::onRoundStart() {
  board_->win.reset();
  board_->ways.reset();
  board_->multiplier.resetWinTimesAniamtion();
  // Stays off until onRoundEnd or resetMenu turns it on again.
  enableBuyButton(false);
}

void UIMain::onStartSpin() {
  board_->effects.hideAllIconAni();
  if (!data().isFreeMode()) takeStake();
  // Started but not awaited: the roll goes on by itself, and onRun() or stopOnOldBoard() joins it
  // later through readyToStop().
  coroutine(board_->reels.startRoll(data().isSpeedUp(), data().isFreeMode()));
}

// The result is taken by value, so the coroutine keeps its own copy across every await.
Task UIMain::onRun(notify_treasure_zorav_spin_result result) {
  CascadeRun run(result, board_->multiplier.first(data().isFreeMode()));
  board_->reels.setBoard(run.board());
  co_await board_->reels.readyToStop();

  stop_ = std::make_unique<ReelStop>(*board_);
  // Free spins take the staggered stop even with speed-up on. In a paid spin either speed-up or
  // the stop button, which sets manualStopTag, picks the quick one.
  const bool hurried = !data().isFreeMode() && (data().isSpeedUp() || data().manualStopTag);
  co_await (hurried ? stop_->quick() : stop_->staggered());
  co_await showCascades(*board_, run);
  co_await finishSpin(winOf(result), run.sumTimes());
}

Task UIMain::finishSpin(std::int64_t money, std::int64_t sumTimes) {
  if (const int level = bigWinLevel(sumTimes); level > 0) {
    co_await COM<UIWin>().playBigWinAni(money, level, data().isSpeedUp());
    // playBigWinAni() returns one second after its count and climb are done, and its close timer
    // runs for two. Half a second more puts the change of background at 1.5 seconds, still behind
    // the overlay unless a tap has closed it.
    co_await WaitForSeconds(kAfterBigWin);
    board_->win.showBigWinBackground();
  }
  floatAmount(money);
  // The win as reckoned from the multipliers: 40 times at a cell bet of 5 gives 200. The amount
  // that floats up is `money`, from the result, and a debug build setting logs any difference
  // between the two.
  const std::int64_t win = sumTimes * data().getCellBetScore();
  // Without a win curRich_ stays as takeStake() left it, with the stake already off.
  if (win > 0) curRich_ = data().getSelfMoney();
  if (data().isFreeMode()) {
    COM<UIFree>().flushFreeScore(data().getFreeSumScore(), win);
  } else {
    countBalanceUp();
  }
  if (context().settings.flags.GAME_DEBUG && money != win) {
    context().log.print("服务端分数:{} 客户端自己算的分数{} 倍数:{}", money, win, sumTimes);
  }
}

// The reels get no new board, so they stop on the one they had. Rereading the balance at the end
// replaces the figure from which takeStake() had subtracted the stake.
Task UIMain::stopOnOldBoard() {
  co_await board_->reels.readyToStop();
  stop_ = std::make_unique<ReelStop>(*board_);
  co_await stop_->quick();
  showBalance();
}

// The balance and the bet.

void UIMain::showBalance() {
  curRich_ = data().getSelfMoney();
  flushHaveCoin(node<Label>("Text_Coin"), curRich_);
}

void UIMain::takeStake() {
  const std::int64_t charge = data().isBuyGame() ? data().getBuyPrice() : data().getSumBetScore();
  // An ordinary room starts from the data's balance each time. An experience room goes on from its
  // own figure: 1000 with a total bet of 50 becomes 950, and the next stake comes off that.
  if (!room().isExperienceRoom()) curRich_ = data().getSelfMoney();
  curRich_ -= charge;
  flushHaveCoin(node<Label>("Text_Coin"), curRich_);
  floatAmount(-charge);
}

void UIMain::countBalanceUp() {
  playScoreAddAni(node<Label>("Text_Coin"), data().getSelfMoney(), data().isAutoing());
}

void UIMain::floatAmount(std::int64_t change) {
  if (change == 0) return;
  const auto kind = change > 0 ? AddSubTips::Kind::gain : AddSubTips::Kind::loss;
  // The format writes the sign for gains too: 120 shows as "+120" and -50 as "-50".
  context().boxes.add_sub_tips.show(node("Node_bottom"), fmt::format("{:+}", change), kind,
                                    kFloatOffset);
}

void UIMain::onUpdateBetScore() {
  setText("Text_BetScore", std::to_string(data().getCellBetScore()));
  setText("Text_SumBet", std::to_string(data().getSumBetScore()));
}

void UIMain::showBetingInfo(bool isShow) {
  for (const char* name : {"Image_11", "Image_12", "Image_13"}) node(name).setVisible(isShow);
}

// The free game and its button.

void UIMain::onSkinChage(bool isFree) {
  data().setBuyGame(false);
  board_->multiplier.resetFreeGame();
  // initTips() goes by the data's free mode and not by `isFree`, so the two must agree when this
  // runs.
  board_->win.initTips();
  applySkin(*this, isFree);
  if (isFree) node("Button_buyGame").hide();
}

// finishSpin() does not touch the balance during free spins, so it catches up here in one count.
// The buy button is judged afresh, which brings it back only if the data has left free mode.
void UIMain::onFreeOver() {
  showBetingInfo(true);
  showBuyButton();
  board_->win.hideGlows();
  floatAmount(data().getFreeSumScore());
  countBalanceUp();
}

bool UIMain::isHighRoom() const { return std::ranges::count(kHighRooms, room().type_id) > 0; }

void UIMain::showBuyButton() {
  node("Button_buyGame").setVisible(!isHighRoom() && !data().isAutoing() && !data().isFreeMode());
}

void UIMain::enableBuyButton(bool enabled) {
  node<Button>("Button_buyGame").setUsable(enabled);
  node<Sprite>("Image_3").setPicture(picPath(enabled ? "zorav_gmyx_txt" : "zorav_gmyx_txt_gray"));
}

}  // namespace pemo::zorav
