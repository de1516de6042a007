#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/tracked.h"
#include "rules/cards/poker.h"

namespace pemo {

struct Context;
struct room_role_base;

using RoleId = std::uint64_t;

/// One seated player. Reading a value that was never set is an error, unless it is optional.
class DAPlayerBase : public Tracked {
 public:
  static constexpr int kDefaultHead = 1001;

  explicit DAPlayerBase(Context& context) : context_(context) {}

  /// Runs once, before the first reset.
  virtual void onCreate() {}
  /// Forgets the round: `onResetBase`, then `onReset`.
  void doReset();
  void onResetBase() { round_ = {}; }
  /// For a game's own player class to forget what it keeps of a round.
  virtual void onReset();

  // What lasts as long as the player sits.

  void decodePlayerBaseData(const room_role_base& role);
  void setRoleID(RoleId id) { roleID_ = id; }
  RoleId getRoleID() const;
  bool isSelf() const;
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& getName() const { return name_; }
  void setMoney(std::int64_t money);
  std::int64_t getMoney() const;
  void updateMoney(std::int64_t change) { setMoney(getMoney() + change); }
  void setHeadPhoto(int head) { head_ = head; }
  /// From the server's text. Anything but a number leaves the head as it is.
  void setHeadPhoto(std::string_view head);
  int getHeadPhoto() const { return head_; }
  void setSex(bool isMan) { sex_ = isMan; }
  std::optional<bool> getSex() const { return sex_; }
  /// The seat as the server counts them.
  void setPos(int pos) { pos_ = pos; }
  bool hasPos() const { return pos_.has_value(); }
  int getPos() const;
  /// The place on the screen, from 1, which is the own player's.
  void setChairID(int chair) { chairID_ = chair; }
  bool hasChair() const { return chairID_.has_value(); }
  int getChairID() const;
  /// Whether the server plays on the player's behalf.
  void setAuto(bool isAuto) { bAuto_ = isAuto; }
  bool isAuto() const { return bAuto_; }
  void setState(int state) { state_ = state; }
  std::optional<int> getState() const { return state_; }
  bool checkState(int state) const;

  // The round.

  void setReady(bool ready) { round_.bReady = ready; }
  bool isReady() const { return round_.bReady; }
  void setInGame(bool inGame);
  bool isInGame() const { return round_.bInGame; }
  void setBanker(bool banker) { round_.bBanker = banker; }
  bool isBanker() const { return round_.bBanker; }
  void setHandData(std::vector<Card> hand) { round_.handData = std::move(hand); }
  const std::vector<Card>& getHandData() const;
  void setCardType(int type) { round_.cardType = type; }
  std::optional<int> getCardType() const { return round_.cardType; }
  void setEndScore(std::int64_t score) { round_.endScore = score; }
  std::int64_t getEndScore() const { return round_.endScore; }
  void setSumBet(std::int64_t sum);
  void addSumBet(std::int64_t amount);
  void doBet(std::int64_t amount) { addSumBet(amount); }
  std::int64_t getSumBetScore() const { return round_.sumBet; }

 private:
  struct Round {
    bool bReady = false;
    bool bInGame = false;
    bool bBanker = false;
    std::optional<std::vector<Card>> handData;
    std::optional<int> cardType;
    std::int64_t endScore = 0;
    std::int64_t sumBet = 0;
  };

  Context& context_;
  std::optional<RoleId> roleID_;
  std::string name_;
  std::optional<std::int64_t> money_;
  int head_ = kDefaultHead;
  std::optional<bool> sex_;
  std::optional<int> pos_;
  std::optional<int> chairID_;
  bool bAuto_ = false;
  std::optional<int> state_;
  Round round_;
};

}  // namespace pemo
