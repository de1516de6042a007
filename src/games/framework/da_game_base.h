#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "games/framework/da_player_base.h"
#include "games/framework/game_com.h"

namespace pemo {

/// Base of a game's data component: the players at the table and the values of a round. The own
/// player is there from the start. What is named `get` may give null; what is named `find` fails.
class DAGameBase : public GameCOM {
 public:
  using GameCOM::GameCOM;

  void onCreateBase() final;

  // Players.

  /// A player of the game's own class, not yet at the table.
  std::unique_ptr<DAPlayerBase> newPlayer() const;
  std::unique_ptr<DAPlayerBase> createSelfPlayer() const;
  /// Replaces a player of the same role id.
  DAPlayerBase& addPlayer(std::unique_ptr<DAPlayerBase> player);
  std::unique_ptr<DAPlayerBase> removePlayer(RoleId id);
  DAPlayerBase* getPlayer(RoleId id) const;
  DAPlayerBase& findPlayer(RoleId id) const;
  bool hasPlayer(RoleId id) const { return playerTb_.contains(id); }
  bool hasPlayerByChairID(int chair) const { return findPlayerByChair(chair) != nullptr; }
  /// Null for an empty chair.
  DAPlayerBase* findPlayerByChair(int chair) const;
  int toChairID(RoleId id) const { return findPlayer(id).getChairID(); }
  RoleId toRoleID(int chair) const;
  /// The own player has chair 1 and the others follow in seat order. Nobody has a chair in a room
  /// for one, or before the own seat is known.
  void setPlayerChairID(DAPlayerBase& player) const;
  std::vector<DAPlayerBase*> getPlayers() const;
  /// Those who take part in the round, by chair.
  std::map<int, DAPlayerBase*> getAllPlayer() const;
  DAPlayerBase* getSelfPlayer() const;
  const std::vector<Card>& getSelfHandCard() const;
  /// The session's balance, not the own player's money at the table.
  std::int64_t getSelfMoney() const;

  // The round.

  /// `onBaseReset`, then `onReset`.
  void resetGameData();
  void onBaseReset();
  void resetAllPlayer();
  void setGameState(int state) { values_.gameState = state; }
  int getGameState() const;
  void setRound(int round);
  int getRound() const { return values_.round; }
  void setBankerID(RoleId id) { values_.bankerID = id; }
  RoleId getBankerID() const;
  DAPlayerBase& getBankerPlayer() const { return findPlayer(getBankerID()); }
  /// Gives a player the turn without remembering who had it.
  void setCurID(RoleId id) { values_.curID = id; }
  void doNextPlayer(RoleId id);
  /// Null when that player has gone.
  DAPlayerBase* getCurPlayer() const;
  DAPlayerBase& getLastPlayer() const;
  void doBet(RoleId id, std::int64_t amount);
  void setBetPool(std::int64_t amount) { values_.betPool = amount; }
  void addBetPool(std::int64_t amount) { values_.betPool += amount; }
  std::int64_t getBetPool() const { return values_.betPool; }

  /// The `val` of the first record with that `key`.
  template <class KeyValue>
  static std::optional<decltype(KeyValue::val)> findSpinResultExInfo(
      const std::vector<KeyValue>& list, const decltype(KeyValue::key)& key) {
    const auto found = std::ranges::find(list, key, &KeyValue::key);
    return found == list.end() ? std::nullopt : std::optional(found->val);
  }

  // The data steps of the messages that every game receives. One about an unknown player or seat is
  // logged, and gives null.

  virtual DAPlayerBase* onRoleEnter(const notify_role_enter& message);
  virtual std::unique_ptr<DAPlayerBase> onLeaveRoom(const notify_leave_room& message);
  virtual DAPlayerBase* onRolePrepare(const notify_role_prepare& message);
  virtual void onChangeRoomResult(const notify_change_room_result&) {}
  virtual void onRoomRolesMoney(const notify_room_roles_money& message);
  virtual void onMoneyUpdate(const notify_money_update& message);

 protected:
  /// For a game with a player class of its own.
  virtual std::unique_ptr<DAPlayerBase> makePlayer() const;
  /// For a game to forget what it keeps of a round. It first runs before `onCreate`.
  virtual void onReset() {}

 private:
  struct RoundValues {
    std::optional<int> gameState;
    std::optional<RoleId> bankerID;
    std::optional<RoleId> curID;
    std::optional<RoleId> lastID;
    int round = 1;
    std::int64_t betPool = 0;
  };

  DAPlayerBase* playerOfMessage(RoleId id) const;

  std::map<RoleId, std::unique_ptr<DAPlayerBase>> playerTb_;
  RoundValues values_;
};

}  // namespace pemo
