/*
 * Shows the player's money and keeps the balance of a challenge card. `takeStake` and `creditWin`
 * change `state_.myMoney` only on a card; in a room they just show the movement, and `setBalance`
 * brings the real figure. On a card, each stake and each win therefore has to be passed in exactly
 * once.
 */
#include "games/queen/player_corner.h"

#include <utility>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "games/framework/money_text.h"
#include "games/game_mgr.h"
#include "services/session/user_data.h"
#include "ui/animation/ani.h"
#include "ui/boxes/boxes.h"
#include "ui/common_func.h"

namespace pemo::queen {
namespace {

constexpr Vec2 kFloatingMoneyPlace{210, 35};

}  // namespace

PlayerCorner::PlayerCorner(SceneRefs scene) : QueenComponent(scene) {
  const notify_roleinfo_msg& role = context_.user.getRoleInfo();
  node<Sprite>("image_head_bg")
      .setPicture(CommonFunc::headPicture(context_.stage, role.head_photo));
  node<Label>("myName").setText(role.nickname);
  flushHaveCoin(node<Label>("myCoin"), state_.myMoney);
}

bool PlayerCorner::isOnCard() const { return context_.user.getUserData().isFromGifCardEnterGame; }

void PlayerCorner::setBalance(std::int64_t balance) {
  // A negative balance counts as 0. The check below looks at the raw value: 3000000000 does not
  // fit into 32 bits, so in a room the slot shows it while the role's money is not updated.
  state_.myMoney = std::max<std::int64_t>(balance, 0);
  flushHaveCoin(node<Label>("myCoin"), state_.myMoney);
  // The role's own record is narrower than the slot's.
  if (isOnCard() || std::in_range<std::int32_t>(balance)) context_.user.setMoney(state_.myMoney);
}

void PlayerCorner::takeStake() {
  // Written before the card's balance changes, or the bet would come off twice. With 1000 and a
  // bet of 50 the label shows 950, while in a room `myMoney` stays 1000.
  flushHaveCoin(node<Label>("myCoin"), state_.myMoney - state_.totalBet());
  if (isOnCard()) state_.myMoney -= state_.totalBet();
  floatMoney(-state_.totalBet());
}

void PlayerCorner::creditWin(Count count) {
  floatMoney(state_.winMoneyToltal);
  // Part of the win may be in the balance already. With a total of 300 and 100 in `winInBalance`,
  // 200 is added, and the 100 is cleared so that it is deducted once.
  if (isOnCard()) state_.myMoney += state_.winMoneyToltal - std::exchange(state_.winInBalance, 0);
  if (count == Count::up) {
    playScoreAddAni(node<Label>("myCoin"), state_.myMoney, state_.isAuto);
  } else {
    flushHaveCoin(node<Label>("myCoin"), state_.myMoney);
  }
  showNumber("winMoney", state_.winMoneyToltal);
  Ani::playRoundWinAni(node("winMoney"));
}

void PlayerCorner::floatMoney(std::int64_t amount) {
  context_.boxes.add_sub_tips.show(node("Node_userInfo"), fmt::format("{:+}", amount),
                                   amount < 0 ? AddSubTips::Kind::loss : AddSubTips::Kind::gain,
                                   kFloatingMoneyPlace);
}

bool PlayerCorner::checkQueenFinish() {
  std::string& alert = context_.user.getUserData().queenCardFinishAlert;
  if (!isOnCard() || alert.empty()) return false;
  // The box may outlast the scene.
  const auto onAnswer = [&context = context_](bool leaves) {
    if (!leaves || !context.games.isInRoom()) return;
    SessionRecord& session = context.user.getUserData();
    session.isFromGifCardEnterGame = false;
    session.isNeedAlert = false;
    context.games.reqLeaveRoom();
  };
  // Emptying the alert as it is handed over makes later calls return false until a new text
  // arrives.
  context_.boxes.box.showDefaultUI(std::exchange(alert, {}), onAnswer, Orientation::ofTheGame,
                                   MsgBox::ButtonTexts{.cancel = "继续挑战", .sure = "确定"});
  return true;
}

void PlayerCorner::leave() {
  if (isOnCard()) context_.user.getUserData().gifCardAmount_show = state_.myMoney;
  context_.games.reqLeaveRoom();
}

}  // namespace pemo::queen
