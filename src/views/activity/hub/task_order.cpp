/*
 * Puts the hub's tasks in the order of its list and works out how far each progress bar is filled.
 */
#include "views/activity/hub/task_order.h"

#include <algorithm>
#include <iterator>

namespace pemo::hub {
namespace {

int rankOf(const game_task_data& task) {
  switch (task.status) {
    case kRewardReady:
      return 1;
    case kInProgress:
      return 2;
    default:
      return 3;
  }
}

}  // namespace

std::vector<game_task_data> sortedTasks(const std::vector<game_task_data>& tasks) {
  constexpr int kLastRank = 3;
  std::vector<game_task_data> sorted;
  sorted.reserve(tasks.size());
  for (int rank = 1; rank <= kLastRank; ++rank) {
    // One pass for each rank keeps the incoming order within it: statuses 0, 1, 7, 1 come out as
    // 1, 1, 0, 7.
    std::ranges::copy_if(tasks, std::back_inserter(sorted),
                         [rank](const game_task_data& task) { return rankOf(task) == rank; });
  }
  return sorted;
}

float taskPercent(const game_task_data& task) {
  constexpr float kWhole = 100;
  if (task.total_count <= 0) return 0;
  // A count past its total, such as 7 of 5, is held to 100.
  return std::clamp(
      kWhole * static_cast<float>(task.cur_count) / static_cast<float>(task.total_count), 0.0f,
      kWhole);
}

}  // namespace pemo::hub
