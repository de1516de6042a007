#pragma once

#include <vector>

#include "protocol/records/task.h"

namespace pemo::hub {

// The values of `game_task_data::status`.
inline constexpr int kInProgress = 0;
inline constexpr int kRewardReady = 1;

/// Rewards waiting first, then tasks in progress, then the rest; the server's order within each.
std::vector<game_task_data> sortedTasks(const std::vector<game_task_data>& tasks);

/// The share of a task done, 0 to 100; 0 when the task names no count.
float taskPercent(const game_task_data& task);

}  // namespace pemo::hub
