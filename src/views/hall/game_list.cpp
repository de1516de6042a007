/*
 * Builds the hall's scrolling list of games and leads from a tile into a game. initGameList() lays
 * out bare buttons for all rows at once, and a coroutine then dresses them one by one. A tap
 * passes through goGameEventy() to exitAni(), which opens the second screen for the game or, for
 * one game, chooses between two rooms here.
 */
#include "views/hall/game_list.h"

#include <algorithm>

#include "base/log.h"
#include "engine/clips/clip_player.h"
#include "engine/render/renderer.h"
#include "engine/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "games/game_mgr.h"
#include "services/config/tables.h"
#include "services/events/msg_event.h"
#include "services/session/user_data.h"
#include "ui/boxes/boxes.h"
#include "ui/hot_update_bar.h"
#include "ui/ui_mgr.h"
#include "views/hall/scroll_arrows.h"

namespace pemo::hall {
namespace {

constexpr float kListMargin = 220;
constexpr float kColumnWidth = 290;
constexpr Vec2 kBadgeFromCorner{-15, 20};
constexpr Vec2 kComingSoonFromTop{0, -8};
// Keeps the lock and the update bar in front of the tile's face.
constexpr int kAboveArt = 2;
constexpr Color kDimmed{150, 150, 150};
/// The one game that has no room list.
constexpr int kCandySlot = 42;

// initGameList() names the buttons with this and setUpTiles() finds them by it, so each row needs
// a tag of its own.
std::string nameOf(const GameTile& row) { return fmt::format("game_{}", row.tag); }

void addBadge(Node& face, const GameTile& row) {
  if (row.badge == GameTile::Badge::none) return;
  face.add<Sprite>(row.badge == GameTile::Badge::hot ? "res/version/img/image_hot.png"
                                                     : "res/version/img/image_new.png")
      .setName("badge")
      .setAnchor({1, 1})
      .setPosition(row.size.at({1, 1}) + kBadgeFromCorner);
}

/// Tells the player before a download, and after it, that the game cannot be played yet.
void addComingSoon(Node& tile) {
  tile.add<Sprite>("res/hall/main/coming_soon.png")
      .setName("coming_soon")
      .setPosition(tile.size().at({0.5f, 1}) + kComingSoonFromTop);
}

}  // namespace

ScrollView& GameList::gameListView() const { return node<ScrollView>("ScrollView_1"); }

void GameList::initGameList(float percent) {
  ScrollView& list = gameListView();
  list.setScrollBarEnabled(false);
  for (const GameTile& row : gameListNameArr()) {
    list.content()
        .add<Button>()
        .setName(nameOf(row))
        .setSize(row.size)
        .setAnchor({0.5f, 0})
        .setPosition(row.foot);
  }
  // The division is between integers: eight and nine games both give five columns, and a content
  // width of 220 + 5 × 290 = 1670.
  const auto columns = static_cast<float>(gameListNameArr().size() / 2 + 1);
  list.setContentSize({kListMargin + columns * kColumnWidth, list.size().height});
  addScrollArrows(list, node<Widget>("Button_jt_left"), node<Widget>("Button_jt_right"));
  // Follows the resizing, because a percentage only means something once the content has its final
  // width.
  list.jumpToPercent(std::clamp(percent, 0.0f, 100.0f));

  list.startCoroutine(setUpTiles());
  context().events.regEvent(this, &GameList::onGameAskedFor);
}

/// One a frame, so that no frame has to load every picture.
Task GameList::setUpTiles() {
  Node& tiles = gameListView().content();
  for (const GameTile& row : gameListNameArr()) {
    co_await WaitForFrames(1);
    context().log.guard(row.tag, [&] { setUp(tiles.childByName(nameOf(row))->as<Widget>(), row); });
  }
}

void GameList::setUp(Widget& tile, const GameTile& row) {
  const bool locked = row.kind == GameTile::Kind::locked;
  Node& face = tile.add().setName("face");
  face.add<ClipPlayer>(fmt::format("res/hall/main/gameAnim/{}.json", row.animation))
      .play("animation", locked ? Loop::no : Loop::yes)
      .setX(row.size.width / 2);
  // Requests the picture in this tile's own turn, ahead of its first drawing.
  tile.stage().renderer().preload(face.findNode<Sprite>("art").picture());
  addBadge(face, row);
  // A decoration leaves here: it keeps its full colour and gets no click handler.
  if (row.kind == GameTile::Kind::decoration) return;

  // A locked tile stays dimmed; a playable one gets its colour back when its update bar closes.
  face.setTint(kDimmed);
  if (locked) {
    tile.addChild(tile.make<Sprite>("res/hall/second/game_type_lock.png"), kAboveArt)
        .setPosition(tile.getMidPos());
    tile.onClick([this] { screen_.toastText("敬请期待"); });
    return;
  }
  // Holds the row by reference, so the table behind gameListNameArr() must outlive the tiles.
  tile.onClick([this, &row] { goGameEventy(row.gameId); });
  if (!context().games.hasCode(row.gameId)) addComingSoon(tile);

  auto& bar = tile.addChild(tile.make<HotUpdateBar>(context()), kAboveArt);
  bar.setPosition(tile.getMidPos());
  // Registered before init(), so that a close raised during init() would still restore the colour.
  bar.regCloseEvent([&face] { face.setTint(kWhite); });
  bar.init(std::string(row.tag));
}

void GameList::goGameEventy(int gameId) {
  context().games.setTtdbState(false);
  exitAni(gameId, gameListView().percent());
}

// An id without a table entry is ignored silently, while a known game whose code is absent gets a
// toast. The scroll position travels inside the choice.
void GameList::exitAni(int gameId, std::optional<float> percent) {
  const SubGame* game = getInnerGameTypeBySubGameType(gameId);
  if (!game) return;
  if (!context().games.hasCode(gameId)) return screen_.toast("game_no_open_tip");

  const GameChoice choice{game->family, game->subType, percent, gameId};
  if (gameId == kCandySlot) return enterCandySlot(choice);
  ui().pushUnderTopLayer("LayerHallMainSecondGame", uiac::ac1, choice);
}

void GameList::enterCandySlot(const GameChoice& game) {
  const auto rooms = context().tables.getSubGameByType(game.gameId);
  // Rooms are told apart by position alone, the trial room first and the paid one second, so both
  // must exist before they are indexed.
  if (rooms.size() < 2) return screen_.tip("tips_game_room_req");
  const RoomRow& trial = *rooms[0];
  const RoomRow& paid = *rooms[1];

  // Copies game, because the caller's choice is gone by the time a dialog or the phone turning
  // calls back.
  const auto enter = [this, game](int roomId) {
    entry_.afterTurningPhone([=, this] { entry_.enter(game, roomId); });
  };
  // Exactly need_chip is enough: with 1000 required, 1000 coins enter and 999 do not. A player who
  // falls short is offered registration first, and the trial room only if that returns false.
  if (user().getRoleInfo().money >= paid.need_chip) return enter(paid.type_id);
  if (entry_.offerRegistration()) return;
  // The answer comes after this function has returned, so only the trial room's id is copied, and
  // whileAlive() guards the use of this list.
  context().boxes.box.showTiyanUI(
      fmt::format("金币不够{}啦！快充值或者进入特别体验房，\n感受游戏乐趣吧！", paid.need_chip),
      whileAlive(*this, [enter, roomId = trial.type_id](bool sure) {
        if (sure) enter(roomId);
      }));
}

}  // namespace pemo::hall
