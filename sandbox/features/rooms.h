#pragma once

#include <functional>
#include <map>
#include <optional>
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
  /// On a card, its points go out in place of the carried coins, and the news of a target met.
  void sendBalance(Connection& client);

  /// Every prize, reward and mail's coins are paid here: into the account's own coins, or into its
  /// bank when the coins carried would pass their limit, whatever room the player is in. The
  /// client hears of its coins at once, unless it plays on a card or in a trial room, where they
  /// would stand in for the coins that it plays with; then it hears when it comes back to the hall.
  /// False, with a line on the console, when the coins cannot be paid at all. `what` names them
  /// in that line.
  [[nodiscard]] bool pay(Account& player, std::int64_t coins, std::string_view what);
  /// A game's win, into the coins that the player plays with; the game tells the client of them.
  /// One that would carry the player's own coins past their limit is paid as a prize is, into the
  /// bank, so that the result that shows it stands. Play money and a card's coins have no bank:
  /// they stop at the limit, with a line on the console for the rest. Gives the coins paid.
  std::int64_t payWin(Account& player, std::int64_t coins);
  /// Tells the client its carried coins after a change outside a game, as `pay` does.
  void tellCoins(Account& player);
  /// Tells the client its role info, with the banked coins, after a change outside a game. One
  /// that plays on a card or in a trial room hears it when it comes back to the hall, since the
  /// role info's coins would stand in for those that it plays with.
  void tellRole(Account& player);

  /// Puts a player out as if idle for too long.
  void kick(Account& player);

  /// A challenge card in play: the card's coins stand in for the carried ones, and three times
  /// them won earns the player whatever is on the card when leaving.
  struct Card {
    static constexpr int kTargetTimes = 3;
    std::int64_t target() const { return amount * kTargetTimes; }
    bool isMet() const { return won >= target(); }

    int gameId = 0;
    std::int64_t amount = 0;
    std::int64_t balance = 0;
    std::int64_t won = 0;  ///< Every win counts, whatever the stakes.
    bool told = false;     ///< The player has heard that the target is met.
  };
  /// The player's next room of the card's game is played on it.
  void playOnCard(const Account& player, int gameId, std::int64_t amount);
  /// The card of the player's room, or the one that waits for its room; else null.
  const Card* cardOf(const Account& player) const;

  Script script;

 private:
  struct Visit {
    const RoomRow* room;
    std::string id;
    double enteredAt;
    double activeAt;
    std::int64_t playMoney = kPlayMoney;
    std::optional<Card> card;
    bool bankChanged = false;  ///< The client is owed its role info when it leaves.
  };

  enum class Credit { refused, carried, banked };

  void onRoleLogin(Connection& client, bool isReconnect) override;
  void tick() override;

  /// Pays without telling the client.
  Credit credit(Account& player, std::int64_t coins, std::string_view what);
  /// Whether the client shows coins other than the carried ones.
  bool playsOnOtherCoins(const Account& player) const;

  void enter(Connection& client, const req_enter_room& request);
  void reenter(Connection& client, const req_enter_room_with_room_id& request);
  void change(Connection& client, const req_change_room&);
  void tellTrialTime(Connection& client, const req_get_exp_room_time&);
  void leave(Account& player);
  void announceSeat(Connection& client) const;
  void tellCardProgress(Connection& client, Card& card);
  int leftScoreOf(const Account& player) const;
  std::string nextRoomId(const RoomRow& room);
  double trialSecondsUsed(const Account& player) const;

  std::map<std::uint64_t, Visit> visits_;  ///< By role id, as is the next.
  std::map<std::uint64_t, double> pastTrialSeconds_;
  std::map<std::uint64_t, Card> waitingCards_;
  std::vector<Listener> enterListeners_;
  std::vector<Listener> leaveListeners_;
  int tablesOpened_ = 0;
};

}  // namespace pemo::sandbox
