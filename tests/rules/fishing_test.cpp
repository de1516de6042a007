/*
 * Checks that the packaged fishing tables agree with themselves and with each other. packaged
 * reads the JSON, the table types parse it, and ids that point into another table are looked up
 * there.
 */
#include <gmock/gmock.h>

#include "base/error.h"
#include "platform/files.h"
#include "rules/fishing/templates.h"

namespace pemo::fishing {
namespace {

Json packaged(std::string_view name) {
  return Files(programDir(), testing::TempDir()).readJson(fmt::format("res/config/{}.json", name));
}

bool isOffScreen(Vec2 point) {
  return point.x < 0 || point.x > 1334 || point.y < 0 || point.y > 750;
}

TEST(Fishing, PathsRunFromOffScreenToOffScreenInTheirTotalTime) {
  for (const auto& [id, line] : buyu_fish_line_tplt(packaged("buyu_fish_line_tplt"))) {
    // A path of n points has n - 1 segments: 5 points with a segment time of 2 take 8.
    EXPECT_EQ(line.total_time, line.line_segment_time * (std::ssize(line.group_list) - 1)) << id;
    EXPECT_TRUE(isOffScreen(line.group_list.front()) && isOffScreen(line.group_list.back())) << id;
  }
}

TEST(Fishing, TheTablesNameOnlyRowsThatExist) {
  const auto fish = buyu_fish_item_tplt(packaged("buyu_fish_item_tplt"));
  const auto lines = buyu_fish_line_tplt(packaged("buyu_fish_line_tplt"));
  EXPECT_EQ(fish.size(), 34u);
  EXPECT_EQ(buyu_cannon_tplt(packaged("buyu_cannon_tplt")).at(203).bullet_pic, "Bullet3_3");

  // Filled while the groups are checked, because the maps below refer to group_id and not to the
  // row ids.
  std::set<int> groups;
  for (const auto& [id, row] : buyu_fish_group_tplt(packaged("buyu_fish_group_tplt"))) {
    groups.insert(row.group_id);
    for (const int fishId : row.rand_fish_id_list) EXPECT_TRUE(fish.contains(fishId)) << id;
    for (const int lineId : row.rand_line_id_list) {
      // line_node must stay below the number of points, and at throws if the line itself is
      // missing.
      EXPECT_LT(row.line_node, std::ssize(lines.at(lineId).group_list)) << id;
    }
  }
  for (const auto& [id, map] : buyu_map_tplt(packaged("buyu_map_tplt"))) {
    for (const auto& [group, second] : map.group_list) {
      EXPECT_TRUE(groups.contains(group) && second < map.life_time) << id << ": " << group;
    }
  }
}

TEST(Fishing, RefusesARepeatedId) {
  Json rows = packaged("buyu_cannon_tplt");
  // Appending the first row again gives two rows with one id.
  rows.push(rows.at(0));
  EXPECT_THROW(buyu_cannon_tplt(rows), Error);
}

}  // namespace
}  // namespace pemo::fishing
