#pragma once

#include <functional>
#include <span>
#include <vector>

#include "games/framework/seats/nd_poker.h"

namespace pemo {

/// A row of cards that starts at the node's origin. Indices count from 0, at the left.
class NDHandCard final : public Node {
 public:
  NDHandCard(Stage& stage, float interval, std::span<const Card> cards = {});

  std::vector<NDPoker*> getAllPoker() const;
  std::size_t getPokerCount() const { return cards_.size(); }
  NDPoker& getPokerByIndex(std::size_t index) const;
  NDPoker& addPoker(Card card = PokerDef::kBackCard);
  /// Changes the first cards, at once.
  void setCardData(std::span<const Card> cards) const;
  void setAllPokerVisible(bool visible) const;
  void setClickFunc(const std::function<void(NDPoker&, std::size_t index)>& callback) const;

  Vec2 getCardPosByIndex(std::size_t index) const {
    return {static_cast<float>(index) * interval_, 0};
  }
  Vec2 getMidPokerPos() const { return {getEndPokerPos().x / 2, 0}; }
  Vec2 getEndPokerPos() const { return getCardPosByIndex(cards_.empty() ? 0 : cards_.size() - 1); }
  void setInterval(float interval);
  /// Puts every card back in its place.
  void updatePos() const;

  /// Flips the first cards together.
  void playTurnover(std::span<const Card> cards) const;
  /// Flips them in turn, waiting `interval` after each. It stops early if the row is removed.
  Task playTurnover(std::vector<Card> cards, float interval) const;

 private:
  float interval_;
  std::vector<Weak<NDPoker>> cards_;
};

}  // namespace pemo
