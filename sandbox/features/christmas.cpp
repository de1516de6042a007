#include "sandbox/features/christmas.h"

#include "protocol/records/christmas.h"
#include "protocol/records/crowd_funding.h"

namespace pemo::sandbox {
namespace {

constexpr std::int64_t kDay = 24 * 60 * 60;

}  // namespace

ChristmasYear::ChristmasYear(Sandbox& sandbox) : Feature(sandbox) {
  Server& server = sandbox.server;
  server.answer<req_christmas_info>(notify_christmas_info{.start_time = sandbox.date(14 * kDay),
                                                          .end_time = sandbox.date(7 * kDay)});
  server.answer<req_crowd_funding_activity_state>(notify_crowd_funding_activity_state{});
}

void ChristmasYear::openAll() {
  Server& server = sandbox_.server;
  server.answer<req_christmas_info>(
      notify_christmas_info{.start_time = sandbox_.date(kDay), .end_time = sandbox_.date(-kDay)});
  server.answer<req_crowd_funding_activity_state>(
      notify_crowd_funding_activity_state{.is_open = 1});
}

}  // namespace pemo::sandbox
