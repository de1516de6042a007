#pragma once

#include "services/events/event_tag.h"
#include "views/hall/game_tiles.h"
#include "views/hall/room_entry.h"

namespace pemo {

class ScrollView;

namespace hall {

/// The strip of game tiles, and the way from a tile to a game's rooms.
class GameList final : public ScreenPart {
 public:
  GameList(UIBase& screen, RoomEntry& entry) : ScreenPart(screen), entry_(entry) {}

  /// `percent` is where the list stands: 0 at its left end and 100 at its right.
  void initGameList(float percent);
  void goGameEventy(int gameId);
  /// Opens a game's rooms. `percent` is where the list is to stand after the game.
  void exitAni(int gameId, std::optional<float> percent = {});

 private:
  Task setUpTiles();
  void setUp(Widget& tile, const GameTile& row);
  void enterCandySlot(const GameChoice& game);
  void onGameAskedFor(const event::goGameEventy& event) { goGameEventy(event.game_type); }
  ScrollView& gameListView() const;

  RoomEntry& entry_;
};

}  // namespace hall
}  // namespace pemo
