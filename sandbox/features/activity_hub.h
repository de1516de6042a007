#pragma once

#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "protocol/records/welfare.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The activity hub's side: the in-game tasks with their rewards, the invited friends and the VIP
/// time that they earn, the red dots of the offers and the share reward.
class ActivityHub final : public Feature {
 public:
  explicit ActivityHub(Sandbox& sandbox);

  /// Gives an account friends that it has invited, each worth a week of VIP time.
  void invite(Account& account, int friends);

 private:
  void listTasks(Connection& client, const req_game_task_list&);
  void drawTask(Connection& client, const req_game_task_draw& request);
  void inviteState(Connection& client, const req_invite_time_out2&);
  void redDots(Connection& client, const req_get_red_point&);
  void shareReward(Connection& client, const wx_share_req&);
};

}  // namespace pemo::sandbox
