#pragma once

#include <functional>
#include <string_view>

#include "engine/widgets/sprite.h"
#include "rules/cards/poker.h"

namespace pemo {

/// One playing card. Its pictures are frames of a sheet that the game has loaded.
class NDPoker final : public Sprite {
 public:
  /// For the `preloadPlist` of a game without a deck of its own.
  static constexpr std::string_view kCommonSheet = "res/game/common/cards/cards.plist";
  static constexpr float kFlipSeconds = 0.25f;

  explicit NDPoker(Stage& stage, Card card = PokerDef::kBackCard);

  void setPoker(Card card = PokerDef::kBackCard);
  /// Turns it over to show `card`. It ends mirrored twice, by its scale and in its picture.
  void playTurnover(Card card, float seconds = kFlipSeconds);
  void setClickCallFunc(std::function<void()> callback) { onClick(std::move(callback)); }
};

}  // namespace pemo
