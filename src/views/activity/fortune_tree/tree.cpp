/*
 * Works out the numbers that the tree pages draw: the step a level is working on, the waterings
 * and fertilisings still needed, the level bar and the kinds of prize. Levels starts from the
 * launch rows, or from the session's rows when a full set is held there, and take() writes new
 * rows to both its own copy and the session. state() joins a reply's counts to the step after its
 * level, and the counting functions then work from that TreeState alone.
 */
#include "views/activity/fortune_tree/tree.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/widgets/button.h"
#include "services/session/user_data.h"

namespace pemo::fortune_tree {
namespace {

constexpr std::array<tree_upgrade_record, kTopLevel> kLaunchRows{{{1, 8'800, 1, 388'000},
                                                                  {2, 20'000, 1, 888'000},
                                                                  {3, 52'000, 2, 1'880'000},
                                                                  {4, 125'000, 2, 3'880'000},
                                                                  {5, 300'000, 3, 8'880'000},
                                                                  {6, 500'000, 3, 18'880'000}}};

}  // namespace

Levels::Levels(UserData& user) : user_(user), rows_(kLaunchRows) {
  // Only a full set of six replaces the launch rows; an empty or partial record leaves them
  // standing.
  const std::vector<tree_upgrade_record>& held = user.getUserData().treeLevels;
  if (held.size() == rows_.size()) std::ranges::copy(held, rows_.begin());
}

void Levels::take(const std::vector<tree_upgrade_record>& rows) {
  // A shorter list replaces only the first rows and keeps the others, so the session is still
  // handed all six.
  std::copy_n(rows.begin(), std::min(rows.size(), rows_.size()), rows_.begin());
  user_.getUserData().treeLevels.assign(rows_.begin(), rows_.end());
}

const tree_upgrade_record& Levels::row(int n) const {
  return rows_[std::clamp(n, 1, kTopLevel) - 1];
}

TreeState Levels::state(int level, std::int64_t watered, std::int64_t fertilised, int reward,
                        std::int64_t water, std::int64_t fertilizer) const {
  const int held = std::clamp(level, 0, kTopLevel);
  // At level 6 this asks for row 7, which row() holds to 6, so a finished tree keeps the totals of
  // the last step.
  const tree_upgrade_record& step = next(held);
  return {.cur_water_count = watered,
          .cur_fertilizer_count = fertilised,
          .total_water_count = step.water_count,
          .total_fertilizer_count = step.fertilizer_count,
          .level = held,
          .level_reward = reward,
          .left_water_count = std::max<std::int64_t>(0, water),
          .left_fertilizer_count = std::max<std::int64_t>(0, fertilizer)};
}

std::int64_t wateringsLeft(const TreeState& tree) {
  const std::int64_t missing = tree.total_water_count - tree.cur_water_count;
  // Rounds up, since a part of a watering still takes a whole one: 8,750 drops missing give (8,750
  // + 99) / 100 = 88.
  return std::max<std::int64_t>(0, (missing + kWaterCell - 1) / kWaterCell);
}

std::int64_t fertilisingsLeft(const TreeState& tree) {
  return std::max<std::int64_t>(0, tree.total_fertilizer_count - tree.cur_fertilizer_count);
}

float barPercent(const TreeState& tree, int rowFertilizer) {
  // Holding rowFertilizer to 0 or more keeps the upper bound from falling below the lower, which
  // clamp does not allow. With 4,000 of 8,800 drops and one fertilising done, the bar shows 4,100
  // / 8,900, about 46 percent.
  const std::int64_t done =
      std::clamp<std::int64_t>(tree.cur_fertilizer_count, 0, std::max(rowFertilizer, 0));
  const double given = static_cast<double>(tree.cur_water_count + done * kWaterCell);
  const double needed = static_cast<double>(tree.total_water_count + done * kWaterCell);
  if (tree.total_water_count <= 0 || needed <= 0) return 0;
  return static_cast<float>(std::clamp(100 * given / needed, 0.0, 100.0));
}

std::string inHundreds(std::int64_t drops) {
  if (drops % kWaterCell == 0) return std::to_string(drops / kWaterCell);
  return fmt::format("{}", static_cast<double>(drops) / kWaterCell);
}

Kind prizeKind(int content) {
  constexpr int kLeastWater = 50;
  constexpr int kMostWater = 300;
  constexpr int kLeastCoins = 3000;
  // Amounts below 50, and those from 301 to 2,999, fit neither kind and give none.
  if (content >= kLeastWater && content <= kMostWater) return Kind::water;
  return content >= kLeastCoins ? Kind::coin : Kind::none;
}

void setTaskButton(Button& button, int state) {
  constexpr std::array kPictures{"fortune_task_get.png", "fortune_task_go.png",
                                 "fortune_task_done.png"};
  // Keeps the picture index in range for an unknown state; the touch test reads the state as
  // given, so 0 shows the first picture but takes no press.
  const int shown = std::clamp(state, 1, 3);
  button.setPicture(fmt::format("{}{}", kFolder, kPictures[shown - 1]));
  button.setTouchable(state == 1 || state == 2);
}

}  // namespace pemo::fortune_tree
