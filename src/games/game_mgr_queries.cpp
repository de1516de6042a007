/*
 * Answers questions about rooms and games from the config tables and the lists below. For the
 * running game the way goes from `room_id_` to the room's row, from the row's `game_type` to a
 * tag, and from the tag to a resource folder or the list of card games. A missing link on that way
 * fails through `require`, whereas `hasCode` and `getGameType_str` report an unknown id by their
 * result.
 */
#include <algorithm>
#include <array>

#include "base/error.h"
#include "games/game_mgr.h"
#include "services/config/tables.h"
#include "ui/context.h"

namespace pemo {
namespace {

struct GameTag {
  int gameId;
  std::string_view tag;
};

// The ids have gaps: 9, 14 and 24 have no tag. A tag is both the key a game is registered under
// and the name of its resource folder, so changing one here means changing those as well.
constexpr GameTag kGameTagMap[] = {
    {1, "zjh"},    {2, "dn"},         {3, "dot21"},         {4, "texas"},      {5, "niu100"},
    {6, "bjl"},    {7, "shz"},        {8, "laba"},          {10, "ggl"},       {11, "gghouzi"},
    {12, "lhdb"},  {13, "bmw"},       {15, "zjh100"},       {16, "fdfish"},    {17, "zombie"},
    {18, "hero5"}, {19, "fruit"},     {20, "csd"},          {21, "dragon5"},   {22, "pt888"},
    {23, "jpm"},   {25, "qtds"},      {26, "whitemonster"}, {27, "dfdc"},      {28, "lqs"},
    {29, "mlcs"},  {30, "tgg"},       {31, "littlepig"},    {32, "fruitmali"}, {33, "fqzs"},
    {34, "jxlw"},  {35, "ruinquest"}, {36, "captain"},      {37, "gfxm"},      {38, "lion"},
    {39, "wcs"},   {40, "mjhl"},      {41, "mjhl2"},        {42, "tgpd"},      {43, "queen"},
    {44, "zorav"}};

constexpr std::array kPortraitGames{ArcGameType::mjhl, ArcGameType::mjhl2, ArcGameType::tgpd,
                                    ArcGameType::zorav};
constexpr std::array<std::string_view, 6> kCardGames{"zjh", "dn",     "dot21",
                                                     "bjl", "niu100", "zjh100"};
// While this is empty, `isCreateRoom` is true for every room whose row and tag can be found.
constexpr std::array<std::string_view, 0> kServerlessGames{};

// Never returns a missing row: an unknown room type fails here, so callers need no check of their
// own.
const RoomRow& rowOf(const Tables& tables, int roomType) {
  const RoomRow* row = tables.getRoomById(roomType);
  require(row != nullptr, "room_id:{}", roomType);
  return *row;
}

std::string_view tagOf(const RoomRow& room) {
  const auto tag = GameMgr::getGameType_str(room.game_type);
  require(tag.has_value(), "game_type:{}", room.game_type);
  return *tag;
}

}  // namespace

bool GameMgr::hasCode(int game) const {
  const auto tag = getGameType_str(game);
  // A tag alone is not enough. With the games that `addGames` registers, 43 gives "queen" and
  // true, while 1 gives "zjh", which has no maker, and so false.
  return tag && makers_.contains(*tag);
}

std::optional<std::string_view> GameMgr::getGameType_str(int game) {
  const GameTag* found = std::ranges::find(kGameTagMap, game, &GameTag::gameId);
  return found == std::end(kGameTagMap) ? std::nullopt : std::optional(found->tag);
}

bool GameMgr::isPortraitGame(std::optional<int> subType) {
  // No subtype at all counts as not portrait.
  return subType && std::ranges::count(kPortraitGames, *subType) > 0;
}

bool GameMgr::isPortraitGame() const {
  // The end of a trial forgets the record while the game is still on show.
  if (!subGameType && isInRoom()) return isPortraitGame(getRoomXml().game_type);
  return isPortraitGame(subGameType);
}

bool GameMgr::isCreateRoom(int roomType) const {
  return std::ranges::count(kServerlessGames, tagOf(rowOf(context_.tables, roomType))) == 0;
}

Game& GameMgr::getCurGame() const {
  require(isInRoom(), "room_id:{}", room_id_.value_or(0));
  return *curGame();
}

int GameMgr::getRoomType() const {
  require(room_id_.has_value(), "未设置 room type");
  return *room_id_;
}

const RoomRow& GameMgr::getRoomXml() const { return rowOf(context_.tables, getRoomType()); }

std::string_view GameMgr::getGameTag() const { return tagOf(getRoomXml()); }

bool GameMgr::isClearCoroutine() const { return std::ranges::count(kCardGames, getGameTag()) > 0; }

std::string GameMgr::getGameResPath(std::string_view file) const {
  return fmt::format("res/game/{}/{}", getGameTag(), file);
}

std::string GameMgr::getGamePicPath(std::string_view file) const {
  // In the game tagged "queen", "rule_1.png" becomes "res/game/queen/pic/rule_1.png".
  return getGameResPath("pic/").append(file);
}

std::string GameMgr::getGameAudioPath(std::string_view file) const {
  return getGameResPath("audio/").append(file);
}

}  // namespace pemo
