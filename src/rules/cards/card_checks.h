#pragma once

#include <span>

#include "rules/cards/poker.h"

namespace pemo {

/// Gives `card` back. Fails unless it lies between the lowest card and the big joker or is face
/// down.
Card assertPoker(Card card);

/// Logs the place, the rank (0 for a joker) and the value of each card.
void printCards(std::span<const Card> cards, Log& log);

}  // namespace pemo
