/*
 * Keeps the players at the table in a map by role id, which owns them, and beside it the values of
 * one round. Server records enter through the `on...` methods, which change the map or a player
 * and hand back the player concerned. The remaining methods look players up by id or chair, move
 * the turn and collect bets. Chairs are worked out from seats, so they depend on the own player's
 * seat being known.
 */
#include "games/framework/da_game_base.h"

#include "protocol/records/room.h"
#include "services/config/tables.h"
#include "services/session/user_data.h"

namespace pemo {

// The reset runs on an empty table. The own player is reset by `newPlayer` and has no seat or
// chair until `onRoleEnter` brings one.
void DAGameBase::onCreateBase() {
  resetGameData();
  addPlayer(createSelfPlayer());
}

// Players.

std::unique_ptr<DAPlayerBase> DAGameBase::makePlayer() const {
  return std::make_unique<DAPlayerBase>(context());
}

// `makePlayer` picks the class, so a game changes only that. `onCreate` comes before `doReset`, so
// a derived `onReset` can rely on what `onCreate` has set up.
std::unique_ptr<DAPlayerBase> DAGameBase::newPlayer() const {
  auto player = makePlayer();
  player->onCreate();
  player->doReset();
  return player;
}

std::unique_ptr<DAPlayerBase> DAGameBase::createSelfPlayer() const {
  const notify_roleinfo_msg& role = context().user.getRoleInfo();
  auto player = newPlayer();
  player->setRoleID(role.id);
  player->setName(role.nickname);
  player->setMoney(role.money);
  player->setHeadPhoto(role.head_photo);
  player->setSex(role.sex == sex::man);
  return player;
}

DAPlayerBase& DAGameBase::addPlayer(std::unique_ptr<DAPlayerBase> player) {
  context().log.debug("添加玩家数据:{}", player->getName());
  // The role id must be set by now, or `getRoleID` fails before the table is touched. A player
  // already under that id is destroyed by the assignment, and pointers to it end there.
  auto& place = playerTb_[player->getRoleID()];
  place = std::move(player);
  return *place;
}

std::unique_ptr<DAPlayerBase> DAGameBase::removePlayer(RoleId id) {
  // An unknown id fails here, so `extract` below finds a node and `mapped` is valid. The caller
  // then owns the player.
  findPlayer(id).setInGame(false);
  return std::move(playerTb_.extract(id).mapped());
}

DAPlayerBase* DAGameBase::getPlayer(RoleId id) const {
  const auto found = playerTb_.find(id);
  return found == playerTb_.end() ? nullptr : found->second.get();
}

DAPlayerBase& DAGameBase::findPlayer(RoleId id) const {
  require(hasPlayer(id), "no find role id: {}", id);
  return *getPlayer(id);
}

DAPlayerBase* DAGameBase::findPlayerByChair(int chair) const {
  for (DAPlayerBase* player : getPlayers()) {
    // `hasChair` has to be asked first, because `getChairID` fails on a player without one.
    if (player->hasChair() && player->getChairID() == chair) return player;
  }
  return nullptr;
}

RoleId DAGameBase::toRoleID(int chair) const {
  require(hasPlayerByChairID(chair), "no find chair: {}", chair);
  return findPlayerByChair(chair)->getRoleID();
}

void DAGameBase::setPlayerChairID(DAPlayerBase& player) const {
  const int seats = room().max_player;
  const DAPlayerBase* self = getSelfPlayer();
  // Leaves the player's chair as it was when there is nothing to count from.
  if (seats <= 1 || !self || !self->hasPos()) return;
  // With 4 seats and the own seat 3, seat 3 gives (3 + 4 - 3) % 4 + 1 = 1 and seat 1 gives (1 + 4
  // - 3) % 4 + 1 = 3. Adding `seats` keeps the left side of `%` from going negative.
  player.setChairID((player.getPos() + seats - self->getPos()) % seats + 1);
}

// A snapshot in order of role id. A pointer in it is good only while that player stays in the
// table.
std::vector<DAPlayerBase*> DAGameBase::getPlayers() const {
  std::vector<DAPlayerBase*> players;
  for (const auto& [id, player] : playerTb_) players.push_back(player.get());
  return players;
}

std::map<int, DAPlayerBase*> DAGameBase::getAllPlayer() const {
  std::map<int, DAPlayerBase*> playing;
  for (DAPlayerBase* player : getPlayers()) {
    // Players in the round need a chair by now, as `getChairID` fails without one.
    if (player->isInGame()) playing[player->getChairID()] = player;
  }
  return playing;
}

DAPlayerBase* DAGameBase::getSelfPlayer() const { return getPlayer(context().user.getRoleID()); }

const std::vector<Card>& DAGameBase::getSelfHandCard() const {
  return findPlayer(context().user.getRoleID()).getHandData();
}

std::int64_t DAGameBase::getSelfMoney() const { return context().user.getMoney(); }

// The round.

void DAGameBase::resetGameData() {
  onBaseReset();
  onReset();
}

void DAGameBase::onBaseReset() {
  // The round goes back to 1, the pool to 0, and state, banker and turn become unset, so their
  // getters fail until they are set again.
  values_ = {};
  resetAllPlayer();
}

void DAGameBase::resetAllPlayer() {
  for (DAPlayerBase* player : getPlayers()) player->doReset();
}

int DAGameBase::getGameState() const {
  require(values_.gameState.has_value(), "未设置游戏状态");
  return *values_.gameState;
}

void DAGameBase::setRound(int round) {
  require(round >= 0, "round:{}", round);
  values_.round = round;
}

RoleId DAGameBase::getBankerID() const {
  require(values_.bankerID.has_value(), "未设置庄家ID");
  return *values_.bankerID;
}

void DAGameBase::doNextPlayer(RoleId id) {
  // Naming the player who already has the turn changes nothing. From 7 to 9, the last is 7 and the
  // current 9, and a second 9 still leaves 7 as the last. On the first turn after a reset the last
  // stays unset.
  if (values_.curID != id) values_.lastID = std::exchange(values_.curID, id);
}

DAPlayerBase* DAGameBase::getCurPlayer() const {
  require(values_.curID.has_value(), "nobody has the turn");
  return getPlayer(*values_.curID);
}

DAPlayerBase& DAGameBase::getLastPlayer() const {
  require(values_.lastID.has_value(), "nobody had the turn before");
  return findPlayer(*values_.lastID);
}

void DAGameBase::doBet(RoleId id, std::int64_t amount) {
  // Fails on an unknown player or a negative amount before the pool is touched, so the pool and
  // the player's sum grow together. The player's money is not changed here.
  findPlayer(id).doBet(amount);
  addBetPool(amount);
}

// Messages.

DAPlayerBase* DAGameBase::playerOfMessage(RoleId id) const {
  if (!hasPlayer(id)) context().log.print("no find role id: {}", id);
  return getPlayer(id);
}

DAPlayerBase* DAGameBase::onRoleEnter(const notify_role_enter& message) {
  // The chairs come out the same whether the server counts seats from 0 or from 1.
  if (const int seats = room().max_player; seats > 1 && (message.pos < 0 || message.pos > seats)) {
    context().log.print("no find seat: {}", message.pos);
    return nullptr;
  }
  auto entering = newPlayer();
  // Must come before `addPlayer`, which files the player under the role id set here. Someone who
  // enters again gets a fresh object, without the old one's round.
  entering->decodePlayerBaseData(message.role);
  entering->setPos(message.pos);
  DAPlayerBase& player = addPlayer(std::move(entering));
  // Every chair is counted from the own seat, which may be announced late, or change.
  for (DAPlayerBase* seated : player.isSelf() ? getPlayers() : std::vector{&player}) {
    if (seated->hasPos()) setPlayerChairID(*seated);
  }
  return &player;
}

std::unique_ptr<DAPlayerBase> DAGameBase::onLeaveRoom(const notify_leave_room& message) {
  const DAPlayerBase* player = playerOfMessage(message.role_id);
  // The own player stays in the table even when the server reports the departure. Anyone else is
  // handed to the caller, so the view step can still read the player.
  return player && !player->isSelf() ? removePlayer(message.role_id) : nullptr;
}

DAPlayerBase* DAGameBase::onRolePrepare(const notify_role_prepare& message) {
  DAPlayerBase* player = playerOfMessage(message.role_id);
  if (player) player->setReady(true);
  return player;
}

void DAGameBase::onRoomRolesMoney(const notify_room_roles_money& message) {
  for (const room_role_money& entry : message.roles_money_list) {
    // Ids that are not at the table are skipped without a log entry.
    if (DAPlayerBase* player = getPlayer(entry.role_id)) player->setMoney(entry.money);
  }
}

void DAGameBase::onMoneyUpdate(const notify_money_update& message) {
  if (DAPlayerBase* self = getSelfPlayer()) self->setMoney(message.money);
}

}  // namespace pemo
