#pragma once

#include "protocol/records/task.h"
#include "protocol/records/vip.h"
#include "protocol/records/welfare.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// The activity hub's side: the in-game tasks with their rewards, the invited friends and the VIP
/// time that they earn and the red dots of the offers. The share reward is the profile's.
class ActivityHub final : public Feature {
 public:
  explicit ActivityHub(Sandbox& sandbox);

  /// Gives an account friends that it has invited, each worth a week of VIP time.
  void invite(Account& account, int friends);

 private:
  /// A new account's first visit counts for the friend who invited it: a week of VIP time and a
  /// spin of the wheel.
  void onRoleLogin(Connection& client, bool isReconnect) override;

  void listTasks(Connection& client, const req_game_task_list&);
  void drawTask(Connection& client, const req_game_task_draw& request);
  void inviteState(Connection& client, const req_invite_time_out2&);
  void redDots(Connection& client, const req_get_red_point&);
};

}  // namespace pemo::sandbox
