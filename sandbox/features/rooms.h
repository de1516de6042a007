#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "protocol/records/room.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// Who is in which room, and with what coins. A player stays in a room when the connection drops.
class Rooms final : public Feature {
 public:
  static constexpr std::int64_t kPlayMoney = 10'000'000;

  /// What tests may change at any time.
  struct Script {
    double trialSeconds = 30 * 60;  ///< In all experience rooms together.
    double idleSeconds = 15 * 60;
    bool refusesEntry = false;
    bool refusesReentry = false;
    bool refusesChange = false;
    int cardLeftScore = 30'000;
  };
  using Listener = std::function<void(Account&, const RoomRow&)>;

  explicit Rooms(Sandbox& sandbox);

  /// Null outside a room.
  const RoomRow* roomOf(const Account& player) const;
  /// For a game's request: the player's room, which must be one of that game. It counts as
  /// activity.
  const RoomRow& playIn(const Account& player, int gameType);
  /// Told after the reply that lets a player in, and when a player has left for whatever reason.
  void onEnter(Listener listener) { enterListeners_.push_back(std::move(listener)); }
  void onLeave(Listener listener) { leaveListeners_.push_back(std::move(listener)); }

  /// The coins that the player plays with: play money in an experience room, else the carried ones.
  std::int64_t balance(const Account& player) const;
  /// Changes them without telling the client. False, and no change, if they would not stay in
  /// range.
  [[nodiscard]] bool addMoney(Account& player, std::int64_t amount);
  void sendBalance(Connection& client) const;

  /// Puts a player out as if idle for too long.
  void kick(Account& player);

  Script script;

 private:
  struct Visit {
    const RoomRow* room;
    std::string id;
    double enteredAt;
    double activeAt;
    std::int64_t playMoney = kPlayMoney;
  };

  void onRoleLogin(Connection& client, bool isReconnect) override;
  void tick() override;

  void enter(Connection& client, const req_enter_room& request);
  void reenter(Connection& client, const req_enter_room_with_room_id& request);
  void change(Connection& client, const req_change_room&);
  void tellTrialTime(Connection& client, const req_get_exp_room_time&);
  void leave(Account& player);
  void announceSeat(Connection& client) const;
  std::string nextRoomId(const RoomRow& room);
  double trialSecondsUsed(const Account& player) const;

  std::map<std::uint64_t, Visit> visits_;  ///< By role id, as is the next.
  std::map<std::uint64_t, double> pastTrialSeconds_;
  std::vector<Listener> enterListeners_;
  std::vector<Listener> leaveListeners_;
  int tablesOpened_ = 0;
};

}  // namespace pemo::sandbox
