#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "services/events/event_tag.h"
#include "services/events/subscriptions.h"

namespace pemo {

/// The local event bus. A send goes to the handlers that were registered when it began, except for
/// the two idle-player events, which walk the live list. A repeated registration is refused.
class MsgEvent : public Subscriptions<MsgEvent> {
 public:
  explicit MsgEvent(Log& log) : MsgEvent(log, false) {}

  /// Every handler has run when this returns.
  template <class Event>
  void sendEvent(const Event& event) {
    send(Event::kTag, &event);
  }

  /// The handlers run in the next `flush`.
  template <class Event>
  void delaySendEvent(Event event) {
    delayed_.push_back([event = std::move(event)](MsgEvent& bus) { bus.sendEvent(event); });
  }

  /// Raises a reply of the web service under its `message_id`. Does nothing, and gives false, for
  /// an id that is not the web service's: a reply cannot pose as one of the client's own events.
  bool sendWebReply(const Json& reply);

  /// Delivers the delayed events in order; those that they delay in turn wait for the next call.
  /// Called once a frame.
  void flush();

 protected:
  MsgEvent(Log& log, bool plainList);

 private:
  friend Subscriptions;

  template <class Event>
  static int idOf() {
    return static_cast<int>(Event::kTag);
  }

  void send(EVENT_TAG tag, const void* event);

  bool plainList_;
  std::vector<std::function<void(MsgEvent&)>> delayed_;
};

/// A bus that accepts repeated registrations and always walks its live list.
class MsgEventExt final : public MsgEvent {
 public:
  explicit MsgEventExt(Log& log) : MsgEvent(log, true) {}
};

}  // namespace pemo
