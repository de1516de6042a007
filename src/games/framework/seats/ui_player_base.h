#pragma once

#include <map>
#include <memory>
#include <span>

#include "games/framework/da_player_base.h"
#include "games/framework/game_com.h"
#include "games/framework/seats/nd_hand_card.h"
#include "games/framework/seats/nd_player.h"

namespace pemo {

/// The seats of a card table. It loads the game's layout `LayerPlayer`, which has a node
/// `COMHead_<chair>` for each chair, and follows the game's seat events.
class UIPlayerBase : public GameCOM {
 public:
  /// The game's own number for a hand, such as a chair or a role id.
  using HandTag = std::uint64_t;

  explicit UIPlayerBase(GameBase& game);

  void onCreateBase() final;

  /// For the caller to place. The next game reset removes it.
  std::unique_ptr<NDHandCard> addHand(HandTag tag, std::span<const Card> cards, float interval);
  NDHandCard& getHandCard(HandTag tag) const;
  const std::map<HandTag, Weak<NDHandCard>>& getAllHand() const { return hands_; }
  void removeAllHandCard();

  /// Binds the player to the head of their chair, and shows it.
  NDPlayer& createHead(DAPlayerBase& player);
  const std::map<int, NDPlayer>& getAllHead() const { return heads_; }
  int toChairID(RoleId id) const;
  NDPlayer& getHeadByRoleID(RoleId id) { return getHeadByChairID(toChairID(id)); }
  NDPlayer& getHeadByChairID(int chair);
  /// Of the players who take part in the round.
  void flushAllHead();

  void startCountDown(int chair, float seconds, std::function<void()> onTimeUp = {});
  void stopCountDown(int chair) { getHeadByChairID(chair).stopCountDown(); }
  void stopAllCountDown();
  void hideAllReadyTag();

 private:
  void seatEverybody();
  void seat(DAPlayerBase& player);
  void resetTable();
  /// Null for a player who has no chair yet.
  NDPlayer* headOf(const DAPlayerBase& player);

  std::map<int, NDPlayer> heads_;
  std::map<HandTag, Weak<NDHandCard>> hands_;
};

}  // namespace pemo
