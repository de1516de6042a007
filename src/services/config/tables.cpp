#include "services/config/tables.h"

#include "base/string_ex.h"
#include "base/utf8.h"
#include "platform/files.h"

namespace pemo {
namespace {

Json readTable(const Files& files, std::string_view name) {
  return files.readJson(fmt::format("res/config/{}.json", name));
}

/// Enters each row of a table, as `read` makes it, under the value of its `key` field.
template <class Map, class Row, class Key>
void addRows(Map& table, const Json& rows, Row (*read)(const Json&), Key Row::* key) {
  for (const Json& source : rows.items()) {
    const Row row = read(source);
    if (!table.emplace(row.*key, row).second) source.reject("the key is already taken");
  }
}

std::vector<std::int64_t> readAmounts(const Json& list) {
  std::vector<std::int64_t> amounts;
  for (const Json& amount : list.items()) amounts.push_back(amount.asInt64());
  return amounts;
}

std::vector<AwardRow> readAwards(const Json& list) {
  std::vector<AwardRow> awards;
  for (const Json& pair : list.items())
    awards.push_back({pair.at(0).asInt(), pair.at(1).asInt64()});
  return awards;
}

RoomRow readRoom(const Json& row) {
  return {.type_id = row.at("type_id").asInt(),
          .game_type = row.at("game_type").asInt(),
          .name = row.at("name").asString(),
          .icon = row.at("icon").asString(),
          .min_bet = row.at("min_bet").asInt64(),
          .need_chip = row.at("need_chip").asInt64(),
          .max_chip = row.at("max_chip").asInt64(),
          .max_player = row.at("max_player").asInt(),
          .room_count = row.at("room_count").asInt(),
          .start_index = row.at("start_index").asInt(),
          .is_open = row.at("is_open").asInt(),
          .extra1 = readAmounts(row.at("extra1")),
          .extra2 = readAmounts(row.at("extra2"))};
}

ShopRow readGoods(const Json& row) {
  return {.goods_id = row.at("goods_id").asInt(),
          .shop_type = row.at("shop_type").asInt(),
          .goods_name = row.at("goods_name").asString(),
          .goods_icon = row.at("goods_icon").asString(),
          .goods_price = row.at("goods_price").asInt(),
          .price_type = row.at("price_type").asInt(),
          .goods_state = row.at("goods_state").asInt(),
          .code = row.at("code").asString(),
          .channel_id = row.at("channel_id").asInt(),
          .reward = readAwards(row.at("reward"))};
}

DayTaskRow readTask(const Json& row) {
  return {.task_id = row.at("task_id").asInt(),
          .pic = row.at("pic").asString(),
          .name = row.at("name").asString(),
          .type = row.at("type").asInt(),
          .times = row.at("times").asInt(),
          .task_award = readAwards(row.at("task_award"))};
}

TtdbRow readTier(const Json& row) {
  return {.goods_id = row.at("goods_id").asInt(),
          .goods_title = row.at("goods_title").asString(),
          .goods_name = row.at("goods_name").asString(),
          .goods_icon = row.at("goods_icon").asString()};
}

SysMsgRow readMessage(const Json& row) {
  return {.id = row.at("id").asString(),
          .type = SysMsgType{row.at("type").asInt()},
          .is_error = row.at("is_error").asInt() == 1,
          .content = row.at("content").asString()};
}

}  // namespace

Tables::Tables(const Files& files) {
  addRows(room_tplt, readTable(files, "room_tplt"), readRoom, &RoomRow::type_id);
  addRows(shop_tplt, readTable(files, "shop_tplt"), readGoods, &ShopRow::goods_id);
  addRows(day_task_tplt, readTable(files, "day_task_tplt"), readTask, &DayTaskRow::task_id);
  addRows(ttdb_tplt, readTable(files, "ttdb_tplt"), readTier, &TtdbRow::goods_id);
  addRows(sys_msg_tplt, readTable(files, "sys_msg_tplt"), readMessage, &SysMsgRow::id);

  const Json words = readTable(files, "shield_tplt");
  for (const Json& word : words.items()) shield_tplt.push_back(word.asString());
  const Json codes = readTable(files, "sys_msg");
  for (const Json& row : codes.items()) sys_msg[row.at("code").asInt()] = row.at("key").asString();
}

std::vector<const RoomRow*> Tables::getSubGameByType(int gameType) const {
  std::vector<const RoomRow*> rooms;
  for (const auto& [id, room] : room_tplt) {
    if (room.game_type == gameType) rooms.push_back(&room);
  }
  return rooms;
}

const RoomRow* Tables::getRoomById(int typeId) const {
  const auto found = room_tplt.find(typeId);
  return found == room_tplt.end() ? nullptr : &found->second;
}

ShieldedText Tables::shield(std::string_view text) const {
  std::string masked(text);
  for (const std::string& word : shield_tplt) {
    if (masked.find(word) == std::string::npos) continue;
    masked = StringEx::replaceAll(masked, word, std::string(utf8::length(word), '*'));
  }
  const bool clean = masked == text;
  return {std::move(masked), clean};
}

}  // namespace pemo
