#pragma once

#include <map>

#include "protocol/records/hall.h"
#include "sandbox/sandbox.h"

namespace pemo::sandbox {

/// What the hall asks when it opens, and the broadcasts that run through it. No timed activity is
/// open at first.
class Hall final : public Feature {
 public:
  explicit Hall(Sandbox& sandbox);

  /// For the busiest activity row that there can be.
  void openEveryActivity();

  /// The configuration that players get; tests may change it.
  nodify_get_config config;

 private:
  void onRoleLogin(Connection& client, bool isReconnect) override;
  void tick() override;

  void answerConfiguration();
  notify_sys_msg bigWin();

  std::map<std::uint64_t, double> nextBroadcast_;  ///< By role id.
};

}  // namespace pemo::sandbox
