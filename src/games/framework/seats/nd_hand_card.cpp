/*
 * Lays cards out in a row at a fixed interval and changes, flips or wires them by index. The cards
 * are child nodes to which the row keeps weak references, so a lookup checks that the card still
 * exists. Bulk changes go through that lookup and fail on a missing card.
 */
#include "games/framework/seats/nd_hand_card.h"

#include "base/error.h"

namespace pemo {

NDHandCard::NDHandCard(Stage& stage, float interval, std::span<const Card> cards)
    : Node(stage), interval_(interval) {
  for (const Card card : cards) addPoker(card);
}

std::vector<NDPoker*> NDHandCard::getAllPoker() const {
  std::vector<NDPoker*> all;
  // Skips cards that are gone, so a position in this result can differ from the card's index.
  for (const auto& card : cards_) {
    if (card) all.push_back(card.get());
  }
  return all;
}

NDPoker& NDHandCard::getPokerByIndex(std::size_t index) const {
  require(index < cards_.size() && cards_[index], "index:{}", index);
  return *cards_[index];
}

NDPoker& NDHandCard::addPoker(Card card) {
  auto& added = add<NDPoker>(card);
  // The size before the append is the new card's index: with an interval of 30, the third card
  // goes to x = 60.
  added.setPosition(getCardPosByIndex(cards_.size()));
  cards_.emplace_back(added);
  return added;
}

void NDHandCard::setCardData(std::span<const Card> cards) const {
  for (std::size_t i = 0; i < cards.size(); ++i) getPokerByIndex(i).setPoker(cards[i]);
}

void NDHandCard::setAllPokerVisible(bool visible) const {
  for (NDPoker* card : getAllPoker()) card->setVisible(visible);
}

void NDHandCard::setClickFunc(const std::function<void(NDPoker&, std::size_t)>& callback) const {
  for (std::size_t i = 0; i < cards_.size(); ++i) {
    NDPoker& card = getPokerByIndex(i);
    // Only cards already in the row get the handler; one added later needs another call.
    card.setClickCallFunc([callback, &card, i] { callback(card, i); });
  }
}

void NDHandCard::setInterval(float interval) {
  interval_ = interval;
  updatePos();
}

void NDHandCard::updatePos() const {
  for (std::size_t i = 0; i < cards_.size(); ++i)
    getPokerByIndex(i).setPosition(getCardPosByIndex(i));
}

void NDHandCard::playTurnover(std::span<const Card> cards) const {
  for (std::size_t i = 0; i < cards.size(); ++i) getPokerByIndex(i).playTurnover(cards[i]);
}

Task NDHandCard::playTurnover(std::vector<Card> cards, float interval) const {
  // The row can be removed during a wait, so it is tested before each flip.
  const Weak<const NDHandCard> row(this);
  for (std::size_t i = 0; row && i < cards.size(); ++i) {
    getPokerByIndex(i).playTurnover(cards[i]);
    co_await WaitForSeconds(interval);
  }
}

}  // namespace pemo
