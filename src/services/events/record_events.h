#pragma once

#include <optional>
#include <vector>

#include "protocol/records/fortune_tree.h"
#include "protocol/records/hall.h"
#include "protocol/records/login.h"
#include "protocol/records/task.h"
#include "services/events/event_tag.h"

/// The events that carry protocol records.
namespace pemo::event {

/// The answer to the first login step, from the game server or from the web service.
struct login_account {
  static constexpr EVENT_TAG kTag = EVENT_TAG::login_account;
  nodify_login reply;
};

/// The daily tasks changed.
struct task_update {
  static constexpr EVENT_TAG kTag = EVENT_TAG::task_update;
  std::optional<std::vector<task_msg>> tasks;  ///< None with the server's push of award states.
};

/// The server put an idle player out of a room.
struct long_time_none_handle {
  static constexpr EVENT_TAG kTag = EVENT_TAG::long_time_none_handle;
  notify_sys_msg message;
};

/// The fortune tree gained fertiliser.
struct notify_increase_fertilizer {
  static constexpr EVENT_TAG kTag = EVENT_TAG::notify_increase_fertilizer;
  notify_dragon_fortune_get_fertilizer reply;
  bool is_from_alert = false;
  /// A drawn gift, whose reply holds no stock: its `fertilizer_count` adds to the stock shown.
  bool is_gift = false;
};

}  // namespace pemo::event
