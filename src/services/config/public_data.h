#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace pemo {

inline constexpr std::string_view RES_ANI = "ani/";
inline constexpr std::string_view RES_FONT = "font/";
inline constexpr std::string_view RES_IMG = "images/";
inline constexpr std::string_view FONT = "res/font/main.ttf";

namespace LayerColor {
inline constexpr std::array<std::uint8_t, 4> bg{0, 0, 0, 120};  ///< Red, green, blue, alpha.
}

/// A picture file, or a frame of a sprite sheet.
enum class ResType { l = 0, p = 1 };
enum class ClippingType { STENCIL = 0, SCISSOR = 1 };
enum class SysNetworkStatus { UNKNOWN = 0, NO_NETWORK = 1, WIFI = 2, WWAN = 3 };
enum class Hall_view { main = 1, game = 2, sub_game = 3 };

namespace Limit_length {
inline constexpr int nick_name = 30;
inline constexpr int signature = 50;
}  // namespace Limit_length

/// The smallest transfer between players.
inline constexpr std::int64_t Bank_turn_limit = 50'000;
/// The largest single deposit or withdrawal.
inline constexpr std::int64_t Bank_in_out_limit = 2'000'000'000;

struct AwardIcon {
  int type;
  std::string_view icon;
};
inline constexpr std::array Award_Config{AwardIcon{1, "res/hall/shop/shop_goods_3.png"}};

/// A password account, a guest, or a login through the messenger.
enum class LoginType { normal = 1, tmp = 2, weixin = 101 };

/// The account files.
namespace PersistDataFile {
inline constexpr std::string_view tmpUser = "tmp_user";
inline constexpr std::string_view normalUser = "normal_user";
inline constexpr std::string_view weixinUser = "weixin_user";
}  // namespace PersistDataFile

/// The families of games: instant and fishing, hundred-player, seat card, and slot games.
enum class InnerGameType { fish = 1, multi = 2, pk = 3, arc = 4 };

// The games' numbers within their families.
namespace FishGameType {
enum : int { ggl = 2, lhdb = 3, fish = 4, fdfish = 5 };
}
namespace mutilGameType {
enum : int { bjl = 1, brnn = 2, bmw = 3, zjh100 = 4 };
}
namespace PkGameType {
enum : int { zjh = 1, qznn = 2, d_21 = 3 };
}
namespace ArcGameType {
enum : int {
  shz = 1,
  gghz = 2,
  huj5 = 3,
  hero5 = 4,
  fruit = 5,
  zombie = 6,
  csd = 7,
  wlcs = 8,
  pt888 = 9,
  jpm = 10,
  qtds = 11,
  whitemonster = 12,
  dfdc = 13,
  lqs = 14,
  mlcs = 15,
  tgg = 16,
  littlepig = 17,
  fruitmali = 18,
  fqzs = 33,
  jxlw = 34,
  ruinquest = 35,
  captain = 36,
  gfxm = 37,
  lion = 38,
  wcs = 39,
  mjhl = 40,
  mjhl2 = 41,
  tgpd = 42,
  queen = 43,
  zorav = 44
};
}

struct SubGame {
  std::string_view tag;
  int gameId;
  InnerGameType family;
  std::optional<int> subType;  ///< Its number in the family, if it has one.
};

/// Every game, by ascending id.
std::span<const SubGame> SubGameType();

/// These give null when there is no such game.
const SubGame* getInnerGameTypeBySubGameType(int gameId);
const SubGame* findSubGame(InnerGameType family, std::optional<int> subType);

}  // namespace pemo
