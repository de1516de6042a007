/*
 * Stores what is known of one player in two parts: fields that last while the player sits, and a
 * `Round` that `doReset` replaces whole. Setters check amounts before storing them, and getters of
 * required values go through `required`, which fails on an unset one.
 */
#include "games/framework/da_player_base.h"

#include "base/error.h"
#include "base/log.h"
#include "base/num_ex.h"
#include "protocol/records/room.h"
#include "services/session/user_data.h"
#include "ui/context.h"

namespace pemo {
namespace {

// The reference points into the optional itself, so one to round data ends with the next reset.
template <class T>
const T& required(const std::optional<T>& value, std::string_view what, std::string_view player) {
  require(value.has_value(), "未设置{} name:{}", what, player);
  return *value;
}

}  // namespace

void DAPlayerBase::doReset() {
  onResetBase();
  onReset();
}

void DAPlayerBase::onReset() { context_.log.debug("WARNING: DAPlayer 没有继承实现 onReset 方法"); }

void DAPlayerBase::decodePlayerBaseData(const room_role_base& role) {
  setRoleID(role.role_id);
  setName(role.nickname);
  setMoney(role.money);
  setSex(role.gender == sex::man);
  setHeadPhoto(role.head_photo);
}

RoleId DAPlayerBase::getRoleID() const { return required(roleID_, "角色ID", name_); }

// A player without a role id is simply not the own one; unlike `getRoleID`, this does not fail.
bool DAPlayerBase::isSelf() const { return roleID_ == context_.user.getRoleID(); }

void DAPlayerBase::setMoney(std::int64_t money) {
  // `updateMoney` ends here too: 50 with a change of -80 would be -30, which fails and leaves 50.
  require(money >= 0, "money:{}", money);
  money_ = money;
}

std::int64_t DAPlayerBase::getMoney() const { return required(money_, "金币", name_); }

void DAPlayerBase::setHeadPhoto(std::string_view head) {
  const auto id = NumEx::parseInteger(head);
  // A number too large for an `int` is ignored like text that is no number.
  if (id && std::in_range<int>(*id)) head_ = static_cast<int>(*id);
}

int DAPlayerBase::getPos() const { return required(pos_, "座位", name_); }

int DAPlayerBase::getChairID() const { return required(chairID_, "椅子", name_); }

bool DAPlayerBase::checkState(int state) const { return required(state_, "状态", name_) == state; }

void DAPlayerBase::setInGame(bool inGame) {
  round_.bInGame = inGame;
  if (inGame) context_.log.debug("in the game: {}", name_);
}

const std::vector<Card>& DAPlayerBase::getHandData() const {
  return required(round_.handData, "手牌", name_);
}

void DAPlayerBase::setSumBet(std::int64_t sum) {
  require(sum >= 0, "sumBet:{}", sum);
  round_.sumBet = sum;
}

void DAPlayerBase::addSumBet(std::int64_t amount) {
  require(amount >= 0, "bet:{}", amount);
  round_.sumBet += amount;
}

}  // namespace pemo
