#pragma once

#include <span>
#include <string_view>

#include "base/geometry.h"

namespace pemo::hall {

/// One tile of the game list.
struct GameTile {
  enum class Badge { none, hot, fresh };
  enum class Kind { game, locked, decoration };

  std::string_view tag;  ///< Names the game's package.
  int gameId;
  std::string_view animation;  ///< Its clip file in res/hall/main/gameAnim/.
  Vec2 foot;                   ///< The middle of its lower edge, in the list.
  Badge badge = Badge::none;
  Kind kind = Kind::game;
  Size size{280, 200};
};

/// In the order in which they are set up, which is not that of their places.
std::span<const GameTile> gameListNameArr();

}  // namespace pemo::hall
