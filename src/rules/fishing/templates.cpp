/*
 * Turns the JSON of the fishing tables into typed rows. Each public function hands its rows to
 * `tableOf` with the reader for one row, and the readers use `listOf` for nested arrays. Ids that
 * point into another table are copied as they stand, without a check that the row exists.
 */
#include "rules/fishing/templates.h"

#include <functional>

#include "base/json.h"

namespace pemo::fishing {
namespace {

// The reader's result sets the element type. `std::invoke` lets it be a plain function such as
// `readPoint` or a member such as `&Json::asInt`. An empty array gives an empty list.
template <class Read>
auto listOf(const Json& items, Read read) {
  std::vector<std::invoke_result_t<Read, const Json&>> list;
  for (const Json& item : items.items()) list.push_back(std::invoke(read, item));
  return list;
}

// `Row` is deduced from the reader's return type, so callers name only the reader.
template <class Row>
Table<Row> tableOf(const Json& rows, Row (*read)(const Json&)) {
  Table<Row> table;
  for (const Json& row : rows.items()) {
    // `emplace` never overwrites, so a second row with the same id is noticed and rejected instead
    // of replacing the first.
    if (!table.emplace(row.at("id").asInt(), read(row)).second) row.reject("the id is taken");
  }
  return table;
}

// The order in the array carries the meaning: [120, 40] is x 120 and y 40.
Vec2 readPoint(const Json& pair) { return {pair.at(0).asFloat(), pair.at(1).asFloat()}; }

// The group comes first: [3, 12] gives `group_id` 3 and `second` 12.
MapRow::Entrance readEntrance(const Json& pair) { return {pair.at(0).asInt(), pair.at(1).asInt()}; }

// The initialisers here and in the readers below must follow the order of the struct's fields, or
// the code does not compile.
CannonRow readCannon(const Json& row) {
  return {.id = row.at("id").asInt(),
          .cannon_pic = row.at("cannon_pic").asString(),
          .bullet_pic = row.at("bullet_pic").asString(),
          .fishing_net_pic = row.at("fishing_net_pic").asString()};
}

FishRow readFish(const Json& row) {
  return {.id = row.at("id").asInt(),
          .name = row.at("name").asString(),
          .fish_pic = row.at("fish_pic").asString(),
          .diegold_num = row.at("diegold_num").asInt(),
          .fish_diesound = row.at("fish_diesound").asString(),
          .circle_pic = row.at("circle_pic").asString(),
          .fish_award_times = row.at("fish_award_times").asInt()};
}

// `group_list` holds the points of the path here, but pairs of group and second in `readMap`.
LineRow readLine(const Json& row) {
  return {.id = row.at("id").asInt(),
          .name = row.at("name").asString(),
          .line_type = row.at("line_type").asInt(),
          .line_segment_time = row.at("line_segment_time").asInt(),
          .group_list = listOf(row.at("group_list"), readPoint),
          .total_time = row.at("total_time").asInt()};
}

GroupRow readGroup(const Json& row) {
  return {.id = row.at("id").asInt(),
          .group_id = row.at("group_id").asInt(),
          .group_type = row.at("group_type").asInt(),
          .fish_index = row.at("fish_index").asInt(),
          .rand_fish_id_list = listOf(row.at("rand_fish_id_list"), &Json::asInt),
          .rand_line_id_list = listOf(row.at("rand_line_id_list"), &Json::asInt),
          .line_node = row.at("line_node").asInt()};
}

MapRow readMap(const Json& row) {
  return {.id = row.at("id").asInt(),
          .life_time = row.at("life_time").asInt(),
          .map_background_pic = row.at("map_background_pic").asString(),
          .map_background_music = row.at("map_background_music").asString(),
          .group_list = listOf(row.at("group_list"), readEntrance)};
}

}  // namespace

Table<CannonRow> buyu_cannon_tplt(const Json& rows) { return tableOf(rows, readCannon); }
Table<FishRow> buyu_fish_item_tplt(const Json& rows) { return tableOf(rows, readFish); }
Table<LineRow> buyu_fish_line_tplt(const Json& rows) { return tableOf(rows, readLine); }
Table<GroupRow> buyu_fish_group_tplt(const Json& rows) { return tableOf(rows, readGroup); }
Table<MapRow> buyu_map_tplt(const Json& rows) { return tableOf(rows, readMap); }

}  // namespace pemo::fishing
