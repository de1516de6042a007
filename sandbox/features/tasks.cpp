#include "sandbox/features/tasks.h"

#include "protocol/records/task.h"

namespace pemo::sandbox {
namespace {

notify_day_task freshTasks(const Tables& tables) {
  notify_day_task tasks;
  for (const auto& [id, row] : tables.day_task_tplt) tasks.task.push_back({.task_id = id});
  return tasks;
}

}  // namespace

Tasks::Tasks(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.answer<req_day_task>(freshTasks(sandbox.tables));
  server.answer<req_weixin_daily_give_info>(notify_weixin_daily_give_info{});
}

}  // namespace pemo::sandbox
