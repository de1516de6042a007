#pragma once

#include <optional>
#include <string>
#include <variant>

#include "services/config/public_data.h"

namespace pemo {

struct Context;
struct RoomRow;
struct bag_item;

/// Where a challenge card leads: its game and the room that it is played in.
struct CardGame {
  const SubGame* game = nullptr;
  const RoomRow* room = nullptr;
  std::string name;  ///< As the player knows the game.
};

/// The card's game, or why it cannot be played here. Nothing of the card is used for this, so a
/// refusal costs the player nothing.
std::variant<CardGame, std::string> cardGameOf(const Context& context, int gameId);

/// Whether the card itself is one that can be played.
bool isPlayable(const bag_item& card);

/// "是否确定使用当前体验卡10000, 进入游戏怒海女王?", or nothing for a card that cannot be played.
std::optional<std::string> cardQuestion(const Context& context, const bag_item& card);

}  // namespace pemo
