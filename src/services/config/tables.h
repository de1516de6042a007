#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pemo {

class Files;

struct RoomRow {
  /// The room's place in its game, which picks its picture.
  int place() const { return type_id % 10; }
  bool isExperienceRoom() const { return place() == 0; }

  int type_id = 0;
  int game_type = 0;
  std::string name;
  std::string icon;
  std::int64_t min_bet = 0;
  std::int64_t need_chip = 0;  ///< The coins needed to enter.
  std::int64_t max_chip = 0;
  int max_player = 0;
  int room_count = 0;
  int start_index = 0;
  int is_open = 0;
  std::vector<std::int64_t> extra1;  ///< The stake steps; a lottery room's prize.
  std::vector<std::int64_t> extra2;  ///< Bull's double multipliers.
};

struct AwardRow {
  int type = 0;  ///< 1 is coins.
  std::int64_t amount = 0;
};

struct ShopRow {
  int goods_id = 0;
  int shop_type = 0;
  std::string goods_name;
  std::string goods_icon;
  int goods_price = 0;  ///< In hundredths of a yuan.
  int price_type = 0;
  int goods_state = 0;
  std::string code;  ///< The store's product id.
  int channel_id = 0;
  std::vector<AwardRow> reward;
};

struct DayTaskRow {
  int task_id = 0;
  std::string pic;
  std::string name;
  int type = 0;
  int times = 0;  ///< Completions needed before the reward can be claimed.
  std::vector<AwardRow> task_award;
};

/// A prize tier of the share lottery.
struct TtdbRow {
  int goods_id = 0;
  std::string goods_title;
  std::string goods_name;
  std::string goods_icon;
};

/// How a system message is presented. Any other value shows nothing.
enum class SysMsgType { toast = 1, dialog = 2, marquee = 3, challenge = 777 };

struct SysMsgRow {
  std::string id;
  SysMsgType type = SysMsgType::toast;
  bool is_error = false;  ///< Fatal, whatever the type.
  std::string content;    ///< For `StringEx::fill`.
};

struct ShieldedText {
  std::string text;
  bool clean = true;  ///< Nothing had to be masked.
};

/// The read-only tables under res/config/.
struct Tables {
  /// Throws an `Error` that names the file and the place of a malformed row.
  explicit Tables(const Files& files);

  /// A game's rooms by ascending id: the experience room, then the cheapest paid one, and so on.
  std::vector<const RoomRow*> getSubGameByType(int gameType) const;
  /// Null when there is no such room.
  const RoomRow* getRoomById(int typeId) const;

  /// Replaces each character of every banned word by "*".
  ShieldedText shield(std::string_view text) const;

  std::map<int, RoomRow> room_tplt;
  std::vector<std::string> shield_tplt;
  std::map<int, ShopRow> shop_tplt;
  std::map<int, DayTaskRow> day_task_tplt;
  std::map<int, TtdbRow> ttdb_tplt;
  std::map<int, std::string> sys_msg;  ///< From a push's code to a key of `sys_msg_tplt`.
  std::map<std::string, SysMsgRow, std::less<>> sys_msg_tplt;
};

}  // namespace pemo
