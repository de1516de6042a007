#pragma once

#include <functional>

#include "base/tracked.h"

namespace pemo {

class HostCallbacks;
class Log;
class MsgEvent;

/// Turns the reports of the phone's side into local events, for as long as it lives. Each is raised
/// on a later frame, never inside the host's call.
class HostEvents final : public Tracked {
 public:
  /// Queues a step until the next successful reconnect login.
  using AfterReconnect = std::function<void(std::function<void()> step)>;

  HostEvents(HostCallbacks& callbacks, MsgEvent& events, Log& log, AfterReconnect afterReconnect);
};

}  // namespace pemo
