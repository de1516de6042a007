/*
 * Shows a card by choosing a sheet frame from its suit and number, and turns it over by scaling
 * its width.
 */
#include "games/framework/seats/nd_poker.h"

#include <fmt/format.h>

#include "rules/cards/card_checks.h"

namespace pemo {

NDPoker::NDPoker(Stage& stage, Card card) : Sprite(stage) { setPoker(card); }

void NDPoker::setPoker(Card card) {
  // The jokers are the two cards of suit 4.
  setFrame(
      PokerLogic::isBackCard(card)
          ? "card_back1.png"
          : fmt::format("card_{}_{}.png", PokerLogic::calcFlower(card), card & PokerDef::kNumMask));
}

void NDPoker::playTurnover(Card card, float seconds) {
  assertPoker(card);
  const auto showOtherSide = [this, card] {
    setPoker(card);
    setFlippedX(true);
  };
  // The picture changes while the width is 0, so the swap is not seen. The width then grows to -1,
  // which the flipped picture offsets.
  runAction(act::sequence({act::scaleTo(seconds / 2, Vec2{0, 1}), act::call(showOtherSide),
                           act::scaleTo(seconds / 2, Vec2{-1, 1})}));
}

}  // namespace pemo
