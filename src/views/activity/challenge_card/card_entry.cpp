/*
 * Finds the game and room that a challenge card leads to, and words the question put before the
 * card is used. cardGameOf decides whether the game can be entered here, and cardQuestion adds the
 * test of the card itself. Nothing is sent or changed on the way.
 */
#include "views/activity/challenge_card/card_entry.h"

#include <algorithm>

#include <fmt/format.h>

#include "games/game_mgr.h"
#include "protocol/records/bag.h"
#include "services/config/tables.h"
#include "ui/context.h"

namespace pemo {
namespace {

/// Rooms of these places are never played on a card: the free one, and the highest.
constexpr int kFreeRoom = 0;
constexpr int kTopRoom = 6;

/// A room's name is the game's, then "·" and the room's own.
std::string gameNameOf(const RoomRow& room) {
  constexpr std::string_view kSeparator = "·";
  // A name without the separator is kept whole, since find then gives npos; "A·B" gives "A".
  return room.name.substr(0, room.name.find(kSeparator));
}

}  // namespace

std::variant<CardGame, std::string> cardGameOf(const Context& context, int gameId) {
  constexpr std::string_view kNotHere = "该游戏暂未开放!";
  const SubGame* game = getInnerGameTypeBySubGameType(gameId);
  if (!game || !GameMgr::getGameType_str(gameId) || !context.games.hasCode(gameId)) {
    return std::string(kNotHere);
  }
  std::vector<const RoomRow*> rooms = context.tables.getSubGameByType(gameId);
  std::erase_if(rooms, [](const RoomRow* room) {
    return room->place() == kFreeRoom || room->place() == kTopRoom;
  });
  // The lowest type_id wins. An empty list gives end(), which is refused before it is read.
  const auto lowest = std::ranges::min_element(rooms, {}, &RoomRow::type_id);
  if (lowest == rooms.end()) return std::string(kNotHere);
  // game and room are bare pointers; only the name is a copy.
  return CardGame{.game = game, .room = *lowest, .name = gameNameOf(**lowest)};
}

bool isPlayable(const bag_item& card) { return card.info1 > 0 && card.count > 0; }

std::optional<std::string> cardQuestion(const Context& context, const bag_item& card) {
  const auto game = cardGameOf(context, card.info2);
  if (!isPlayable(card) || !std::holds_alternative<CardGame>(game)) return std::nullopt;
  return fmt::format("是否确定使用当前体验卡{}, \n进入游戏{}?", card.info1,
                     std::get<CardGame>(game).name);
}

}  // namespace pemo
