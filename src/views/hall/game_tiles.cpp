/*
 * Holds the hall's game tiles as a compile-time table and hands it out as a read-only view, so
 * adding, moving or re-badging a tile is a change to one row.
 */
#include "views/hall/game_tiles.h"

namespace pemo::hall {
namespace {

using Badge = GameTile::Badge;
using Kind = GameTile::Kind;

// Tiles stand at heights 5 and 260, and fields left out take GameTile's defaults: no badge, a
// game, 280 by 200. Ids are not unique, since the decoration shares 40 with `mjhl`, so a search by
// id must look at the kind too.
constexpr GameTile kTiles[] = {
    {"777", 40, "renwu", {145, 260}, Badge::none, Kind::decoration, {344, 415}},
    {"queen", 43, "zoveraruvarire", {500, 260}, Badge::fresh},
    {"zorav", 44, "zorav", {500, 5}, Badge::fresh},
    {"mjhl2", 41, "mjhl2", {1660, 260}, Badge::hot},
    {"mjhl", 40, "mjhl", {790, 5}},
    {"tgg", 30, "taogaogao", {1080, 260}, Badge::hot},
    {"captain", 36, "captain", {1080, 5}, Badge::hot},
    {"ruinquest", 35, "xinMLCS", {1370, 260}, Badge::hot},
    {"mlcs", 29, "miluchuanshuo", {1370, 5}},
    {"tgpd", 42, "slotcandy", {790, 260}, Badge::fresh},
    {"jpm", 23, "panjinlian", {1660, 5}, Badge::hot},
    {"fdfish", 16, "buyu", {1950, 260}},
    {"csd", 20, "caishenjiadao", {1950, 5}},
    {"lqs", 28, "longqishi", {2240, 260}},
    {"zombie", 17, "jiangshilaile", {2240, 5}},
    {"wcs", 39, "wucaishen", {2530, 260}},
    {"fruitmali", 32, "shuiguomali", {2530, 5}},
    {"shz", 7, "shuihuzhuan", {2820, 260}},
    {"hero5", 18, "dahuaxiyou", {2820, 5}},
    {"fruit", 19, "shuiguolaba", {3110, 260}},
    {"whitemonster", 26, "sandabaigujin", {3110, 5}},
    {"dragon5", 21, "wulongchuanshuo", {3400, 260}},
    {"jxlw", 34, "jiuxianlawang", {3400, 5}},
    {"gfxm", 37, "gfxm", {3690, 260}},
    {"littlepig", 31, "sanzhixiaozhu", {3690, 5}},
    {"niu100", 5, "bairenniuniu", {3980, 260}, Badge::none, Kind::game, {260, 200}},
    {"fqzs", 33, "feiqinzoushou", {3980, 5}},
    {"dfdc", 27, "dfdc", {4250, 260}},
    {"qtds", 25, "qitiandashen", {4250, 5}},
};

}  // namespace

// The view stays valid for the whole run, because the array has static storage.
std::span<const GameTile> gameListNameArr() { return kTiles; }

}  // namespace pemo::hall
