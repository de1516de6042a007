#pragma once

#include "base/tracked.h"
#include "services/events/event_tag.h"
#include "ui/ui_base.h"

namespace pemo {

/// Keeps the one broadcast marquee, which lies over the hall and the games alike.
class GameNoticeMgr {
 public:
  explicit GameNoticeMgr(Context& context) : context_(context) {}

  /// Does nothing while it is up.
  void show();
  void close();
  /// Shows the marquee and queues a line on it.
  void addNotice(const event::sys_broadcast_msg& notice);

 private:
  Context& context_;
  Weak<UIBase> marquee_;
};

}  // namespace pemo
