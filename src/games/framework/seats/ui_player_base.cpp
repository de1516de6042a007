/*
 * Keeps the heads and hands of a card table in step with the game's seat events. Heads are created
 * once, one per chair, and are then bound, hidden and reused as players come and go. Hands are
 * owned by the node tree and only looked up here by tag. Joining, leaving, readiness and bets each
 * end at the head of the player's chair, so `onCreateBase` must have filled the heads before such
 * events arrive.
 */
#include "games/framework/seats/ui_player_base.h"

#include "games/framework/da_game_base.h"
#include "services/config/tables.h"

namespace pemo {
namespace {

void vacate(NDPlayer& head) {
  head.unbind();
  head.hide();
}

}  // namespace

UIPlayerBase::UIPlayerBase(GameBase& game) : GameCOM(game) {
  using namespace game_event;
  on<onEnterRoom>(&UIPlayerBase::seatEverybody);
  on<onGameReset>(&UIPlayerBase::resetTable);
  on<onGameStart>(&UIPlayerBase::hideAllReadyTag);
  on<onPlayerJoin>([this](const onPlayerJoin& event) {
    // Everybody's chair is counted from the own seat.
    event.player.isSelf() ? seatEverybody() : seat(event.player);
  });
  on<onPlayerLeave>([this](const onPlayerLeave& event) {
    // The player is already out of the game's data but not yet freed, so the chair can still be
    // read from the object.
    if (NDPlayer* head = headOf(event.player)) vacate(*head);
  });
  on<onPlayerReady>([this](const onPlayerReady& event) {
    if (const NDPlayer* head = headOf(event.player)) head->setReadyVisible(true);
  });
  on<onPlayerBet>([this](const onPlayerBet& event) {
    if (const NDPlayer* head = headOf(event.player)) head->flush();
  });
}

void UIPlayerBase::onCreateBase() {
  loadLayout("LayerPlayer");
  // Chairs count from 1, so a table for 4 needs `COMHead_1` to `COMHead_4`.
  for (int chair = 1; chair <= room().max_player; ++chair) {
    Node* head = optionalNode(fmt::format("COMHead_{}", chair));
    require(head != nullptr, "no find node:{}", chair);
    // Built in place; map entries do not move, so references to heads stay valid.
    heads_.try_emplace(chair, context(), head->hide());
  }
}

std::unique_ptr<NDHandCard> UIPlayerBase::addHand(HandTag tag, std::span<const Card> cards,
                                                  float interval) {
  // A tag stays taken until `removeAllHandCard`, even if its hand's node is already gone.
  require(!hands_.contains(tag), "重复创建手牌");
  auto hand = getRoot().make<NDHandCard>(interval, cards);
  // Only a weak reference: the returned pointer owns the hand until the caller adds it to a
  // parent.
  hands_[tag] = *hand;
  return hand;
}

NDHandCard& UIPlayerBase::getHandCard(HandTag tag) const {
  const auto found = hands_.find(tag);
  require(found != hands_.end() && found->second, "no find handcard tag: {}", tag);
  return *found->second;
}

void UIPlayerBase::removeAllHandCard() {
  // The map is emptied before the nodes are removed, so tags are free again and the loop walks a
  // copy of its own.
  for (const auto& [tag, hand] : std::exchange(hands_, {})) {
    if (hand) hand->removeFromParent();
  }
}

NDPlayer& UIPlayerBase::createHead(DAPlayerBase& player) {
  NDPlayer& head = getHeadByChairID(player.getChairID());
  head.bindData(player);
  head.show();
  return head;
}

int UIPlayerBase::toChairID(RoleId id) const { return COM<DAGameBase>().toChairID(id); }

NDPlayer& UIPlayerBase::getHeadByChairID(int chair) {
  // Gives a readable error for an unknown chair, such as 0 or one above the room's maximum.
  require(heads_.contains(chair), "no find node:{}", chair);
  return heads_.at(chair);
}

void UIPlayerBase::flushAllHead() {
  for (const auto& [chair, player] : COM<DAGameBase>().getAllPlayer())
    getHeadByChairID(chair).flush();
}

void UIPlayerBase::startCountDown(int chair, float seconds, std::function<void()> onTimeUp) {
  getHeadByChairID(chair).startCountDown(seconds, std::move(onTimeUp));
}

void UIPlayerBase::stopAllCountDown() {
  // Each head needs a ring here, even if no countdown is running.
  for (const auto& [chair, head] : heads_) head.stopCountDown();
}

void UIPlayerBase::hideAllReadyTag() {
  for (const auto& [chair, head] : heads_) head.setReadyVisible(false);
}

void UIPlayerBase::seatEverybody() {
  hideAllReadyTag();
  // All heads are emptied before any is filled; otherwise a player's former chair would still show
  // them.
  for (auto& [chair, head] : heads_) vacate(head);
  for (DAPlayerBase* player : COM<DAGameBase>().getPlayers()) seat(*player);
}

void UIPlayerBase::seat(DAPlayerBase& player) {
  // A player who is announced again is a new object, and may have left another chair.
  for (auto& [chair, head] : heads_) {
    // The weak reference reads null once the old object is freed, which marks that head as empty.
    if (!head.player()) head.hide();
  }
  // Players without a chair are passed over. The ready mark is set both ways, to clear one left by
  // the previous occupant.
  if (player.hasChair()) createHead(player).setReadyVisible(player.isReady());
}

void UIPlayerBase::resetTable() {
  // Stopping also discards pending `onTimeUp` calls. Players stay bound and visible; only the
  // round's traces go.
  stopAllCountDown();
  removeAllHandCard();
  for (const auto& [chair, head] : heads_) head.reset();
}

NDPlayer* UIPlayerBase::headOf(const DAPlayerBase& player) {
  // The chair is tested first, because the lookup fails on an unknown number instead of returning
  // null.
  return player.hasChair() ? &getHeadByChairID(player.getChairID()) : nullptr;
}

}  // namespace pemo
