/*
 * Passes events to the registry, choosing by tag how it walks the handlers.
 */
#include "services/events/msg_event.h"

namespace pemo {

using Repeats = HandlerRegistry::Repeats;
using Walk = HandlerRegistry::Walk;

MsgEvent::MsgEvent(Log& log, bool plainList)
    : Subscriptions(log, plainList ? Repeats::allowed : Repeats::refused), plainList_(plainList) {}

void MsgEvent::flush() {
  // Emptying `delayed_` before the first delivery lets a handler delay another event without
  // changing the vector being walked.
  for (const auto& deliver : std::exchange(delayed_, {})) deliver(*this);
}

void MsgEvent::send(EVENT_TAG tag, const void* event) {
  const bool live = plainList_ || tag == EVENT_TAG::long_time_none_handle ||
                    tag == EVENT_TAG::long_time_none_handle_call;
  const int id = static_cast<int>(tag);
  registry().dispatch(id, event, live ? Walk::byPosition : Walk::snapshot,
                      fmt::format("event {}", id));
}

}  // namespace pemo
